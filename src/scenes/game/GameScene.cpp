/*
 * Registers the game scene and, whenever the scene manager starts it, assembles its objects in
 * code. Registration stores the address of the template tables and hands the scene manager a
 * builder function; that builder later reads the tables through the file's one shared pointer, so
 * registration has to come first. The builder sets up physics and light, then pools, sound,
 * interface and fade, and ends with the room and game managers. Interface widgets are made as
 * plain rectangles and panels, and their addresses are stored in the components that drive them.
 */
#include "scenes/game/GameScene.h"

#include "common/effects/TooltipMessageUI.h"
#include "common/effects/TouchTutorialUI.h"
#include "common/sound/SoundManager.h"
#include "level/GameManager.h"
#include "level/LevelRegistry.h"
#include "level/MissionCompletedUI.h"
#include "level/ModeBase.h"
#include "level/ModeBonus.h"
#include "level/PanelModeUI.h"
#include "level/RoomManager.h"
#include "level/TooltipMissionLeft.h"
#include "level/UiManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/VirtualJoystick.h"
#include "scenes/game/ArenaScreens.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/GameTemplates.h"
#include "scenes/game/ItemPanel.h"
#include "scenes/game/LevelBuilder.h"
#include "scenes/game/LevelOverview.h"
#include "scenes/game/ResultScreens.h"
#include "scenes/SceneCommon.h"
#include "scenes/models/ModelKit.h"
#include "scenes/SharedPopups.h"
#include "scenes/UiBuild.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoBloodUI.h"
#include "zarvok/DinoScreamUI.h"
#include "zarvok/PanelLevelUpUI.h"
#include "scenes/Icons.h"
#include "scenes/UiLook.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;

// Set by RegisterGameScene to the static tables in GameTemplates.cpp, so the address stays good
// from one scene to the next. BuildPools and BuildGameScene use it without a null test.
const GameTemplates* g_templates = nullptr;

const Vec4 kPanel(0.05f, 0.07f, 0.12f, 0.72f);
const Vec4 kAccent(1.0f, 0.78f, 0.2f, 1.0f);

// Participants of the level about to be played: the campaign row's count, the full roster in the arena.
int CurrentLevelParticipants()
{
    // The arena is decided before the campaign row is looked up, so a row left from a campaign
    // level has no say in the arena's size.
    if (GameSave::GameMode == GameEnum::GameMode::MultiPlayer)
        return Constants::MaxPlayer;
    // With no row for the current level the count falls back to 1, which leaves the player alone
    // instead of reading through a null pointer.
    const LevelRow* row = CurrentLevelRow();
    return row ? row->MaxPlayer : 1;
}

void BuildPools(zk::Scene& scene)
{
    // Each entry of Pooled pairs a template with a count, and both go to the pool unchanged. The
    // lists of zarvoks are not part of it; they reach the game manager in BuildGameScene.
    auto& pools = scene.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
    for (auto& [t, ahead] : g_templates->Pooled)
        pools.Hold(*t, ahead);
}

// The objective panel: five counters (one per kind of objective) and the bonus timer.
void BuildObjectivePanel(zk::GameObject& hud, UiManager& uiManager)
{
    // The five counters and the bonus timer are all centred on this one rectangle and start
    // hidden, so two shown at once would overlap.
    zk::GameObject& root = ui::Rect(hud, "PanelMode", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(560, 110), Vec2(0, 20));
    auto& panel = root.AddComponent<PanelModeUI>();
    // The position in this array is also the position in ModeList, because the loop below appends
    // its views in the same order. A reordered title would label another objective's counter.
    static const char* const titles[] = {"objective.kill_citizen", "objective.kill_rival", "objective.level_up",
                                         "objective.destroy_building", "objective.flee_bomb"};
    for (int type = 0; type < 5; ++type) {
        zk::Image& back = ui::Panel(root, std::string("Mode_") + std::to_string(type), Vec2(0.5f), Vec2(0.5f),
                                    Vec2(560, 110), Vec2(0), kPanel);
        zk::GameObject& view = back.gameObject();
        ui::Text(view, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(540, 40), Vec2(0, 6), ui::Txt(titles[type]), 30, kAccent);
        zk::Image& frame = ui::Panel(view, "BarFrame", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(420, 22), Vec2(0, -18),
                                     Vec4(0, 0, 0, 0.6f));
        // The pivot sits on the left edge, so scaling this object in x shrinks the fill towards
        // the left. The 416 by 18 bar inside the 420 by 22 frame leaves a border of 2 on every
        // side.
        zk::GameObject& barPivot = ui::Rect(frame.gameObject(), "Bar", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(416, 18),
                                            Vec2(2, 0));
        ui::Style(frame, ui::Look::Bar, Vec2(420, 22));
        ui::Style(ui::Panel(barPivot, "Fill", Vec2(0.5f), Vec2(0.5f), Vec2(416, 18), Vec2(0), Vec4(0.35f, 0.85f, 0.35f, 1)),
                  ui::Look::Bar, Vec2(416, 18));
        auto& mode = view.AddComponent<ModeBase>();
        mode.Bar = &barPivot;
        mode.TxtValue = &ui::Text(view, "TxtValue", Vec2(1, 1), Vec2(1, 1), Vec2(120, 30), Vec2(-12, -16), "0/0", 26);
        view.SetActive(false);
        panel.ModeList.push_back(&mode);
    }
    zk::Image& bonusBack = ui::Panel(root, "ModeBonus", Vec2(0.5f), Vec2(0.5f), Vec2(300, 90), Vec2(0), kPanel);
    auto& bonus = bonusBack.gameObject().AddComponent<ModeBonus>();
    // Matches the label's first text: 60 seconds is "01:00". Change both together, or the first
    // text shown will not fit the time.
    bonus.Time = 60;
    bonus.TxtTimer = &ui::Text(bonusBack.gameObject(), "TxtTimer", Vec2(0.5f), Vec2(0.5f), Vec2(300, 90), Vec2(0),
                               "01:00", 54, kAccent);
    bonusBack.gameObject().SetActive(false);
    panel.ModeBonus = &bonus;
    uiManager.HideList.push_back(&root);
}

