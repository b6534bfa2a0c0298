/*
 * Assembles the popup screens of a level under one canvas, each by the same steps. A builder calls
 * MakeFrame first, because that puts the PopupBase on the root, then adds its own popup component
 * to the same root and links the two. It goes on to create the widgets under the panel, storing in
 * the component a pointer to each one the popup will change later and binding the buttons to its
 * handlers. Nothing is opened here: the builders leave the fade and panel hidden, and the popup
 * components take over from there.
 */
#include "scenes/game/ResultScreens.h"

#include "data/DinoModels.h"
#include "framework/ButtonUI.h"
#include "framework/PopupBase.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "level/PopupRevive.h"
#include "level/PopupWin.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiParticles.h"
#include "scenes/game/PopupLayout.h"
#include "scenes/game/WinConfetti.h"
#include "scenes/UiBuild.h"
#include "scenes/ZarvokCard.h"
#include "vocab/GameEnumNames.h"
#include "scenes/Icons.h"
#include "scenes/UiLook.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;
using namespace popup_layout;

// Makes a one-shot burst of 40 particles that turn from red to a transparent yellow as they
// shrink. The holder is left inactive, so a popup has to activate the effect's object before the
// burst can be seen.
zk::ParticleSystem& MeatEffect(zk::GameObject& parent, Vec2 position)
{
    zk::GameObject& holder = ui::Rect(parent, "EffectMeat", kCentre, kCentre, Vec2(1), position);
    zk::ParticleSettings burst;
    burst.Burst = 40;
    // Runs on real time, so the burst still moves while the game's time is stopped.
    burst.UnscaledTime = true;
    burst.ColorStart = Vec4(0.95f, 0.35f, 0.25f, 1);
    burst.ColorEnd = Vec4(1.0f, 0.8f, 0.3f, 0);
    burst.SizeStart = 0.5f;
    burst.SizeEnd = 0.15f;
    auto& effect = holder.AddComponent<zk::ParticleSystem>(burst);
    holder.AddComponent<zk::UiParticles>(); // drawn over the popup, not in the city behind it
    holder.SetActive(false);
    return effect;
}

// Fills MissionList so that the card at index i belongs to the GameType of value i, and ZarvokList
// in the order of DinoModels::DinoList. Cards of one list lie on top of each other at the same
// spot and start hidden, so one is meant to be shown at a time.
void BuildMission(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupMission", Vec2(1000, 640));
    auto& popup = f.Root->AddComponent<PopupMission>();
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    popup.TxtTitle = &ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(900, 80), Vec2(0, -240), "", 56, kAccent);

    // The objective's card in the middle; for a growth objective the zarvok's card beside it.
    static const char* const captions[] = {"objective.kill_citizen",    "objective.kill_rival", "objective.level_up",
                                           "objective.destroy_building", "objective.flee_bomb",  "objective.bonus"};
    // Checks the length only. The captions and icons are looked up by enum value, so reordering
    // GameType means reordering both arrays by hand.
    static_assert(std::size(captions) == static_cast<size_t>(GameEnum::GameType::Bonus) + 1);
    static const ui::Icon icons[] = {ui::Icon::Citizens, ui::Icon::Crown, ui::Icon::LevelUp,
                                     ui::Icon::City,     ui::Icon::Timer, ui::Icon::Star};
    static_assert(std::size(icons) == std::size(captions));
    zk::GameObject& missions = ui::Rect(*f.Panel, "MissionList", kCentre, kCentre, Vec2(300, 200), Vec2(0, -50));
    // Counts on GameType running from 0 to Bonus without gaps. The same number picks the card's
    // colour, and six types fit in the palette of eight without a repeat.
    for (int type = 0; type <= static_cast<int>(GameEnum::GameType::Bonus); ++type) {
        const std::string name(leveldata::Name(static_cast<GameEnum::GameType>(type)));
        zk::GameObject& card = Picture(missions, "Mission_" + name, ui::Txt(captions[type]), type, Vec2(300, 200), Vec2(0));
        // What the objective is about, drawn above its name.
        ui::IconLabel(card, "Icon", icons[type], kCentre, kCentre, 110, Vec2(0, -22));
        // Picture centres the name on the card; here it moves to the bottom edge to leave the
        // middle to the icon. Positive y points down in these layouts, so -6 lifts it by six
        // units.
        card.transform().Find("TxtName")->gameObject().GetComponent<zk::RectTransform>()->Place(
            Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(290, 60), Vec2(0, -6));
        popup.MissionList.push_back(&card);
    }
    zk::GameObject& zarvoks = ui::Rect(*f.Panel, "ZarvokList", kCentre, kCentre, Vec2(200, 140), Vec2(270, -50));
    for (const DinoConfig& dino : DinoModels::DinoList())
        popup.ZarvokList.push_back(
            &ui::ZarvokCard(zarvoks, "Zarvok_" + std::to_string(dino.Id), dino.Id, Vec2(200, 160), Vec2(0), false));

    popup.TxtMission = &ui::Text(*f.Panel, "TxtMission", kCentre, kCentre, Vec2(900, 80), Vec2(0, 110), "", 44);
    AddButton(*f.Panel, "ButtonClose", Vec2(0, 230), ui::Txt("mission.ok"), kGo, popup, &PopupMission::Hide).Default = true; // Return, or a controller's A
}

