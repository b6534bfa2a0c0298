/*
 * Assembles the menu scene and wires its widgets to the components that drive them. BuildMenuScene
 * makes the 3D stage first, then the canvas, and hands the builders the objects they must connect
 * to. ZarvokUI is the hub: BuildStage gives it the light and the models, and the canvas code later
 * adds its name label, lock panel and deploy button. Empty texts and inactive panels are left for
 * the components to fill and show at run time. Creation order matters, because later children of a
 * canvas draw over earlier ones.
 */
#include "scenes/flow/MenuSceneBuilder.h"

#include "app/DeployCircleUI.h"
#include "app/PopupDeployMode.h"
#include "app/TavExecute.h"
#include "common/effects/TooltipMessageUI.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "menu/MenuScene.h"
#include "menu/NotifyLoginUI.h"
#include "menu/NotifyQuestUI.h"
#include "menu/PanelButtonUI.h"
#include "menu/PanelMeatUI.h"
#include "menu/PopupLoginReward.h"
#include "menu/RotateItem.h"
#include "menu/SlidePanel.h"
#include "menu/TutorialMenuUI.h"
#include "menu/ZarvokUI.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "scenes/flow/MenuScreens.h"
#include "scenes/flow/ArenaSetupBuilder.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/ZarvokModel.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneCommon.h"
#include "scenes/SharedPopups.h"
#include "vocab/Constants.h"
#include "scenes/Icons.h"
#include "scenes/UiLook.h"

#include <string>
#include "platform/text/Strings.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;

// Anchors and pivots are fractions with (0, 0) at the top left, and offsets grow rightwards and
// downwards: with this anchor, BuildMessage's (0, -300) lies 300 units above the middle of the
// canvas.
const Vec2 kCentre(0.5f);
const Vec4 kPanel(0.05f, 0.07f, 0.12f, 0.85f);
const Vec4 kAccent(1.0f, 0.78f, 0.2f, 1.0f);
const Vec4 kButton(0.85f, 0.35f, 0.15f, 1.0f);
const Vec4 kBar(0.18f, 0.22f, 0.34f, 1.0f);
const Vec4 kDot(0.95f, 0.15f, 0.15f, 1.0f);

// Every zarvok of the roster on a patch of street, one shown at a time,
// turning slowly; the light turns cold on a locked one.
void BuildStage(zk::Scene& scene, ZarvokUI& stage)
{
    zk::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3(0, 9, -16));
    // Aimed below the zarvok, so that it stands clear of the lab panel.
    cam.transform().LookAt(Vec3(0, 1.2f, 0));
    cam.AddComponent<zk::Camera>().FieldOfView = 40.0f;
    zk::GameObject& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles(Vec3(50, -30, 0));
    stage.LightLocked = &sun.AddComponent<zk::Light>();
    stage.ColorUnlock = Vec4(1.0f, 0.97f, 0.92f, 1.0f);
    stage.ColorLock = Vec4(0.35f, 0.42f, 0.7f, 1.0f);
    scene.CreateObject("Sky").AddComponent<zk::Sky>(zk::SkyMode::Day);
    models::CityGroundLayout ground;
    ground.Size = {40, 40};
    ground.Streets = {{{-20, 0}, {20, 0}, 4.0f}};
    models::BuildCityGround(scene.CreateObject("Stage"), ground);
    zk::GameObject& zarvoks = scene.CreateObject("Zarvoks");
    // One model per roster row, pushed in roster order, so an index into stage.DinoList is also an
    // index into DinoModels::DinoList(). The object's name carries row.Id instead, which need not
    // equal that index.
    for (const DinoConfig& row : DinoModels::DinoList()) {
        zk::GameObject& preview = scene.CreateObject("Zarvok_" + std::to_string(row.Id), &zarvoks.transform());
        preview.transform().SetEulerAngles(Vec3(0, 200, 0));
        models::BuildZarvok(preview, row.Id);
        auto& turn = preview.AddComponent<RotateItem>();
        turn.axis = RotateAxis::Y;
        turn.speed = 0.5f;
        // Starts hidden, or the models would all stand in the same spot at once.
        preview.SetActive(false);
        stage.DinoList.push_back(&preview);
    }
}

