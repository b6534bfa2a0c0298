#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StateHash.h"

#include <gtest/gtest.h>

namespace {

uint64_t Build(zk::Vec3 childPos, bool hideChild, float yaw = 0.0f)
{
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    auto& root = scene.CreateObject("city");
    root.transform().SetEulerAngles({0, yaw, 0});
    auto& child = scene.CreateObject("citizen", &root.transform());
    child.transform().SetLocalPosition(childPos);
    child.SetActive(!hideChild);
    return zk::HashSceneState(scene);
}

TEST(StateHashTest, SameStateSameHashAndAnyVisibleChangeMovesIt)
{
    const uint64_t base = Build({1, 0, 2}, false);
    EXPECT_EQ(Build({1, 0, 2}, false), base);
    EXPECT_EQ(Build({1.0001f, 0, 2}, false), base) << "below the millimetre step";
    EXPECT_NE(Build({1.01f, 0, 2}, false), base);
    EXPECT_NE(Build({1, 0, 2}, true), base);
    EXPECT_NE(Build({1, 0, 2}, false, 10.0f), base);
}

} // namespace