// The reward and play panels take up the same 700 by 380 area and both start hidden, so showing
// one calls for the other to stay hidden. Inside the reward panel the progress, the claim button
// and the unlocked text share one spot in the same way.
void BuildWin(zk::GameObject& canvas)
{
    // Shared by the frame and the confetti, which has to know the panel's edges to line up with
    // them.
    const Vec2 size(1200, 860);
    Frame f = MakeFrame(canvas, "PopupWin", size);
    auto& popup = f.Root->AddComponent<PopupWin>();
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    popup.TxtTitle = &ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(1100, 90), Vec2(0, -350), "", 64, kAccent);
    ui::Text(*f.Panel, "TxtMeatLabel", kCentre, kCentre, Vec2(200, 70), Vec2(-130, -250), ui::Txt("result.meat"), 44);
    popup.TxtMeat = &ui::Text(*f.Panel, "TxtMeat", kCentre, kCentre, Vec2(300, 70), Vec2(90, -250), "0", 56, kAccent,
                              zk::TextAlign::Left);
    // Centred on the same point as TxtMeat, so the burst comes out of the number.
    popup.EffectMeat = &MeatEffect(*f.Panel, Vec2(90, -250));

    // The next zarvok to unlock by level: its picture, then its progress or its claim.
    zk::GameObject& reward = ui::Rect(*f.Panel, "PanelZarvokReward", kCentre, kCentre, Vec2(700, 380), Vec2(0, -10));
    // Skipping the other unlock types means that a position in popup.DinoList does not match one
    // in DinoModels::DinoList. Each card therefore carries its zarvok's Id in a DinoReward.
    for (const DinoConfig& dino : DinoModels::DinoList()) {
        if (dino.UnLockType != GameEnum::DinoUnlockType::LevelUnlock)
            continue;
        zk::GameObject& card =
            ui::ZarvokCard(reward, "DinoReward_" + std::to_string(dino.Id), dino.Id, Vec2(320, 220), Vec2(0, -70), false);
        auto& picture = card.AddComponent<DinoReward>();
        picture.Id = dino.Id;
        popup.DinoList.push_back(&picture);
    }
    zk::GameObject& progress = ui::Rect(reward, "PanelProgress", kCentre, kCentre, Vec2(600, 120), Vec2(0, 120));
    zk::Image& frame =
        ui::Panel(progress, "BarFrame", kCentre, kCentre, Vec2(520, 34), Vec2(0, -20), Vec4(0, 0, 0, 0.6f));
    zk::Image& bar = ui::Panel(frame.gameObject(), "BarReward", kCentre, kCentre, Vec2(512, 26), Vec2(0),
                               Vec4(0.35f, 0.85f, 0.35f, 1));
    // The bar is 8 units smaller than its frame both ways, 512 by 26 inside 520 by 34, which
    // leaves a border of 4 on each side.
    ui::Style(frame, ui::Look::Bar, Vec2(520, 34));
    ui::Style(bar, ui::Look::Bar, Vec2(512, 26));
    bar.Fill = zk::FillMethod::Horizontal;
    popup.BarReward = &bar;
    popup.TxtLevelReward = &ui::Text(progress, "TxtLevelReward", kCentre, kCentre, Vec2(520, 50), Vec2(0, 30), "", 36);
    popup.PanelProgress = &progress;
    popup.ButtonClaim = &AddButton(reward, "ButtonClaim", Vec2(0, 120), ui::Txt("win.claim"), kGo, popup, &PopupWin::OnClickClaim)
                             .gameObject();
    zk::GameObject& unlocked =
        ui::Text(reward, "Unlocked", kCentre, kCentre, Vec2(520, 70), Vec2(0, 120), ui::Txt("win.unlocked"), 48, kAccent)
            .gameObject();
    // Of the three things at this spot only the text is switched off by itself. The progress and
    // the claim button are hidden just by their parent, so a choice between them is due when the
    // reward panel is shown.
    unlocked.SetActive(false);
    popup.Unlocked = &unlocked;
    popup.PanelZarvokReward = &reward;
    reward.SetActive(false);

    // Every level-unlock zarvok owned: the equipped one, in play.
    zk::GameObject& play = ui::Rect(*f.Panel, "PanelZarvokPlay", kCentre, kCentre, Vec2(700, 380), Vec2(0, -10));
    // No filter here, unlike the reward cards, since the equipped zarvok can be of another unlock
    // type. DinoPlayList thus keeps the order of DinoModels::DinoList.
    for (const DinoConfig& dino : DinoModels::DinoList())
        popup.DinoPlayList.push_back(
            &ui::ZarvokCard(play, "DinoPlay_" + std::to_string(dino.Id), dino.Id, Vec2(320, 220), Vec2(0), false));
    popup.PanelZarvokPlay = &play;
    play.SetActive(false);

    // The four buttons stand 260 units apart and are 230 wide, leaving gaps of 30. The outer edges
    // reach 390 + 115 = 505, within the panel's half width of 600.
    popup.ButtonX3 =
        &AddButton(*f.Panel, "ButtonX3", Vec2(-390, 320), ui::Txt("result.meat_x3"), kAd, popup, &PopupWin::OnClickX3).gameObject();
    // Paths go by the object's name, ButtonReplay, whatever caption it shows.
    AddButton(*f.Panel, "ButtonReplay", Vec2(-130, 320), ui::Txt("win.upgrade"), kPlain, popup, &PopupWin::OnClickReplay);
    AddButton(*f.Panel, "ButtonMenu", Vec2(130, 320), ui::Txt("result.menu"), kPlain, popup, &PopupWin::OnClickMenu).Cancel = true;
    AddButton(*f.Panel, "ButtonNext", Vec2(390, 320), ui::Txt("win.next"), kGo, popup, &PopupWin::OnClickNext).Default = true;
    // Behind the panel, so that it never hides the title or a button.
    AddWinConfetti(*f.Fade, size);
}