// Most widgets here follow one pattern: the component sits on a holder that stays active, and the
// visible part is a child that starts inactive. Hiding the child therefore leaves the component's
// own object active. The component gets plain addresses of its widgets, so these have to live as
// long as it does.
void BuildHud(zk::Scene& scene)
{
    ui::Canvas(scene, "WorldCanvas", 0); // name plates and floating texts
    zk::GameObject& hud = ui::Canvas(scene, "HudCanvas", 10);
    auto& uiManager = scene.CreateObject("UiManager").AddComponent<UiManager>();

    // Growth: the eaten counter beside a bar.
    zk::Image& growth = ui::Panel(hud, "PanelLevelUp", Vec2(0, 0), Vec2(0, 0), Vec2(360, 90), Vec2(24, 24), kPanel);
    auto& levelUp = growth.gameObject().AddComponent<PanelLevelUpUI>();
    zk::GameObject& barPivot =
        ui::Rect(growth.gameObject(), "Bar", Vec2(0, 1), Vec2(0, 1), Vec2(320, 14), Vec2(20, -14));
    ui::Panel(barPivot, "Fill", Vec2(0.5f), Vec2(0.5f), Vec2(320, 14), Vec2(0), Vec4(0.9f, 0.4f, 0.2f, 1));
    levelUp.Bar = &barPivot;
    ui::Text(growth.gameObject(), "TxtTitle", Vec2(0, 0), Vec2(0, 0), Vec2(200, 50), Vec2(16, 10), ui::Txt("hud.eaten"), 30,
             Vec4(1), zk::TextAlign::Left);
    levelUp.TxtMeat = &ui::Text(growth.gameObject(), "TxtMeat", Vec2(1, 0), Vec2(1, 0), Vec2(150, 50), Vec2(-16, 10),
                                "0", 40, kAccent, zk::TextAlign::Right);
    // HideList gathers the parts used during play: this panel, the objectives, the item panel, the
    // joystick and the pause button. Hints, messages, overlays and the end banner are left out of
    // it.
    uiManager.HideList.push_back(&growth.gameObject());

    BuildObjectivePanel(hud, uiManager);
    uiManager.HideList.push_back(&BuildItemPanel(hud));

    // "Only a few left" hint, sliding in from the left.
    zk::GameObject& hintHolder = ui::Rect(hud, "TooltipMissionLeft", Vec2(0, 0), Vec2(0, 0), Vec2(1, 1), Vec2(0, 150));
    auto& hint = hintHolder.AddComponent<TooltipMissionLeft>();
    zk::Image& hintPanel = ui::Panel(hintHolder, "Panel", Vec2(0, 0), Vec2(0, 0), Vec2(380, 70), Vec2(-200, 0), kPanel);
    hint.Panel = &hintPanel.gameObject();
    hint.TxtMessage = &ui::Text(hintPanel.gameObject(), "TxtMessage", Vec2(0.5f), Vec2(0.5f), Vec2(370, 64), Vec2(0),
                                "", 32, kAccent);
    hintPanel.gameObject().SetActive(false);

    // Messages (the bonus level's greeting).
    zk::GameObject& messageHolder = ui::Rect(hud, "TooltipMessage", Vec2(0.5f), Vec2(0.5f), Vec2(1, 1), Vec2(0, -200));
    auto& message = messageHolder.AddComponent<TooltipMessageUI>();
    zk::Image& messagePanel = ui::Panel(messageHolder, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(700, 90), Vec2(0), kPanel);
    message.Panel = &messagePanel.gameObject();
    message.TxtMessage = &ui::Text(messagePanel.gameObject(), "TxtMessage", Vec2(0.5f), Vec2(0.5f), Vec2(680, 80),
                                   Vec2(0), "", 40, kAccent);
    messagePanel.gameObject().SetActive(false);

    // Touch hint, until the player taps it.
    zk::GameObject& touchHolder = ui::Rect(hud, "TouchTutorial", Vec2(0.5f), Vec2(0.5f), Vec2(1, 1), Vec2(0, 260));
    auto& touch = touchHolder.AddComponent<TouchTutorialUI>();
    zk::Button& touchPanel = ui::Button(touchHolder, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(620, 80), Vec2(0),
                                        ui::Txt("hud.touch_hint"), Vec4(0.05f, 0.07f, 0.12f, 0.6f));
    touch.Panel = &touchPanel.gameObject(); // the hint binds its own tap
    touchPanel.Focusable = false; // the keys steer past it, and hide it

    // Screen overlays of the zarvok.
    zk::Image& scream = ui::Panel(hud, "Scream", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0),
                                  Vec4(1.0f, 0.95f, 0.85f, 0.0f));
    // Stretching ties the overlay to the canvas, so it covers screens of another shape than the
    // 1920 by 1080 given above. Its alpha starts at 0, so activating it shows nothing until the
    // alpha is raised.
    scream.gameObject().GetComponent<zk::RectTransform>()->Stretch();
    scream.gameObject().SetActive(false);
    // The driver gets an object of its own because the overlay has just been made inactive. The
    // blood splash below is split in the same way.
    scene.CreateObject("DinoScreamUI").AddComponent<DinoScreamUI>().Scream = &scream;
    zk::ParticleSettings splash;
    splash.Burst = 60;
    splash.ColorStart = Vec4(0.7f, 0.0f, 0.0f, 1);
    splash.ColorEnd = Vec4(0.4f, 0.0f, 0.0f, 0);
    zk::GameObject& bloodObject = scene.CreateObject("BloodSplash");
    auto& blood = bloodObject.AddComponent<zk::ParticleSystem>(splash);
    bloodObject.SetActive(false);
    scene.CreateObject("DinoBloodUI").AddComponent<DinoBloodUI>().Particle = &blood;

    // The level's end banner.
    zk::GameObject& bannerHolder = ui::Rect(hud, "MissionCompleted", Vec2(0.5f), Vec2(0.5f), Vec2(1, 1), Vec2(0));
    auto& banner = bannerHolder.AddComponent<MissionCompletedUI>();
    zk::Image& bannerPanel = ui::Panel(bannerHolder, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(900, 180), Vec2(0), kPanel);
    banner.Panel = &bannerPanel.gameObject();
    banner.TxtMission = &ui::Text(bannerPanel.gameObject(), "TxtMission", Vec2(0.5f), Vec2(0.5f), Vec2(880, 160),
                                  Vec2(0), ui::Txt("hud.mission_completed"), 72, kAccent);
    bannerPanel.gameObject().SetActive(false);

    // The floating joystick covers the left part of the screen.
    zk::GameObject& stickArea = ui::Rect(hud, "Joystick", Vec2(0, 0), Vec2(0, 0), Vec2(960, 1080), Vec2(0));
    // The left half at any screen shape.
    stickArea.GetComponent<zk::RectTransform>()->Stretch();
    // Has to follow Stretch, which spreads the anchors over the whole parent and would undo this.
    // With the right anchor at 0.5, a canvas 1920 wide gives a touch area 960 wide.
    stickArea.GetComponent<zk::RectTransform>()->AnchorMax = Vec2(0.5f, 1.0f);
    zk::Image& stickBack = ui::Panel(stickArea, "Background", Vec2(0, 1), Vec2(0.5f), Vec2(220, 220), Vec2(260, -260),
                                     Vec4(1, 1, 1, 0.25f));
    // A child of the background, so it moves along when the floating stick is placed under the
    // finger. The handle rests at the background's centre.
    zk::Image& stickHandle = ui::Panel(stickBack.gameObject(), "Handle", Vec2(0.5f), Vec2(0.5f), Vec2(100, 100),
                                       Vec2(0), Vec4(1, 1, 1, 0.6f));
    auto& stick = stickArea.AddComponent<zk::VirtualJoystick>();
    stick.Background = stickBack.gameObject().GetComponent<zk::RectTransform>();
    stick.Handle = stickHandle.gameObject().GetComponent<zk::RectTransform>();
    stickArea.AddComponent<zk::Image>().Color = Vec4(0.0f); // catches touches
    uiManager.HideList.push_back(&stickArea);

    // Pause.
    zk::Button& pause = ui::Button(hud, "ButtonPause", Vec2(1, 0), Vec2(1, 0), Vec2(110, 110), Vec2(-24, 24), "",
                                   kPanel);
    ui::IconCaption(pause, ui::Icon::Pause);
    uiManager.ButtonPause = &pause.gameObject();
    pause.Focusable = false; // the arrows steer during play; Escape pauses
    ui::OnClick(pause, uiManager, &UiManager::OnClickPause);
    uiManager.HideList.push_back(&pause.gameObject());
    // The mode is read once, while the scene is being built, so it has to be set before the scene
    // is started. The result screens below are built in both modes.
    if (GameSave::GameMode == GameEnum::GameMode::MultiPlayer)
        BuildArenaHud(hud);
    BuildArenaResults(BuildResultScreens(scene));
    BuildPopupHack(scene);
}

