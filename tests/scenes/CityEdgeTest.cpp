// The city's edge holds: a zarvok walking out of the city slides along an
// unseen wall on the grass instead of stepping off the ground into the void.

#include "level/GameManager.h"
#include "level/PopupMission.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/Settings.h"
#include "run/RunSetup.h"
#include "run/CommandLine.h"
#include "scenes/SceneRegistry.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(CityEdgeTest, AZarvokWalkingOutOfTheCityStopsAtItsEdge)
{
    zk::Engine engine;
    zk::Settings::Close();
    zk::Input::Reset();
    PrepareRunProgress(CommandLine{});
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(1);
    RegisterScenes();
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
    engine.Tick();
    if (PopupMission::Exists())
        PopupMission::Instance().Hide();

    const struct {
        const char* Wall;
        zk::Key Key;
        int Axis;    // 0 = x, 2 = z
        float Sign;  // which way the wall lies from the city
    } cases[] = {
        {"EdgeEast", zk::Key::D, 0, 1.0f},
        {"EdgeWest", zk::Key::A, 0, -1.0f},
        {"EdgeNorth", zk::Key::W, 2, 1.0f},
        {"EdgeSouth", zk::Key::S, 2, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Wall);
        zk::GameObject* wall = zk::FindObject(c.Wall);
        ASSERT_NE(wall, nullptr);
        DinoController* dino = GameManager::Instance().Dino.Get();
        ASSERT_NE(dino, nullptr);
        // Start on the grass a few steps short of the wall, then walk at it.
        const float wallAt = wall->transform().Position()[c.Axis];
        zk::Vec3 start(0.0f);
        start[c.Axis] = wallAt - c.Sign * 6.0f;
        dino->transform().SetPosition(start);
        engine.Tick();
        zk::Input::PressKey(c.Key);
        float closest = 1e9f;
        for (int i = 0; i < 180; ++i) {
            engine.Tick();
            const float at = dino->transform().Position()[c.Axis];
            ASSERT_LT(c.Sign * (at - wallAt), 0.0f) << "crossed the wall at tick " << i;
            closest = std::min(closest, c.Sign * (wallAt - at));
        }
        zk::Input::ReleaseKey(c.Key);
        engine.Tick();
        EXPECT_LT(closest, 3.0f) << "walked up to the wall";
        EXPECT_GT(dino->transform().Position().y, -1.0f) << "still on the ground";
    }
    zk::Input::Reset();
}

} // namespace
} // namespace zarvok
