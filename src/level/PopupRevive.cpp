#include "level/PopupRevive.h"

#include "level/GameManager.h"

namespace zarvok {

void PopupRevive::Show()
{
    OnShowCallback.Invoke();
    // No revive screen yet: the offer is declined at once.
    Hide();
}

void PopupRevive::Hide() { GameManager::Instance().Lose(); }

} // namespace zarvok
