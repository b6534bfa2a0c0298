/*
 * Decides what the lab's panel says about one zarvok and carries out its purchase. Show is the
 * single layout routine: it picks the id, caches the config in _dinoConfig, and fills either the
 * upgrade buttons or one unlock offer. The purchase handlers end in Buy, which works on that
 * cached config, so Show must have run first. Buy records the purchase and calls Show again, and
 * browsing or a meat change leads back there too while the panel is open.
 */
#include "menu/PanelUpgradeUI.h"

#include "platform/text/Strings.h"

#include "app/AdsManager.h"
#include "app/AdsRewardID.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "data/LoginRewardModels.h"
#include "framework/PopupConfirm.h"
#include "framework/UiRefs.h"
#include "menu/ButtonUpgradeUI.h"
#include "menu/LabEffects.h"
#include "menu/PanelButtonUI.h"
#include "menu/PanelMeatUI.h"
#include "menu/SlidePanel.h"
#include "menu/ZarvokUI.h"

#include <string>

namespace zarvok {

using ui_refs::SetShown;
using ui_refs::SetText;

std::string PanelUpgradeUI::DailyRewardText(int32_t day) { return zk::Tr("lab.daily_day", day); }
std::string PanelUpgradeUI::LevelRequiredText(int32_t level) { return zk::Tr("lab.level_required", level); }

void PanelUpgradeUI::Start()
{
    if (!ZarvokUI::Exists())
        return;
    // Show also opens the panel, so browsing while it is closed must not reach it.
    ZarvokUI::Instance().NavigateCallback.AddListener(*this, [this] {
        if (IsPopupShow())
            Show();
    });
}

bool PanelUpgradeUI::IsPopupShow() const
{
    const zk::GameObject* panel = Panel.Get();
    return panel && panel->ActiveSelf();
}

void PanelUpgradeUI::HideAllBuy()
{
    for (const zk::Ref<zk::GameObject>& offer : {Meat, WatchAds, DailyReward, LevelUnlock, ButtonUnlockNow})
        SetShown(offer, false);
}

void PanelUpgradeUI::Show()
{
    if (zk::GameObject* panel = Panel.Get())
        slide_panel::SlideIn(*panel, Curve);
    if (PanelButtonUI::Exists())
        PanelButtonUI::Instance().Hide();
    // Both halves go off before the lookup, so an id without a config leaves neither of them
    // showing an earlier zarvok.
    SetShown(PanelBuy, false);
    SetShown(PanelUpgrade, false);
    const int32_t id = ZarvokUI::Exists() ? ZarvokUI::Instance().IndexId : DinoModels::GetData().DinoEquipId;
    _dinoConfig = DinoModels::GetDinoConfig(id);
    if (!_dinoConfig)
        return;
    if (DinoModels::IsBuy(id)) {
        SetShown(PanelUpgrade, true);
        if (ButtonUpgradeUI* power = ButtonPower.Get())
            power->Config(id);
        if (ButtonUpgradeUI* speed = ButtonSpeed.Get())
            speed->Config(id);
        return;
    }
    SetShown(PanelBuy, true);
    // The switch below turns on one offer at most and turns none off, so the previous zarvok's
    // offer has to go first.
    HideAllBuy();
    switch (_dinoConfig->UnLockType) {
    case GameEnum::DinoUnlockType::Meat:
        SetShown(Meat, true);
        SetText(TxtMeat, std::to_string(_dinoConfig->Meat));
        break;
    case GameEnum::DinoUnlockType::LevelUnlock:
        // With a required level of 10, a MaxLevel of 9 shows the requirement and 10 shows the
        // unlock button.
        if (GameModels::GetGameData().MaxLevel >= _dinoConfig->LevelUnlock) {
            SetShown(ButtonUnlockNow, true);
        } else {
            SetShown(LevelUnlock, true);
            ui_refs::SetTextKey(TxtLevelRequired, "lab.level_required", zk::TextArgs(_dinoConfig->LevelUnlock));
        }
        break;
    case GameEnum::DinoUnlockType::DailyReward:
        SetShown(DailyReward, true);
        // A zarvok reward keeps the zarvok's id in its Value, so this lookup goes from the id back
        // to the login day; without a match the label keeps its text.
        if (const LoginRewardConfig* day = LoginRewardModels::GetLoginRewardConfigByValue(_dinoConfig->Id))
            ui_refs::SetTextKey(TxtDailyReward, "lab.daily_day", zk::TextArgs(day->Day));
        break;
    case GameEnum::DinoUnlockType::WatchAds:
        SetShown(WatchAds, true);
        break;
    case GameEnum::DinoUnlockType::None:
        break;
    }
}

void PanelUpgradeUI::Hide()
{
    SetShown(Panel, false);
    if (PanelButtonUI::Exists())
        PanelButtonUI::Instance().Show();
}

void PanelUpgradeUI::OnClickBuyMeat()
{
    if (!_dinoConfig || _dinoConfig->UnLockType != GameEnum::DinoUnlockType::Meat)
        return;
    // A balance equal to the price is enough: with a price of 500, 500 buys and 499 gets the
    // message.
    if (GameModels::GetGameData().Meat < _dinoConfig->Meat) {
        PopupConfirm::Instance().Show(zk::Txt(NoMeatTitle), zk::Txt(NoMeatText));
        return;
    }
    PanelMeatUI::Instance().UpdateMeat(-_dinoConfig->Meat);
    Buy();
}

void PanelUpgradeUI::OnClickUnLockNow()
{
    // The button is shown only once the level is reached; a press that
    // arrives otherwise (a stale layout) grants nothing.
    if (!_dinoConfig || _dinoConfig->UnLockType != GameEnum::DinoUnlockType::LevelUnlock ||
        GameModels::GetGameData().MaxLevel < _dinoConfig->LevelUnlock)
        return;
    Buy();
}

void PanelUpgradeUI::OnClickWatchAds()
{
    // The answer may come after the panel is gone, so the callback holds a Ref and checks it
    // before buying.
    AdsManager::Instance().ShowRewardVideo(AdsRewardID::BuyDino, [self = zk::Ref<PanelUpgradeUI>(this)](int32_t id) {
        PanelUpgradeUI* p = self.Get();
        if (p && id == AdsRewardID::BuyDino)
            p->Buy();
    });
}

void PanelUpgradeUI::Buy()
{
    if (!_dinoConfig)
        return;
    // Copied out because Show, called below, assigns _dinoConfig afresh.
    const int32_t id = _dinoConfig->Id;
    // Recorded before Show, which asks IsBuy to choose between the unlock offers and the upgrade
    // buttons.
    DinoModels::Buy(id);
    Show();
    if (ZarvokUI::Exists())
        ZarvokUI::Instance().Show(id);
    lab_effects::Celebrate();
    lab_effects::Play(ParticleBuy);
}

} // namespace zarvok