// Repeats the win screen's meat row, with label, number and burst on one line, but has no zarvok
// panels. The confirm key replays the level and the cancel key goes to the menu, so neither
// triggers the button that triples the meat.
void BuildLose(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupLose", Vec2(1000, 640));
    auto& popup = f.Root->AddComponent<PopupLose>();
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    popup.TxtTitle = &ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(900, 90), Vec2(0, -220), "", 64,
                               Vec4(0.95f, 0.35f, 0.3f, 1));
    ui::Text(*f.Panel, "TxtMeatLabel", kCentre, kCentre, Vec2(200, 70), Vec2(-130, -60), ui::Txt("result.meat"), 44);
    popup.TxtMeat = &ui::Text(*f.Panel, "TxtMeat", kCentre, kCentre, Vec2(300, 70), Vec2(90, -60), "0", 56, kAccent,
                              zk::TextAlign::Left);
    popup.EffectMeat = &MeatEffect(*f.Panel, Vec2(90, -60));
    popup.ButtonX3 =
        &AddButton(*f.Panel, "ButtonX3", Vec2(-260, 200), ui::Txt("result.meat_x3"), kAd, popup, &PopupLose::OnClickX3).gameObject();
    AddButton(*f.Panel, "ButtonReplay", Vec2(0, 200), ui::Txt("result.replay"), kGo, popup, &PopupLose::OnClickReplay).Default = true;
    AddButton(*f.Panel, "ButtonMenu", Vec2(260, 200), ui::Txt("result.menu"), kPlain, popup, &PopupLose::OnClickMenu).Cancel = true;
}