// Makes a badge centred on the button's top right corner, then moved 8 units in and 8 down, so the
// 34-unit dot sticks out by 17 - 8 = 9 on those two sides. It comes back inactive for the caller's
// Notify component to switch.
zk::GameObject& Dot(zk::GameObject& button)
{
    zk::GameObject& dot =
        ui::Panel(button, "Notify", Vec2(1, 0), Vec2(0.5f), Vec2(34, 34), Vec2(-8, 8), kDot).gameObject();
    ui::Style(*dot.GetComponent<zk::Image>(), ui::Look::Dot, Vec2(34, 34));
    dot.SetActive(false);
    return dot;
}

// The bottom bar: lab, login reward, quests, settings, with the two badge dots.
zk::GameObject& BuildBottomBar(zk::GameObject& canvas, MenuScene& menu)
{
    // The components sit on this small holder and the graphics on the child panel, so hiding the
    // panel leaves the holder active. The object names here are also parts of the paths in
    // menu_paths: renaming one breaks presses by path.
    zk::GameObject& holder = ui::Rect(canvas, "BottomBar", kCentre, kCentre, Vec2(1, 1), Vec2(0));
    auto& bar = holder.AddComponent<PanelButtonUI>();
    zk::GameObject& panel = ui::Panel(holder, "Panel", kCentre, kCentre, Vec2(1160, 160), Vec2(0, slide_panel::ShownY), kPanel)
                                .gameObject();
    bar.Panel = &panel;
    bar.Curve = zk::AnimationCurve::EaseInOut(0, 0, 1, 1);
    const Vec2 size(260, 120);
    zk::Button& lab =
        ui::PressButton(panel, "ButtonZarvok", Vec2(-420, 0), size, ui::Txt("menu.lab"), kBar, menu, &MenuScene::OnClickZarvok);
    zk::Button& login =
        ui::PressButton(panel, "ButtonLogin", Vec2(-140, 0), size, ui::Txt("menu.daily"), kBar, menu, &MenuScene::OnClickLoginReward);
    zk::Button& quest =
        ui::PressButton(panel, "ButtonQuest", Vec2(140, 0), size, ui::Txt("menu.quests"), kBar, menu, &MenuScene::OnClickQuest);
    zk::Button& setting =
        ui::PressButton(panel, "ButtonSetting", Vec2(420, 0), size, ui::Txt("menu.settings"), kBar, menu, &MenuScene::OnClickSetting);
    ui::IconBeforeCaption(lab, ui::Icon::Lab, 56);
    ui::IconBeforeCaption(login, ui::Icon::Gift, 56);
    ui::IconBeforeCaption(quest, ui::Icon::Quests, 56);
    ui::IconBeforeCaption(setting, ui::Icon::Settings, 56);
    // The badges hang on their buttons and so move with the bar, while the components that switch
    // them sit on the holder: on the dot itself they would be inactive along with it.
    holder.AddComponent<NotifyLoginUI>().Notify = &Dot(login.gameObject());
    holder.AddComponent<NotifyQuestUI>().Notify = &Dot(quest.gameObject());
    return panel;
}

// The first-visit hand: a dimming overlay that plays level 1 when tapped,
// with a hand pointing at the lifted deploy button.
void BuildTutorial(zk::GameObject& canvas, zk::GameObject& deploy)
{
    zk::GameObject& holder = ui::Rect(canvas, "TutorialMenu", kCentre, kCentre, Vec2(1920, 1080), Vec2(0));
    // Stretch makes the holder, and the overlay below, fill the canvas whatever its shape.
    holder.GetComponent<zk::RectTransform>()->Stretch();
    auto& tutorial = holder.AddComponent<TutorialMenuUI>();
    zk::Image& overlay =
        ui::Panel(holder, "HandTutorialPlay", kCentre, kCentre, Vec2(1920, 1080), Vec2(0), Vec4(0, 0, 0, 0.55f));
    overlay.gameObject().GetComponent<zk::RectTransform>()->Stretch();
    auto& play = overlay.gameObject().AddComponent<zk::Button>();
    ui::OnClick(play, tutorial, &TutorialMenuUI::OnClickPlay);
    // Above the deploy button, pointing down at it.
    zk::GameObject& hand = ui::Rect(overlay.gameObject(), "Hand", kCentre, kCentre, Vec2(420, 240), Vec2(720, -150));
    ui::Text(hand, "TxtHand", kCentre, kCentre, Vec2(420, 110), Vec2(0, -40), ui::Txt("menu.tap_to_play"), 56, ui::AccentColour);
    ui::Text(hand, "TxtArrow", kCentre, kCentre, Vec2(200, 90), Vec2(0, 75), "▼", 80, ui::AccentColour);
    // Left on, it would dim the menu and take its taps from the start.
    overlay.gameObject().SetActive(false);
    tutorial.HandTutorialPlay = &overlay.gameObject();
    tutorial.ButtonDeploy = &deploy;
}