void BuildWorld(zk::Scene& scene)
{
    // The setting works on pairs of layers, so an object takes part just by its layer. Pairs not
    // named here, such as debris with the ground or with buildings, are left as they are.
    auto& physics = scene.Service<zk::PhysicsWorld>();
    // Debris flies through people and zarvoks; people do not push each other.
    physics.IgnoreLayerCollision(GameLayers::Debris, GameLayers::Citizen, true);
    physics.IgnoreLayerCollision(GameLayers::Debris, GameLayers::Zarvok, true);
    physics.IgnoreLayerCollision(GameLayers::Citizen, GameLayers::Citizen, true);

    zk::GameObject& light = scene.CreateObject("Directional Light");
    light.transform().SetEulerAngles(Vec3(50.0f, -30.0f, 0.0f));
    light.AddComponent<zk::Light>().Intensity = 0.85f;
}

} // namespace

// Needs RegisterGameScene to have run, since BuildPools and the last lines read g_templates. The
// scene manager calls it by the registered name each time the scene is built.
void BuildGameScene(zk::Scene& scene)
{
    // The last level's scene is gone by now: its city's meshes go with it.
    models::DropUnusedMeshes();
    BuildWorld(scene);
    BuildPools(scene);
    BuildSoundManager(scene);
    BuildServiceObjects(scene);
    BuildHud(scene);
    // The fade gets a canvas of its own with order 40, above the 10 of the HUD and the 0 of the
    // world labels, so that it can cover both.
    BuildFadeOut(ui::Canvas(scene, "FadeCanvas", 40));

    auto& room = scene.CreateObject("RoomManager").AddComponent<RoomManager>();
    // Worked out anew for each scene, from the mode and the current level at that moment.
    room.MaxPlayer = CurrentLevelParticipants();
    static const Vec4 colours[] = {{0.2f, 0.9f, 0.3f, 1}, {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.55f, 1.0f, 1},
                                   {1.0f, 0.8f, 0.2f, 1}, {0.8f, 0.4f, 1.0f, 1},  {0.2f, 0.9f, 0.9f, 1},
                                   {1.0f, 0.5f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1},  {1.0f, 0.4f, 0.7f, 1},
                                   {0.6f, 0.4f, 0.2f, 1}};
    room.ColorList.assign(std::begin(colours), std::end(colours));

    auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    // Both lists are indexed by the same roster id, from 0 to 15: entry 3 of either is the same
    // zarvok look, built once as a player and once as a rival.
    manager.DinoList = g_templates->Dinos;
    manager.RivalList = g_templates->Rivals;
}

// The order matters: the game's templates come first because the level templates look up citizens,
// planes and items by name among them, and because the scene builder needs g_templates.
std::vector<std::string> RegisterGameScene(const LevelKinds& kinds)
{
    g_templates = &RegisterGameTemplates(kinds);
    // The four functions are passed as lookups, so the level code finds templates by kind without
    // knowing their paths. Problems found in the data are collected and returned at the end; they
    // do not stop the scene from being registered.
    std::vector<std::string> problems =
        RegisterLevelTemplates({&kinds, &CitizenTemplate, &PlaneTemplate, &SupportItemTemplate, &BonusItemTemplate});
    RegisterArenaTemplates();
    zk::SceneManager::Register(std::string(Constants::GameScene), BuildGameScene);
    RegisterLevelOverviews();
    return problems;
}

} // namespace zarvok