void BuildRevive(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupRevive", Vec2(800, 600));
    auto& popup = f.Root->AddComponent<PopupRevive>();
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(700, 80), Vec2(0, -220), ui::Txt("revive.title"), 60, kAccent);
    // The text 10 is only what the label is built with; PopupRevive gets the pointer so that it
    // can rewrite the number.
    popup.TxtTime = &ui::Text(*f.Panel, "TxtTime", kCentre, kCentre, Vec2(300, 160), Vec2(0, -60), "10", 120);
    AddButton(*f.Panel, "ButtonRevive", Vec2(0, 100), ui::Txt("revive.revive"), kAd, popup, &PopupRevive::OnClickRevive);
    zk::Button& decline = AddButton(*f.Panel, "NoThanks", Vec2(0, 220), ui::Txt("revive.decline"), kPlain, popup, &PopupRevive::Hide);
    decline.Default = true; // a key press never starts an ad
    decline.Cancel = true;
    // Only the button is switched off here, apart from the panel's own hiding. Opening the panel
    // does not bring it back, so PopupRevive holds the pointer to reveal it.
    decline.gameObject().SetActive(false);
    popup.NoThanks = &decline.gameObject();
}

// The four buttons are 120 units apart from -150 to 210. At a height of 90 that leaves gaps of 30,
// and a fifth would need a taller panel.
void BuildPause(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupPause", Vec2(700, 720));
    auto& popup = f.Root->AddComponent<PopupPause>();
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(600, 80), Vec2(0, -280), ui::Txt("pause.title"), 60, kAccent);
    zk::Button& resume = AddButton(*f.Panel, "ButtonResume", Vec2(0, -150), ui::Txt("pause.resume"), kGo, popup, &PopupPause::OnClickResume);
    resume.Default = resume.Cancel = true; // Escape pauses and resumes
    AddButton(*f.Panel, "ButtonReplay", Vec2(0, -30), ui::Txt("result.replay"), kPlain, popup, &PopupPause::OnClickReplay);
    zk::Button& blood =
        AddButton(*f.Panel, "ButtonBlood", Vec2(0, 90), ui::Txt(PopupPause::BloodOffKey), kPlain, popup, &PopupPause::OnClickBlood);
    // The label is kept because this caption changes with the blood setting, while the other
    // buttons keep theirs.
    popup.TxtBlood = &Caption(blood);
    AddButton(*f.Panel, "ButtonMenu", Vec2(0, 210), ui::Txt("result.menu"), kPlain, popup, &PopupPause::OnClickMenu);
}

} // namespace

// The canvas has to exist first, since each screen's root is made as its child. Call this once per
// scene: a second call would build a second canvas of the same name, and lookups by path could no
// longer tell them apart.
zk::GameObject& BuildResultScreens(zk::Scene& scene)
{
    zk::GameObject& canvas = ui::Canvas(scene, PopupCanvasName, PopupCanvasSortOrder);
    BuildMission(canvas);
    BuildWin(canvas);
    BuildLose(canvas);
    BuildRevive(canvas);
    BuildPause(canvas);
    return canvas;
}

} // namespace zarvok
