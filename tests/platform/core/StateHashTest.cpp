#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StateHash.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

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

// A name plate on a canvas, placed wherever the UI layout put it.
uint64_t BuildUi(zk::Vec3 platePos, bool showPlate, const char* plateName = "plate")
{
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<zk::Canvas>();
    auto& plate = scene.CreateObject(plateName, &canvas.transform());
    plate.AddComponent<zk::RectTransform>();
    plate.transform().SetLocalPosition(platePos);
    plate.SetActive(showPlate);
    scene.CreateObject("zarvok").transform().SetPosition({3, 0, 4});
    return zk::HashSceneState(scene);
}

TEST(StateHashTest, TheUiCountsByWhatIsShownNotWhereTheLayoutPutIt)
{
    const uint64_t base = BuildUi({100, 50, 0}, true);
    EXPECT_EQ(BuildUi({640, 360, 0}, true), base) << "another screen size or layout moment";
    EXPECT_NE(BuildUi({100, 50, 0}, false), base) << "a screen shown or hidden is state";
    EXPECT_NE(BuildUi({100, 50, 0}, true, "other"), base);
}

} // namespace
