#include "scenes/flow/SplashSceneBuilder.h"

#include "app/GPSManager.h"
#include "app/LocalNotification.h"
#include "app/SplashScene.h"
#include "app/TavExecute.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/UiBuild.h"
#include "scenes/models/ZarvokPortrait.h"
#include "vocab/Constants.h"

namespace zarvok {

void BuildSplashScene(zk::Scene& scene)
{
    zk::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<zk::Camera>();
    zk::GameObject& canvas = ui::Canvas(scene, "SplashCanvas", 10);
    ui::Panel(canvas, "Background", ui::Vec2(0.5f), ui::Vec2(0.5f), ui::Vec2(1920, 1080), ui::Vec2(0),
              ui::Vec4(0.04f, 0.06f, 0.13f, 1))
        .gameObject()
        .GetComponent<zk::RectTransform>()
        ->Stretch();
    // The title art: the first zarvok of the roster over the game's name.
    zk::Image& art = ui::Panel(canvas, "Zarvok", ui::Vec2(0.5f), ui::Vec2(0.5f), ui::Vec2(440, 440), ui::Vec2(0, -120),
                               ui::Vec4(1.0f));
    art.SpritePicture = models::ZarvokPortrait(0);
    art.PreserveAspect = true;
    ui::Text(canvas, "TxtTitle", ui::Vec2(0.5f), ui::Vec2(0.5f), ui::Vec2(1400, 200), ui::Vec2(0, 190), ui::Txt("game.title"), 150,
             ui::Vec4(1.0f, 0.78f, 0.2f, 1.0f));
    scene.CreateObject("SplashScene").AddComponent<SplashScene>();
    // After the splash, so that the record is loaded when the store starts and
    // asks whether a country code is saved.
    scene.CreateObject("TavExecute").AddComponent<TavExecute>();
    zk::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<LocalNotification>();
    services.AddComponent<GPSManager>();
}

void RegisterSplashScene() { zk::SceneManager::Register(Constants::SplashScene, BuildSplashScene); }

} // namespace zarvok