void BuildMessage(zk::GameObject& canvas)
{
    zk::GameObject& holder = ui::Rect(canvas, "TooltipMessage", kCentre, kCentre, Vec2(1, 1), Vec2(0, -300));
    auto& message = holder.AddComponent<TooltipMessageUI>();
    zk::Image& panel = ui::Panel(holder, "Panel", kCentre, kCentre, Vec2(900, 90), Vec2(0), kPanel);
    message.Panel = &panel.gameObject();
    message.TxtMessage =
        &ui::Text(panel.gameObject(), "TxtMessage", kCentre, kCentre, Vec2(880, 80), Vec2(0), "", 40, ui::AccentColour);
    panel.gameObject().SetActive(false);
}

// Builds the choice between campaign and arena. PopupDeployMode takes the clicks, while PopupBase
// holds the two pieces that make up the popup, the fade and the main panel. The fade is created
// first so that the panel draws over it.
void BuildDeployMode(zk::GameObject& canvas, zk::Scene& scene)
{
    zk::GameObject& holder = ui::Rect(canvas, "PopupDeployMode", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0));
    holder.GetComponent<zk::RectTransform>()->Stretch();
    auto& popup = holder.AddComponent<PopupDeployMode>();
    zk::Image& fade = ui::Panel(holder, "Fade", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0), Vec4(0, 0, 0, 0.6f));
    fade.gameObject().GetComponent<zk::RectTransform>()->Stretch();
    zk::Image& main = ui::Panel(holder, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(900, 560), Vec2(0), kPanel);
    main.Color = ui::PanelColour; // a screen of its own: what lies under it stays under it
    ui::Style(main, ui::Look::Popup, Vec2(900, 560));
    auto& base = holder.AddComponent<PopupBase>();
    base.PanelMain = &main.gameObject();
    base.Fade = &fade.gameObject();
    popup.PopupBase = &base;
    zk::GameObject& panel = main.gameObject();
    ui::Text(panel, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(860, 80), Vec2(0, 20), ui::Txt("deploy.title"), 52, kAccent);

    // The two choices are 360 wide and centred at -200 and 200, so they span -380 to -20 and 20 to
    // 380: 40 between them, and 70 to each side of the 900-wide panel.
    zk::Button& campaign = ui::Button(panel, "ButtonCampaign", Vec2(0.5f), Vec2(0.5f), Vec2(360, 220),
                                      Vec2(-200, 20), ui::Txt("deploy.campaign"), kButton);
    popup.TxtCampaignLevel = &ui::Text(campaign.gameObject(), "TxtCampaignLevel", Vec2(0.5f, 1), Vec2(0.5f, 1),
                                       Vec2(340, 50), Vec2(0, -14), "", 30);
    ui::OnClick(campaign, popup, &PopupDeployMode::OnClickCampaign);
    campaign.Default = true;
    zk::Button& arena = ui::Button(panel, "ButtonMultiPlayer", Vec2(0.5f), Vec2(0.5f), Vec2(360, 220),
                                   Vec2(200, 20), ui::Txt("deploy.arena"), kButton);
    ui::OnClick(arena, popup, &PopupDeployMode::OnClickMultiPlayer);
    // As large as the arena button and a child of it, so it darkens the caption too. It is left
    // active here, and PopupDeployMode gets the pointer to switch it.
    zk::Image& mask = ui::Panel(arena.gameObject(), "MultiPlayerMask", Vec2(0.5f), Vec2(0.5f), Vec2(360, 220),
                                Vec2(0), Vec4(0, 0, 0, 0.7f));
    popup.MultiPlayerMask = &mask.gameObject();
    // The caption above, the level it waits for below (as the campaign's level), a lock in the corner.
    popup.TxtMultiPlayerLock = &ui::Text(mask.gameObject(), "TxtMultiPlayerLock", Vec2(0.5f, 1), Vec2(0.5f, 1),
                                         Vec2(340, 50), Vec2(0, -14), "", 32, kAccent);
    ui::IconLabel(mask.gameObject(), "Icon", ui::Icon::Lock, Vec2(1, 0), Vec2(1, 0), 52, Vec2(-12, 12), kAccent);
    // The captions move from the middle to the top to make room for the level lines: in a 220-high
    // button the caption's box runs from 8 to 158 and the level line's from 156 to 206.
    for (zk::Button* mode : {&campaign, &arena}) {
        zk::Label& caption = ui::CaptionOf(*mode);
        caption.gameObject().GetComponent<zk::RectTransform>()->Place(Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(320, 150),
                                                                      Vec2(0, 8));
        caption.SetFontSize(72);
    }
    zk::Button& close = ui::Button(panel, "ButtonClose", Vec2(1, 0), Vec2(1, 0), Vec2(70, 70), Vec2(-14, 14), "X",
                                   Vec4(0.3f, 0.3f, 0.35f, 1));
    ui::OnClick(close, popup, &PopupDeployMode::Hide);
    close.Cancel = true;
    // The popup starts closed, but the holder with its two components stays active.
    fade.gameObject().SetActive(false);
    main.gameObject().SetActive(false);
    (void)scene;
}

} // namespace

