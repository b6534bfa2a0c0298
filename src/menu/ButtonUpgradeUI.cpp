/*
 * Lays out one upgrade button and carries out its press, paid in meat or by a rewarded
 * advertisement. Config stores the next step's price in _cost, and OnClick does nothing while that
 * is empty. Both ways of paying end in Upgrade, which raises the step and runs Config again for
 * the one after.
 */
#include "menu/ButtonUpgradeUI.h"

#include "app/AdsManager.h"
#include "app/AdsRewardID.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "framework/UiRefs.h"
#include "menu/LabEffects.h"
#include "menu/PanelMeatUI.h"
#include "menu/PanelUpgradeUI.h"

#include <cmath>
#include <cstdio>

namespace zarvok {

using ui_refs::SetShown;
using ui_refs::SetText;

// Zeros go before the point: 3.2 prints as "3.20" and ends as "3.2", while 100 goes from "100.00"
// through "100." to "100". The loop stops at the point, so the zeros of a whole number survive.
std::string ButtonUpgradeUI::FormatValue(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

void ButtonUpgradeUI::Config(int32_t id)
{
    _id = id;
    _dinoConfig = DinoModels::GetDinoConfig(id);
    const DinoOwner* owner = DinoModels::GetDinoOwner(id);
    SetShown(PanelMeat, false);
    SetShown(PanelWatchAds, false);
    SetShown(PanelMax, false);
    // Cleared before the early returns, so a zarvok without an owner record or at its last step
    // keeps no old price to charge.
    _cost.reset();
    if (!_dinoConfig || !owner)
        return;
    const bool power = UpgradeType == GameEnum::DinoUpgradeType::Power;
    const int32_t step = power ? owner->UpgradePowerIndex : owner->UpgradeSpeedIndex;
    const UpgradeCost& now = power ? _dinoConfig->PowerAt(step) : _dinoConfig->SpeedAt(step);
    SetText(TxtUpgrade, FormatValue(now.Value));
    if (DinoModels::IsEndUpgrade(UpgradeType, id)) {
        SetShown(PanelMax, true);
        return;
    }
    _cost = power ? _dinoConfig->PowerAt(step + 1) : _dinoConfig->SpeedAt(step + 1);
    if (GameModels::GetGameData().Meat < _cost->Meat) {
        SetShown(PanelWatchAds, true);
    } else {
        SetShown(PanelMeat, true);
        SetText(TxtMeat, std::to_string(_cost->Meat));
    }
}

void ButtonUpgradeUI::OnClick()
{
    if (!_cost)
        return;
    if (GameModels::GetGameData().Meat < _cost->Meat) {
        AdsManager::Instance().ShowRewardVideo(AdsRewardID::UpgradeDino,
                                               [self = zk::Ref<ButtonUpgradeUI>(this)](int32_t reward) {
                                                   ButtonUpgradeUI* b = self.Get();
                                                   if (b && reward == AdsRewardID::UpgradeDino)
                                                       b->Upgrade();
                                               });
        return;
    }
    PanelMeatUI::Instance().UpdateMeat(-_cost->Meat);
    Upgrade();
}

void ButtonUpgradeUI::Upgrade()
{
    // Either face will do: paying 100 out of 150 with the lab's panel open has already laid the
    // button out for a balance of 50, which shows the advertisement.
    const zk::GameObject* meat = PanelMeat.Get();
    const zk::GameObject* ads = PanelWatchAds.Get();
    if (!(meat && meat->ActiveSelf()) && !(ads && ads->ActiveSelf()))
        return;
    DinoModels::Upgrade(UpgradeType, _id);
    Config(_id);
    lab_effects::Celebrate();
    if (PanelUpgradeUI::Exists()) {
        PanelUpgradeUI& panel = PanelUpgradeUI::Instance();
        lab_effects::Play(panel.ParticleUpgrade);
        panel.Show();
    }
}

} // namespace zarvok
