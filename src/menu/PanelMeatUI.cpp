/*
 * Saves a balance change first and then animates the counter towards the saved total, so the
 * number on screen may lag behind but never decides what is stored.
 */
#include "menu/PanelMeatUI.h"

#include "data/GameModels.h"
#include "menu/PanelUpgradeUI.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <string>

namespace zarvok {

void PanelMeatUI::Start() { ShowValue(GameModels::GetGameData().Meat); }

void PanelMeatUI::ShowValue(int64_t value)
{
    _shown = value;
    if (zk::Label* txt = TxtMeat.Get())
        txt->SetText(std::to_string(value));
}

void PanelMeatUI::UpdateMeat(int32_t meat)
{
    const int64_t from = _shown;
    // SetMeat takes the change, not a total, so the resulting balance is read back as the target.
    GameModels::SetMeat(meat);
    const int64_t to = GameModels::GetGameData().Meat;
    // A count still running is stopped, and the new one starts from the number it had reached.
    // From 500 to 380, an eased t of 0.5 shows 440.
    zk::Tweens::Kill(*this);
    zk::Tweens::Float(*this, 0.0f, 1.0f, CountSeconds,
                      [self = zk::Ref<PanelMeatUI>(this), from, to](float t) {
                          if (PanelMeatUI* p = self.Get())
                              p->ShowValue(from + std::llround(static_cast<double>(to - from) * t));
                      })
        .SetUnscaled(true)
        .SetEase(zk::Ease::OutQuad);
    if (PanelUpgradeUI::Exists() && PanelUpgradeUI::Instance().IsPopupShow())
        PanelUpgradeUI::Instance().Show();
}

} // namespace zarvok
