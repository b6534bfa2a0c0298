/*
 * Builds small scenes, hashes them and compares the results to show what counts as state. Each
 * builder makes a new engine, fills the active scene and returns the hash before that engine is
 * destroyed. Equal arguments must therefore give equal hashes across separate engines, whatever
 * addresses the objects get. The tests take a base hash, then change the arguments and expect it
 * to hold or to move.
 */
#include "platform/core/Cosmetic.h"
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
    // The turn is put on the root alone; the child's local position stays the same, so a changed
    // hash comes from the parent's rotation.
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
    // 1.0001 is a tenth of a millimetre away and falls in the same step; 1.01 is ten millimetres
    // away and does not.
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
    // Stands outside the canvas, so the scene also holds an ordinary placed object beside the UI.
    scene.CreateObject("zarvok").transform().SetPosition({3, 0, 4});
    return zk::HashSceneState(scene);
}

TEST(StateHashTest, TheUiCountsByWhatIsShownNotWhereTheLayoutPutIt)
{
    const uint64_t base = BuildUi({100, 50, 0}, true);
    EXPECT_EQ(BuildUi({640, 360, 0}, true), base) << "another screen size or layout moment";
    EXPECT_NE(BuildUi({100, 50, 0}, false), base) << "a screen shown or hidden is state";
    // The name still counts for a plate whose position does not.
    EXPECT_NE(BuildUi({100, 50, 0}, true, "other"), base);
}

// A city, with or without a lamp of looks only hung under it.
uint64_t BuildWithLamp(bool lamp, bool cosmetic, zk::Vec3 lampPos = {5, 0, 5})
{
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    auto& root = scene.CreateObject("city");
    scene.CreateObject("building", &root.transform()).transform().SetLocalPosition({2, 0, 1});
    if (lamp) {
        auto& l = scene.CreateObject("lamp", &root.transform());
        l.transform().SetLocalPosition(lampPos);
        // The pool carries no mark of its own; it drops out of the hash because its parent is
        // marked.
        scene.CreateObject("pool", &l.transform());
        if (cosmetic)
            l.AddComponent<zk::Cosmetic>();
    }
    return zk::HashSceneState(scene);
}

TEST(StateHashTest, LooksOnlyObjectsLeaveTheHashAsItWas)
{
    const uint64_t bare = BuildWithLamp(false, false);
    EXPECT_EQ(BuildWithLamp(true, true), bare) << "a cosmetic subtree is neither walked nor counted";
    EXPECT_EQ(BuildWithLamp(true, true, {9, 1, 9}), bare) << "nor where it stands";
    EXPECT_NE(BuildWithLamp(true, false), bare) << "the same lamp unmarked is state";
}

} // namespace
