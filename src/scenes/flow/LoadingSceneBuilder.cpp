#include "scenes/flow/LoadingSceneBuilder.h"

#include "app/DeployAnimationUI.h"
#include "app/LoadingScene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/SceneCommon.h"
#include "scenes/UiBuild.h"
#include "scenes/flow/DeployScenery.h"
#include "scenes/models/Pictures.h"
#include "vocab/Constants.h"
#include "scenes/UiLook.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;

const Vec4 kAccent(1.0f, 0.78f, 0.2f, 1.0f);
// Heights above the screen's bottom edge, canvas units: the ground line (the
// house banner covers the lowest part of the ground), the pad's deck, and the
// city's rectangle, its tallest towers included.
constexpr float kGround = 260.0f;
constexpr float kDeckHeight = 280.0f;
constexpr float kCityHeight = 620.0f;
// The pad stands right of the centre, so that the rocket comes down clear of the title.
constexpr float kPadX = 480.0f;
const Vec2 kRocketSize(200, 400);
// Where the rocket's nozzle sits in its picture, a share of its height from the top.
constexpr float kNozzle = 0.915f;

zk::Image& Rocket(zk::GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 position)
{
    zk::Image& ship = ui::Panel(parent, "Ship", anchor, pivot, kRocketSize, position, Vec4(1.0f));
    ship.SpritePicture = models::RocketPicture();
    ship.PreserveAspect = true;
    return ship;
}

} // namespace

void BuildLoadingScene(zk::Scene& scene)
{
    BuildSoundManager(scene);
    zk::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<zk::Camera>();

    zk::GameObject& canvas = ui::Canvas(scene, "LoadingCanvas", 10);
    auto& loading = scene.CreateObject("LoadingScene").AddComponent<LoadingScene>();

    // The night over the city, shared by both views: the sky behind
    // everything, the skyline standing on the ground line and the pad.
    zk::GameObject& sky = ui::Rect(canvas, "Sky", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0));
    sky.GetComponent<zk::RectTransform>()->Stretch();
    sky.AddComponent<NightSky>().Horizon = kGround;
    // Along the whole bottom edge, however wide the screen.
    zk::RectTransform& city = *ui::Rect(canvas, "City", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(1920, kCityHeight), Vec2(0))
                                   .GetComponent<zk::RectTransform>();
    city.AnchorMin = Vec2(0, 1);
    city.AnchorMax = Vec2(1, 1);
    city.SizeDelta = Vec2(0, kCityHeight);
    auto& skyline = city.gameObject().AddComponent<CitySkyline>();
    skyline.Ground = kGround;
    skyline.GapAt = kPadX;
    // The pad's legs reach a little into the ground, its deck stands on it.
    constexpr float padBottom = kGround - 50.0f;
    auto& pad = ui::Rect(canvas, "Pad", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(600, 380), Vec2(kPadX, -padBottom))
                    .AddComponent<LandingPad>();
    pad.Deck = kDeckHeight - padBottom;

    // Long deployment: the ship comes down onto the pad, engines first.
    zk::GameObject& fresh = ui::Rect(canvas, "NewDeploy", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0));
    fresh.GetComponent<zk::RectTransform>()->Stretch();
    // Placed from the bottom edge, as the pad is: on a taller screen it falls further.
    zk::Image& ship = Rocket(fresh, Vec2(0.5f, 1), Vec2(0.5f), Vec2(kPadX, 0));
    ui::Rect(ship.gameObject(), "Flame", Vec2(0.5f), Vec2(0.5f), kRocketSize, Vec2(0))
        .AddComponent<EnginePlume>()
        .Nozzle = kNozzle;
    auto& fall = fresh.AddComponent<DeployAnimationUI>();
    fall.Ship = &ship.gameObject();
    // From above the top of the screen down to a hover over the deck, its flame licking it.
    fall.FromY = -1650.0f;
    fall.ToY = -(kDeckHeight + 110.0f + kRocketSize.y * (kNozzle - 0.5f));
    auto& dust = ui::Rect(fresh, "Dust", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(800, 160), Vec2(kPadX, -kDeckHeight))
                     .AddComponent<LandingDust>();
    dust.Ship = &ship.gameObject();
    dust.FromY = fall.FromY;
    dust.ToY = fall.ToY;
    fresh.SetActive(false);
    loading.NewDeploy = &fresh;

    // Short view: the ship stands on the pad while a bar fills as the level loads.
    zk::GameObject& old = ui::Rect(canvas, "OldDeploy", Vec2(0.5f), Vec2(0.5f), Vec2(1920, 1080), Vec2(0));
    old.GetComponent<zk::RectTransform>()->Stretch();
    // The picture's empty margin below the fins goes under the deck.
    Rocket(old, Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(kPadX, -kDeckHeight + kRocketSize.y * 0.06f));
    zk::Image& track = ui::Panel(old, "BarTrack", Vec2(0.5f), Vec2(0.5f), Vec2(912, 52), Vec2(0, -170), Vec4(0, 0, 0, 0.55f));
    ui::Style(track, ui::Look::Bar, Vec2(912, 52));
    zk::Image& bar = ui::Panel(track.gameObject(), "Bar", Vec2(0.5f), Vec2(0.5f), Vec2(900, 40), Vec2(0), kAccent);
    ui::Style(bar, ui::Look::Bar, Vec2(900, 40));
    bar.Fill = zk::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    old.SetActive(false);
    loading.OldDeploy = &old;
    // Last, over the sky.
    loading.TxtTitle = &ui::Text(canvas, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(1200, 120), Vec2(0, 80), "",
                                 72, kAccent);
    loading.LoadingBar = &bar;
}

void RegisterLoadingScene() { zk::SceneManager::Register(Constants::LoadingScene, BuildLoadingScene); }

} // namespace zarvok
