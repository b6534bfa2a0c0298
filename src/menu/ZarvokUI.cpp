/*
 * Shows one zarvok of the roster and keeps the lock overlay, light, name and deploy button in step
 * with whether it is owned. Both arrows and ShowCurrentDino go through Show, which also equips an
 * owned zarvok. IndexId holds the one on display, which can differ from the equipped one while a
 * locked zarvok is shown, and the deploy button judges by IndexId.
 */
#include "menu/ZarvokUI.h"

#include "app/PopupDeployMode.h"
#include "data/DinoModels.h"
#include "framework/PopupConfirm.h"
#include "framework/UiRefs.h"
#include "menu/TutorialMenuUI.h"
#include "platform/render/Light.h"
#include "platform/ui/Image.h"
#include "platform/text/Strings.h"

namespace zarvok {

void ZarvokUI::Start() { Show(DinoModels::GetData().DinoEquipId); }

void ZarvokUI::Show(int32_t id)
{
    IndexId = id;
    ui_refs::ShowOnly(DinoList, id);
    const bool owned = DinoModels::IsBuy(id);
    ui_refs::SetShown(PanelLocked, !owned);
    // Ids start at 0 but names count from 1, so id 2 is shown as number 3.
    ui_refs::SetTextKey(TxtName, "zarvok.name", zk::TextArgs(id + 1));
    if (zk::Light* light = LightLocked.Get())
        light->Color = owned ? ColorUnlock : ColorLock;
    // A locked zarvok leaves the last owned one equipped, and that is where ShowCurrentDino
    // returns.
    if (owned)
        DinoModels::Equip(id);
    PaintDeploy(owned);
}

void ZarvokUI::PaintDeploy(bool owned)
{
    // The braced list copies the references, not the images, so the changes reach the real
    // widgets.
    for (const zk::Ref<zk::Image>& ref : {ButtonDeploy, ButtonDeployMask})
        if (zk::Image* image = ref.Get()) {
            image->SpritePicture = owned ? ActiveSprite : NoActiveSprite;
            image->Color = owned ? ColorActive : ColorNotActive;
        }
}

void ZarvokUI::OnClickNext()
{
    const int32_t count = static_cast<int32_t>(DinoList.size());
    if (count == 0)
        return;
    // Browsing wraps around: with 5 zarvoks, next from 4 gives 0.
    IndexId = IndexId + 1 >= count ? 0 : IndexId + 1;
    // Listeners already see the new IndexId, while the stage still shows the previous zarvok.
    NavigateCallback.Invoke();
    Show(IndexId);
}

void ZarvokUI::OnClickPrev()
{
    const int32_t count = static_cast<int32_t>(DinoList.size());
    if (count == 0)
        return;
    // The same wrap backwards: with 5 zarvoks, previous from 0 gives 4.
    IndexId = IndexId - 1 < 0 ? count - 1 : IndexId - 1;
    NavigateCallback.Invoke();
    Show(IndexId);
}

void ZarvokUI::ShowCurrentDino() { Show(DinoModels::GetData().DinoEquipId); }

void ZarvokUI::OnClickDeploy()
{
    // On the first visit the lifted deploy button is the tutorial's play button.
    if (TutorialMenuUI::Exists() && TutorialMenuUI::Instance().IsShowing()) {
        TutorialMenuUI::Instance().OnClickPlay();
        return;
    }
    if (DinoModels::IsBuy(IndexId))
        PopupDeployMode::Instance().Show();
    else
        PopupConfirm::Instance().Show(zk::Txt(LockedTitle), zk::Txt(LockedText)).HideNo();
}

} // namespace zarvok
