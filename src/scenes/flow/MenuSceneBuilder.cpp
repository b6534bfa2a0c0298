#include "scenes/flow/MenuSceneBuilder.h"

#include "app/DeployCircleUI.h"
#include "app/PopupDeployMode.h"
#include "app/TavExecute.h"
#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "framework/PopupBase.h"
#include "menu/MenuScene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "scenes/flow/ArenaSetupBuilder.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/ZarvokModel.h"
#include "scenes/SceneCommon.h"
#include "scenes/UiBuild.h"
#include "vocab/Constants.h"

#include <string>

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;

const Vec4 kPanel(0.05f, 0.07f, 0.12f, 0.85f);
const Vec4 kAccent(1.0f, 0.78f, 0.2f, 1.0f);
const Vec4 kButton(0.85f, 0.35f, 0.15f, 1.0f);

// The equipped zarvok on a patch of street, seen from the front.
void BuildStage(zk::Scene& scene)
{
    zk::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3(0, 9, -16));
    cam.transform().LookAt(Vec3(0, 3, 0));
    cam.AddComponent<zk::Camera>().FieldOfView = 40.0f;
    zk::GameObject& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles(Vec3(50, -30, 0));
    sun.AddComponent<zk::Light>();
    scene.CreateObject("Sky").AddComponent<zk::Sky>(zk::SkyMode::Day);
    models::CityGroundLayout ground;
    ground.Size = {40, 40};
    ground.Streets = {{{-20, 0}, {20, 0}, 4.0f}};
    models::BuildCityGround(scene.CreateObject("Stage"), ground);
    zk::GameObject& zarvok = scene.CreateObject("Zarvok");
    zarvok.transform().SetEulerAngles(Vec3(0, 200, 0));
    models::BuildZarvok(zarvok, DinoModels::GetData().DinoEquipId);
}

void BuildDeployMode(zk::GameObject& canvas, zk::Scene& scene)
{
    zk::GameObject& holder = ui::Rect(canvas, "PopupDeployMode", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0));
    auto& popup = holder.AddComponent<PopupDeployMode>();
    zk::Image& fade = ui::Panel(holder, "Fade", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0), Vec4(0, 0, 0, 0.6f));
    zk::Image& main = ui::Panel(holder, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(900, 560), Vec2(0), kPanel);
    auto& base = holder.AddComponent<PopupBase>();
    base.PanelMain = &main.gameObject();
    base.Fade = &fade.gameObject();
    popup.PopupBase = &base;
    zk::GameObject& panel = main.gameObject();
    ui::Text(panel, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(860, 80), Vec2(0, 20), "Choose a mode", 52, kAccent);

    zk::Button& campaign = ui::Button(panel, "ButtonCampaign", Vec2(0.5f), Vec2(0.5f), Vec2(360, 220),
                                      Vec2(-200, 20), "Campaign", kButton);
    popup.TxtCampaignLevel = &ui::Text(campaign.gameObject(), "TxtCampaignLevel", Vec2(0.5f, 1), Vec2(0.5f, 1),
                                       Vec2(340, 50), Vec2(0, -14), "", 30);
    ui::OnClick(campaign, popup, &PopupDeployMode::OnClickCampaign);
    zk::Button& arena = ui::Button(panel, "ButtonMultiPlayer", Vec2(0.5f), Vec2(0.5f), Vec2(360, 220),
                                   Vec2(200, 20), "Arena", kButton);
    ui::OnClick(arena, popup, &PopupDeployMode::OnClickMultiPlayer);
    zk::Image& mask = ui::Panel(arena.gameObject(), "MultiPlayerMask", Vec2(0.5f), Vec2(0.5f), Vec2(360, 220),
                                Vec2(0), Vec4(0, 0, 0, 0.7f));
    popup.MultiPlayerMask = &mask.gameObject();
    popup.TxtMultiPlayerLock = &ui::Text(mask.gameObject(), "TxtMultiPlayerLock", Vec2(0.5f), Vec2(0.5f),
                                         Vec2(340, 60), Vec2(0), "", 32, kAccent);
    zk::Button& close = ui::Button(panel, "ButtonClose", Vec2(1, 0), Vec2(1, 0), Vec2(70, 70), Vec2(-14, 14), "X",
                                   Vec4(0.3f, 0.3f, 0.35f, 1));
    ui::OnClick(close, popup, &PopupDeployMode::Hide);
    fade.gameObject().SetActive(false);
    main.gameObject().SetActive(false);
    (void)scene;
}

} // namespace

void BuildMenuScene(zk::Scene& scene)
{
    BuildSoundManager(scene);
    BuildServiceObjects(scene);
    // A copy of the splash's store: it loads nothing, but retries the country
    // lookup each time the menu opens while none is known. Its own top-level
    // object, as the first copy moves to the persistent scene.
    scene.CreateObject("TavExecute").AddComponent<TavExecute>();
    BuildStage(scene);

    zk::GameObject& canvas = ui::Canvas(scene, "MenuCanvas", 10);
    auto& menu = scene.CreateObject("MenuScene").AddComponent<MenuScene>();

    zk::GameObject& title = ui::Text(canvas, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(900, 120), Vec2(0, 30),
                                     "ZARVOK", 96, kAccent)
                                .gameObject();
    const GameData& data = GameModels::GetGameData();
    zk::Image& meat = ui::Panel(canvas, "PanelMeat", Vec2(1, 0), Vec2(1, 0), Vec2(320, 80), Vec2(-30, 30), kPanel);
    ui::Text(meat.gameObject(), "TxtMeat", Vec2(0.5f), Vec2(0.5f), Vec2(300, 70), Vec2(0),
             "Meat " + std::to_string(data.Meat), 38, kAccent);
    zk::GameObject& level = ui::Text(canvas, "TxtLevel", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(900, 60),
                                     Vec2(0, 150), "关卡 " + std::to_string(data.MaxLevel), 44)
                                .gameObject();
    zk::Button& deploy = ui::Button(canvas, "ButtonDeploy", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(420, 130),
                                    Vec2(0, -150), "Deploy", kButton);
    ui::OnClick(deploy, menu, &MenuScene::OnClickDeploy);

    // The deployment panel rises from below the screen.
    zk::GameObject& deployHolder = ui::Rect(canvas, "DeployCircle", Vec2(0.5f), Vec2(0.5f), Vec2(1, 1), Vec2(0));
    auto& circle = deployHolder.AddComponent<DeployCircleUI>();
    zk::Image& deployPanel = ui::Panel(deployHolder, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(700, 220),
                                       Vec2(0, 1080), kPanel);
    ui::Text(deployPanel.gameObject(), "TxtDeploy", Vec2(0.5f), Vec2(0.5f), Vec2(680, 200), Vec2(0), "向地球部署",
             64, kAccent);
    deployPanel.gameObject().SetActive(false);
    circle.Panel = &deployPanel.gameObject();
    circle.HideList = {&title, &meat.gameObject(), &level, &deploy.gameObject()};

    BuildDeployMode(canvas, scene);
    BuildArenaSetup(canvas); // the mode choice's arena button opens it
    BuildFadeOut(canvas);
}

void RegisterMenuScene() { zk::SceneManager::Register(Constants::MenuScene, BuildMenuScene); }

} // namespace zarvok