// Needs the game's data ready, since the roster and the player's level are read while building.
// Order to keep: the ZarvokUI and MenuScene components before the buttons bound to them, and the
// menu's widgets before the deployment panel that lists them.
void BuildMenuScene(zk::Scene& scene)
{
    BuildSoundManager(scene);
    BuildServiceObjects(scene);
    // A copy of the splash's store: it loads nothing, but retries the country
    // lookup each time the menu opens while none is known. Its own top-level
    // object, as the first copy moves to the persistent scene.
    scene.CreateObject("TavExecute").AddComponent<TavExecute>();
    zk::GameObject& stageHolder = scene.CreateObject("ZarvokUI");
    auto& stage = stageHolder.AddComponent<ZarvokUI>();
    BuildStage(scene, stage);

    zk::GameObject& canvas = ui::Canvas(scene, MenuCanvasName, 10);
    auto& menu = scene.CreateObject("MenuScene").AddComponent<MenuScene>();

    zk::GameObject& title = ui::Text(canvas, "TxtTitle", Vec2(0, 0), Vec2(0, 0), Vec2(500, 100), Vec2(40, 24),
                                     ui::Txt("game.title"), 84, ui::AccentColour, zk::TextAlign::Left)
                                .gameObject();
    const GameData& data = GameModels::GetGameData();
    zk::Label& levelText = ui::Text(canvas, "TxtLevel", Vec2(0, 0), Vec2(0, 0), Vec2(500, 60), Vec2(44, 124), "", 42,
                                    Vec4(1), zk::TextAlign::Left);
    // The level is taken once, as the scene is built; nothing below sets this label again.
    levelText.SetTextKey("menu.level", zk::TextArgs(data.MaxLevel));
    zk::GameObject& level = levelText.gameObject();

    zk::Image& meat = ui::Panel(canvas, "PanelMeat", Vec2(1, 0), Vec2(1, 0), Vec2(380, 90), Vec2(-30, 30), kPanel);
    ui::IconLabel(meat.gameObject(), "Icon", ui::Icon::Meat, Vec2(0, 0.5f), Vec2(0, 0.5f), 56, Vec2(14, 0),
                  Vec4(0.95f, 0.45f, 0.3f, 1));
    ui::Text(meat.gameObject(), "TxtCaption", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(110, 80), Vec2(76, 0), ui::Txt("menu.meat"), 34,
             Vec4(0.95f, 0.45f, 0.3f, 1), zk::TextAlign::Left);
    auto& counter = meat.gameObject().AddComponent<PanelMeatUI>();
    // Right-aligned 20 units inside the panel's edge, so the number grows to the left and its last
    // digit stays put.
    counter.TxtMeat = &ui::Text(meat.gameObject(), "TxtMeat", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(220, 80),
                                Vec2(-20, 0), "", 46, ui::AccentColour, zk::TextAlign::Right);

    // The stage's controls: arrows, the lock overlay and the deploy button.
    zk::Button& prevButton =
        ui::PressButton(canvas, "ButtonPrev", Vec2(-440, -40), Vec2(130, 180), "<", kBar, stage, &ZarvokUI::OnClickPrev);
    zk::Button& nextButton =
        ui::PressButton(canvas, "ButtonNext", Vec2(440, -40), Vec2(130, 180), ">", kBar, stage, &ZarvokUI::OnClickNext);
    ui::IconCaption(prevButton, ui::Icon::Previous);
    ui::IconCaption(nextButton, ui::Icon::Next);
    zk::GameObject& prev = prevButton.gameObject();
    zk::GameObject& next = nextButton.gameObject();
    stage.TxtName = &ui::Text(canvas, "TxtZarvokName", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(700, 70), Vec2(0, 40), "",
                              56, Vec4(1));
    zk::Image& locked =
        ui::Panel(canvas, "PanelLocked", kCentre, kCentre, Vec2(360, 90), Vec2(0, -370), Vec4(0.1f, 0.1f, 0.15f, 0.85f));
    // Only a notice: it must not take presses meant for what lies beneath it.
    locked.RaycastTarget = false;
    ui::IconLabel(locked.gameObject(), "Icon", ui::Icon::Lock, Vec2(0, 0.5f), Vec2(0, 0.5f), 60, Vec2(18, 0),
                  ui::WarnColour);
    ui::Text(locked.gameObject(), "TxtLocked", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(270, 80), Vec2(82, 0), ui::Txt("menu.locked"), 52,
             ui::WarnColour);
    locked.gameObject().SetActive(false);
    stage.PanelLocked = &locked.gameObject();

    // The caption is empty because the text is a separate label, raised 8 units to make room for
    // the 22-high strip along the button's bottom edge.
    zk::Button& deploy = ui::PressButton(canvas, "ButtonDeploy", Vec2(700, 90), Vec2(380, 130), "", kButton, stage,
                                         &ZarvokUI::OnClickDeploy);
    zk::Image& mask = ui::Panel(deploy.gameObject(), "ButtonDeployMask", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(380, 22),
                                Vec2(0), Vec4(1));
    // The strip covers part of the button, so it must let the pointer through, or presses there
    // would miss the button.
    mask.RaycastTarget = false;
    ui::Text(deploy.gameObject(), "TxtDeploy", kCentre, kCentre, Vec2(360, 110), Vec2(0, -8), ui::Txt("menu.deploy"), 60);
    deploy.Default = true; // Return, or a controller's A
    // ZarvokUI takes the button's Image because it works with the button's colours, while the
    // tutorial below gets the same button as a game object.
    stage.ButtonDeploy = deploy.gameObject().GetComponent<zk::Image>();
    stage.ButtonDeployMask = &mask;
    stage.ColorActive = kButton;
    stage.ColorNotActive = Vec4(0.4f, 0.4f, 0.42f, 1.0f);

    zk::GameObject& bar = BuildBottomBar(canvas, menu);
    zk::GameObject& lab = BuildLabPanel(canvas);
    BuildTutorial(canvas, deploy.gameObject());

    // The deployment panel rises from below the screen.
    zk::GameObject& deployHolder = ui::Rect(canvas, "DeployCircle", kCentre, kCentre, Vec2(1, 1), Vec2(0));
    auto& circle = deployHolder.AddComponent<DeployCircleUI>();
    // With its centre 1080 below the middle, the top edge is at 1080 - 110 = 970, well past the
    // lower edge of a 1080-high canvas at 540, so the panel starts out of sight.
    zk::Image& deployPanel =
        ui::Panel(deployHolder, "Panel", kCentre, kCentre, Vec2(700, 220), Vec2(0, 1080), kPanel);
    ui::Text(deployPanel.gameObject(), "TxtDeploy", kCentre, kCentre, Vec2(680, 200), Vec2(0), ui::Txt("loading.new_deploy"), 64,
             ui::AccentColour);
    deployPanel.gameObject().SetActive(false);
    circle.Panel = &deployPanel.gameObject();
    // The menu widgets that must make way for the deployment panel. A new permanent widget on this
    // canvas has to be added here, or it stays on screen during the deployment.
    circle.HideList = {&title, &meat.gameObject(), &level, &deploy.gameObject(), &prev, &next, &bar, &lab,
                       &stage.TxtName.Get()->gameObject(), &locked.gameObject()};

    // From here on come the layers that lie over the menu. BuildFadeOut goes last on this canvas
    // so that it covers the canvas's other children.
    BuildDeployMode(canvas, scene);
    BuildArenaSetup(canvas); // the mode choice's arena button opens it
    BuildMessage(canvas);
    BuildMenuPopups(scene);
    BuildPopupConfirm(scene);
    BuildPopupHack(scene);
    BuildFadeOut(canvas);
}

// Builds nothing yet: it ties the builder to the scene's name, so it has to run before that scene
// is asked for.
void RegisterMenuScene() { zk::SceneManager::Register(Constants::MenuScene, BuildMenuScene); }

} // namespace zarvok
