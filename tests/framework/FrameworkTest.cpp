/*
 * Checks the base pieces that scene components build on. SingletonGame finds an active instance in
 * the current scene or creates one, MonoBase records its starting transform so that it can be
 * restored, and RoutineUtils::Run calls a function once after a delay. The tests build small
 * scenes by hand and advance the engine by ticks where time or a scene change matters.
 */
#include "framework/MonoBase.h"
#include "framework/RoutineUtils.h"
#include "framework/SingletonGame.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

// The class passes itself as the template argument; its name appears in the object that Instance
// creates.
class Manager : public SingletonGame<Manager> {};

class FrameworkTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::Scene& scene() { return zk::SceneManager::Active(); }
};

TEST_F(FrameworkTest, InstanceCreatesExactlyOneNamedObject)
{
    // Counted relative to the start, so objects already in the scene do not matter.
    size_t before = scene().ObjectCount();
    Manager& a = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), &a);
    EXPECT_EQ(scene().ObjectCount(), before + 1);
    EXPECT_EQ(a.gameObject().Name(), "(singleton) Manager");
}

// The hidden object was created first but is skipped; of the two active ones the earlier wins, and
// asking again gives the same answer.
TEST_F(FrameworkTest, InstanceIgnoresInactiveAndKeepsTheFirstFound)
{
    auto& hidden = scene().CreateObject("hidden");
    hidden.AddComponent<Manager>();
    hidden.SetActive(false);
    auto& first = scene().CreateObject("first").AddComponent<Manager>();
    scene().CreateObject("second").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(&Manager::Instance(), &first);
}

TEST_F(FrameworkTest, InstanceCreatedWhenTheOnlyOneIsInactive)
{
    auto& hidden = scene().CreateObject("hidden");
    auto& m = hidden.AddComponent<Manager>();
    hidden.SetActive(false);
    // An inactive instance does not count as found, so a second one is made beside it.
    EXPECT_NE(&Manager::Instance(), &m);
}

TEST_F(FrameworkTest, AfterASceneChangeTheNewScenesInstanceIsReturned)
{
    zk::SceneManager::Register("A", [](zk::Scene& s) { s.CreateObject("m").AddComponent<Manager>(); });
    zk::SceneManager::Register("B", [](zk::Scene& s) { s.CreateObject("m").AddComponent<Manager>(); });
    zk::SceneManager::LoadSceneNow("A");
    // A handle, not an address: the new instance may reuse the old one's memory.
    zk::Ref<Manager> a = &Manager::Instance();
    // This change is given a tick to complete, unlike LoadSceneNow above.
    zk::SceneManager::LoadScene("B");
    engine.Tick();
    EXPECT_FALSE(a) << "the first scene's instance went with its scene";
    Manager* b = &Manager::Instance();
    EXPECT_EQ(&b->gameObject().scene(), &zk::SceneManager::Active());
}

TEST_F(FrameworkTest, MonoBaseRemembersWhereItBegan)
{
    auto& parent = scene().CreateObject("p");
    parent.transform().SetPosition({10, 0, 0});
    auto& o = scene().CreateObject("o", &parent.transform());
    o.transform().SetLocalPosition({1, 2, 3});
    o.transform().SetLocalScale({2, 2, 2});
    auto& m = o.AddComponent<MonoBase>();
    EXPECT_EQ(m.trans, &o.transform());
    // This is the world position: the parent's 10 plus the local 1 gives x = 11.
    EXPECT_EQ(m.BeginPosition, zk::Vec3(11, 2, 3));
    o.transform().SetLocalPosition({0, 0, 0});
    o.transform().SetLocalScale({1, 1, 1});
    m.ResetLocalPositionToBegin();
    EXPECT_EQ(o.transform().LocalPosition(), zk::Vec3(1, 2, 3));
    // Moving the parent separates the two resets: the local position (1, 2, 3) would now put the
    // object at x = 1, so getting 11 back proves that the world position is restored.
    parent.transform().SetPosition({0, 0, 0});
    m.ResetPositionToBegin();
    EXPECT_EQ(o.transform().Position(), zk::Vec3(11, 2, 3));
    m.ResetScale();
    EXPECT_EQ(o.transform().LocalScale(), zk::Vec3(2, 2, 2));
    m.SetActive(false);
    EXPECT_FALSE(o.ActiveSelf());
}

TEST_F(FrameworkTest, RoutineUtilsRunCallsOnceAfterItsTime)
{
    auto& host = scene().CreateObject("host").AddComponent<MonoBase>();
    int calls = 0, index = -1;
    host.StartRoutine(RoutineUtils::Run(0.5f, [&] { ++calls; }));
    host.StartRoutine(RoutineUtils::Run(0.5f, 4, [&](int i) { index = i; }));
    // Calling an empty std::function throws, so the routine has to skip it when its time is up.
    host.StartRoutine(RoutineUtils::Run(0.1f, std::function<void()>{}));
    // At 60 ticks a second, 29 ticks are about 0.483 s and 31 about 0.517 s, so neither check
    // depends on rounding at exactly 0.5 s.
    engine.Ticks(29);
    EXPECT_EQ(calls, 0);
    engine.Ticks(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(index, 4);
    engine.Ticks(60);
    EXPECT_EQ(calls, 1);
    // The three routines, including the one with the empty function, have ended and been removed.
    EXPECT_EQ(scene().Routines().Count(), 0u);
}

} // namespace
} // namespace zarvok
