/*
 * Builds the lab panel of the menu: a holder carrying PanelUpgradeUI and, under it, the visible
 * panel with two views laid over the same area, one with the power and speed upgrades, the other
 * with the ways to unlock. The code creates the objects, stores pointers to them in the
 * components' fields and binds the clicks to the components' methods. It does not choose which
 * view or offer shows. Texts created empty are handed to a component by pointer, so their content
 * has to come from there.
 */
#include "scenes/flow/MenuScreens.h"

#include "menu/ButtonUpgradeUI.h"
#include "menu/PanelUpgradeUI.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiParticles.h"
#include "scenes/PopupFrame.h"
#include "platform/text/Strings.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;

// Passed as both anchor and pivot, so a position is the offset between the two centres; positive y
// goes down.
const Vec2 kCentre(0.5f);
const Vec4 kFace(0.12f, 0.15f, 0.24f, 1.0f);

// The holder sits 140 above the parent's centre. On the lab panel, 250 high, that is 15 units
// above the top edge. It is returned switched off, so its object has to be activated before the
// effect can show.
zk::ParticleSystem& Burst(zk::GameObject& parent, const char* name, Vec4 from, Vec4 to)
{
    zk::GameObject& holder = ui::Rect(parent, name, kCentre, kCentre, Vec2(1), Vec2(0, -140));
    zk::ParticleSettings burst;
    burst.Burst = 50;
    // Runs on the unscaled clock, so the burst still plays while the game's time is slowed or
    // stopped.
    burst.UnscaledTime = true;
    burst.ColorStart = from;
    // Both callers pass an end colour with alpha 0, so the particles fade out as they shrink.
    burst.ColorEnd = to;
    burst.SizeStart = 0.5f;
    burst.SizeEnd = 0.15f;
    auto& effect = holder.AddComponent<zk::ParticleSystem>(burst);
    holder.AddComponent<zk::UiParticles>();
    holder.SetActive(false);
    return effect;
}

// One upgrade button: its kind and value on the left, the price or the
// advertisement face on the right, "MAX" at the end of the table.
ButtonUpgradeUI& UpgradeButton(zk::GameObject& parent, const char* name, zk::TextKey caption, Vec2 position,
                               GameEnum::DinoUpgradeType type)
{
    // The left texts span 24 to 304 across the button and the right-hand faces 310 to 580, so only
    // 6 units part them. Widening either side makes them overlap.
    const Vec2 size(600, 170);
    zk::Button& button = ui::Button(parent, name, kCentre, kCentre, size, position, "", kFace);
    zk::GameObject& go = button.gameObject();
    go.AddComponent<ButtonUI>();
    auto& upgrade = go.AddComponent<ButtonUpgradeUI>();
    upgrade.UpgradeType = type;
    ui::OnClick(button, upgrade, &ButtonUpgradeUI::OnClick);
    ui::Text(go, "TxtKind", Vec2(0, 0), Vec2(0, 0), Vec2(280, 50), Vec2(24, 16), caption, 34, ui::AccentColour,
             zk::TextAlign::Left);
    upgrade.TxtUpgrade = &ui::Text(go, "TxtUpgrade", Vec2(0, 1), Vec2(0, 1), Vec2(280, 90), Vec2(24, -16), "", 72,
                                   Vec4(1), zk::TextAlign::Left);

    // PanelMeat, PanelWatchAds and TxtMax take the same 270 by 130 rectangle at the right end, so
    // just one of them should be active at a time. Only TxtMax is switched off here; the other two
    // start active.
    zk::Image& meat = ui::Panel(go, "PanelMeat", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(270, 130), Vec2(-20, 0),
                                ui::GoColour);
    ui::Text(meat.gameObject(), "TxtCaption", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(260, 50), Vec2(0, 8), ui::Txt("lab.upgrade"), 30);
    upgrade.TxtMeat = &ui::Text(meat.gameObject(), "TxtMeat", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(260, 66),
                                Vec2(0, -8), "", 46, ui::AccentColour);
    upgrade.PanelMeat = &meat.gameObject();

    zk::Image& ads = ui::Panel(go, "PanelWatchAds", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(270, 130), Vec2(-20, 0),
                               ui::AdColour);
    ui::Text(ads.gameObject(), "TxtCaption", kCentre, kCentre, Vec2(260, 120), Vec2(0), ui::Txt("lab.watch_ad_upgrade"), 32);
    upgrade.PanelWatchAds = &ads.gameObject();

    upgrade.PanelMax = &ui::Text(go, "TxtMax", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(270, 130), Vec2(-20, 0), ui::Txt("lab.max"),
                                 56, ui::AccentColour)
                            .gameObject();
    upgrade.PanelMax->SetActive(false);
    return upgrade;
}

} // namespace

