// UiInput::PressDefaultButton: a keyboard's Return or a controller's A works
// the screens without a pointer.

#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

#include <vector>

namespace zk {

bool UiInput::PressDefaultButton()
{
    // The persistent scene's UI is drawn over the active scene's: its buttons come first.
    for (Scene* scene : {&SceneManager::Persistent(), &SceneManager::Active()}) {
        std::vector<Button*> buttons;
        scene->FindObjectsOfType(buttons);
        bool laidOut = false;
        for (Button* b : buttons) {
            if (!b->Default || !b->IsInteractable())
                continue;
            if (!laidOut) {
                if (auto* ui = scene->FindService<UiSystem>())
                    ui->Layout();
                laidOut = true;
            }
            RectTransform* rect = b->gameObject().GetComponent<RectTransform>();
            if (!rect || !rect->LaidOut())
                continue;
            const Vec2 at = rect->ScreenCenter();
            UiSystem::Hit hit;
            // Under another screen (a popup over the menu) it stays unpressed.
            if (!UiSystem::RaycastScenes(at, hit) || HandlerFor(hit.Object) != &b->gameObject())
                continue;
            PointerDown(DefaultButtonPointer, at);
            PointerUp(DefaultButtonPointer, at);
            return true;
        }
    }
    return false;
}

} // namespace zk
