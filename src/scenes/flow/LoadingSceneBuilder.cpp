#include "scenes/flow/LoadingSceneBuilder.h"

#include "app/DeployAnimationUI.h"
#include "app/LoadingScene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/SceneCommon.h"
#include "scenes/UiBuild.h"
#include "scenes/models/Pictures.h"
#include "vocab/Constants.h"
#include "scenes/UiLook.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;

const Vec4 kAccent(1.0f, 0.78f, 0.2f, 1.0f);

} // namespace

void BuildLoadingScene(zk::Scene& scene)
{
    BuildSoundManager(scene);
    zk::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<zk::Camera>();

    zk::GameObject& canvas = ui::Canvas(scene, "LoadingCanvas", 10);
    ui::Panel(canvas, "Background", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0), Vec4(0.03f, 0.04f, 0.08f, 1))
        .gameObject()
        .GetComponent<zk::RectTransform>()
        ->Stretch();
    auto& loading = scene.CreateObject("LoadingScene").AddComponent<LoadingScene>();

    // Long deployment: the city below, the ship falling onto it.
    zk::GameObject& fresh = ui::Rect(canvas, "NewDeploy", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0));
    fresh.GetComponent<zk::RectTransform>()->Stretch();
    // Along the whole bottom edge, however wide the screen.
    zk::RectTransform& city =
        *ui::Panel(fresh, "City", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(1920, 260), Vec2(0), Vec4(0.2f, 0.22f, 0.25f, 1))
             .gameObject()
             .GetComponent<zk::RectTransform>();
    city.AnchorMin = Vec2(0, 1);
    city.AnchorMax = Vec2(1, 1);
    city.SizeDelta = Vec2(0, 260);
    // The ship comes down engines first: nose on top, flames below.
    zk::Image& ship = ui::Panel(fresh, "Ship", Vec2(0.5f), Vec2(0.5f), Vec2(200, 400), Vec2(0), Vec4(1.0f));
    ship.SpritePicture = models::RocketPicture();
    ship.PreserveAspect = true;
    auto& fall = fresh.AddComponent<DeployAnimationUI>();
    fall.Ship = &ship.gameObject();
    fresh.SetActive(false);
    loading.NewDeploy = &fresh;

    // Short view: a bar that fills while the level loads.
    zk::GameObject& old = ui::Rect(canvas, "OldDeploy", Vec2(0.5f), Vec2(0.5f), Vec2(900, 40), Vec2(0, 200));
    zk::Image& bar = ui::Panel(old, "Bar", Vec2(0.5f), Vec2(0.5f), Vec2(900, 40), Vec2(0), kAccent);
    ui::Style(bar, ui::Look::Bar, Vec2(900, 40));
    bar.Fill = zk::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    old.SetActive(false);
    loading.OldDeploy = &old;
    // Last, so that the falling ship passes behind the title.
    loading.TxtTitle = &ui::Text(canvas, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(1200, 120), Vec2(0, 80), "",
                                 72, kAccent);
    loading.LoadingBar = &bar;
}

void RegisterLoadingScene() { zk::SceneManager::Register(Constants::LoadingScene, BuildLoadingScene); }

} // namespace zarvok