// Returns the inner panel, switched off, and not the holder. PanelUpgradeUI sits on the holder,
// which stays active, so the component's own object is not disabled along with the panel.
zk::GameObject& BuildLabPanel(zk::GameObject& canvas)
{
    zk::GameObject& holder = ui::Rect(canvas, "LabPanel", kCentre, kCentre, Vec2(1, 1), Vec2(0));
    auto& lab = holder.AddComponent<PanelUpgradeUI>();
    zk::GameObject& panel =
        ui::Panel(holder, "Panel", kCentre, kCentre, Vec2(1500, 250), Vec2(0), ui::PanelColour).gameObject();
    lab.Panel = &panel;
    // Eases from 0 at time 0 to 1 at time 1.
    lab.Curve = zk::AnimationCurve::EaseInOut(0, 0, 1, 1);
    ui::CloseButton(panel, lab, &PanelUpgradeUI::Hide);

    // Covers the same rectangle as PanelBuy below, and both are left active, so the component has
    // to hide one of them.
    zk::GameObject& upgrade = ui::Rect(panel, "PanelUpgrade", kCentre, kCentre, Vec2(1500, 250), Vec2(0));
    lab.PanelUpgrade = &upgrade;
    // Centres at -330 and 330 with a width of 600 give spans of -630 to -30 and 30 to 630, a gap
    // of 60 in the middle.
    lab.ButtonPower = &UpgradeButton(upgrade, "ButtonPower", ui::Txt("lab.power"), Vec2(-330, 0), GameEnum::DinoUpgradeType::Power);
    lab.ButtonSpeed = &UpgradeButton(upgrade, "ButtonSpeed", ui::Txt("lab.speed"), Vec2(330, 0), GameEnum::DinoUpgradeType::Speed);

    zk::GameObject& buy = ui::Rect(panel, "PanelBuy", kCentre, kCentre, Vec2(1500, 250), Vec2(0));
    lab.PanelBuy = &buy;
    ui::Text(buy, "TxtLocked", kCentre, kCentre, Vec2(560, 70), Vec2(-380, -50), ui::Txt("lab.locked"), 54, ui::WarnColour);
    ui::Text(buy, "TxtHow", kCentre, kCentre, Vec2(560, 60), Vec2(-380, 30), ui::Txt("lab.unlock_how"), 36);

    // The five offers below all use this place and size, so they lie exactly on top of each other
    // and only one can be readable at a time. They span -20 to 620 across, clear of the locked
    // texts, which end at -100. None is switched off here.
    const Vec2 offerAt(300, 0);
    const Vec2 offerSize(640, 170);
    zk::Button& meat = ui::PressButton(buy, "ButtonBuyMeat", offerAt, offerSize, "", ui::GoColour, lab,
                                       &PanelUpgradeUI::OnClickBuyMeat);
    ui::Text(meat.gameObject(), "TxtCaption", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(620, 60), Vec2(0, 14),
             ui::Txt("lab.buy_meat"), 36);
    lab.TxtMeat = &ui::Text(meat.gameObject(), "TxtMeat", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(620, 80), Vec2(0, -14),
                            "", 62, ui::AccentColour);
    lab.Meat = &meat.gameObject();

    lab.WatchAds = &ui::PressButton(buy, "ButtonWatchAds", offerAt, offerSize, ui::Txt("lab.watch_ad_unlock"), ui::AdColour,
                                    lab, &PanelUpgradeUI::OnClickWatchAds)
                        .gameObject();

    // This and LevelUnlock are plain panels with no click bound: they inform, while the other
    // three offers are buttons.
    zk::GameObject& daily =
        ui::Panel(buy, "DailyReward", kCentre, kCentre, offerSize, offerAt, Vec4(0.3f, 0.25f, 0.5f, 1)).gameObject();
    ui::Text(daily, "TxtCaption", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(620, 60), Vec2(0, 14), ui::Txt("lab.daily_reward"), 34);
    lab.TxtDailyReward = &ui::Text(daily, "TxtDailyReward", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(620, 80),
                                   Vec2(0, -14), "", 56, ui::AccentColour);
    lab.DailyReward = &daily;

    zk::GameObject& level =
        ui::Panel(buy, "LevelUnlock", kCentre, kCentre, offerSize, offerAt, Vec4(0.35f, 0.12f, 0.12f, 1)).gameObject();
    ui::Text(level, "TxtCaption", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(620, 60), Vec2(0, 14), ui::Txt("lab.level_low"), 34,
             ui::WarnColour);
    lab.TxtLevelRequired = &ui::Text(level, "TxtLevelRequired", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(620, 80),
                                     Vec2(0, -14), "", 56, ui::AccentColour);
    lab.LevelUnlock = &level;

    lab.ButtonUnlockNow = &ui::PressButton(buy, "ButtonUnlockNow", offerAt, offerSize, ui::Txt("lab.unlock_now"), ui::GoColour,
                                           lab, &PanelUpgradeUI::OnClickUnLockNow)
                               .gameObject();

    // The bursts are added after both views so that they draw over them.
    lab.ParticleBuy = &Burst(panel, "ParticleBuy", Vec4(1.0f, 0.85f, 0.3f, 1), Vec4(1.0f, 0.4f, 0.1f, 0));
    lab.ParticleUpgrade = &Burst(panel, "ParticleUpgrade", Vec4(0.4f, 0.9f, 1.0f, 1), Vec4(0.2f, 0.5f, 1.0f, 0));
    panel.SetActive(false);
    return panel;
}

} // namespace zarvok
