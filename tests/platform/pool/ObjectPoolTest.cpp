/*
 * Exercises a pool that hands out instances of registered templates and takes them back for reuse.
 * SetUp registers two templates but has the pool hold just one, with two instances made in
 * advance, so free counts start from a known 2. Counter tells creation from reuse: Awake should
 * run once per instance, OnEnable once per spawn. The delay tests count engine ticks of 1/60 s,
 * and the last ones destroy an instance or replace the scene behind the pool's back.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

namespace {

class Counter : public zk::Component {
public:
    int Enables = 0;
    int Awakes = 0;

protected:
    void Awake() override { ++Awakes; }
    void OnEnable() override { ++Enables; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    // Templates are registered through static calls, so they are cleared both here and in TearDown
    // to keep one test's names from reaching the next.
    void SetUp() override
    {
        zk::Resources::Clear();
        spark = &zk::Resources::RegisterTemplate("Effects/Spark", [](zk::GameObject& root) {
            root.AddComponent<Counter>();
        });
        other = &zk::Resources::RegisterTemplate("Other", [](zk::GameObject&) {});
        pool = &zk::SceneManager::Active().CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
        pool->Hold(*spark, 2);
    }
    void TearDown() override { zk::Resources::Clear(); }

    zk::Engine engine;
    const zk::Template* spark = nullptr;
    const zk::Template* other = nullptr;
    zk::ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, PrewarmedInstancesAreReusedAndPlaced)
{
    EXPECT_EQ(pool->FreeCount("Spark"), 2u);
    // A template registered under a path can be asked for by its last part or, as further down, by
    // the full path; both draw on the same instances.
    auto* a = pool->Spawn<Counter>("Spark", {1, 2, 3}, zk::IdentityQuat());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Awakes, 1);
    // Exactly 1 also shows that making the instance in advance did not count as an enable.
    EXPECT_EQ(a->Enables, 1);
    EXPECT_EQ(a->transform().Position(), zk::Vec3(1, 2, 3));
    EXPECT_EQ(a->gameObject().Name(), "Spark");
    EXPECT_EQ(pool->FreeCount("Spark"), 1u);
    EXPECT_TRUE(pool->Despawn(a->gameObject()));
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_FALSE(pool->Despawn(a->gameObject())) << "a second return is ignored";
    EXPECT_EQ(pool->FreeCount("Spark"), 2u);
    auto* again = pool->Spawn<Counter>("Effects/Spark", {0, 0, 0}, zk::IdentityQuat());
    EXPECT_EQ(again, a) << "the last returned instance comes back first";
    EXPECT_EQ(again->Awakes, 1);
    // Per-use setup belongs in OnEnable: on reuse it runs again, while Awake does not.
    EXPECT_EQ(again->Enables, 2);
}

TEST_F(ObjectPoolTest, TemplatesByReferenceAreKeptApart)
{
    zk::GameObject* s = pool->Spawn(*spark, {}, zk::IdentityQuat());
    // Spawning by reference makes the pool hold a template it was never told to hold, whereas
    // asking for the same one by name is refused, as the next test shows.
    zk::GameObject* o = pool->Spawn(*other, {}, zk::IdentityQuat());
    ASSERT_TRUE(s && o);
    pool->Despawn(*o);
    EXPECT_EQ(pool->FreeCount("Other"), 1u);
    EXPECT_EQ(pool->FreeCount("Spark"), 1u);
    EXPECT_EQ(pool->Spawn(*spark, {}, zk::IdentityQuat()) == o, false);
    EXPECT_TRUE(pool->Holds("Other"));
}

TEST_F(ObjectPoolTest, UnknownTemplateNameIsRefusedWithAMessage)
{
    zk::LogCapture log;
    EXPECT_EQ(pool->Spawn("Missing", {}, zk::IdentityQuat()), nullptr);
    EXPECT_TRUE(log.Contains("Missing"));
    EXPECT_TRUE(log.Contains("Pools"));
    EXPECT_EQ(pool->Spawn("Other", {}, zk::IdentityQuat()), nullptr) << "registered but not held by this pool";
}

TEST_F(ObjectPoolTest, DelayedReturnCountsScaledTimeAndIgnoresAStaleRequest)
{
    zk::GameObject* a = pool->Spawn("Spark", {}, zk::IdentityQuat());
    // Half a second is 30 ticks, so at tick 20 the request is still waiting.
    pool->Despawn(*a, 0.5f);
    engine.Ticks(20);
    // Returned and spawned again before the delay ran out: the old request must not take it back.
    pool->Despawn(*a);
    zk::GameObject* b = pool->Spawn("Spark", {}, zk::IdentityQuat());
    // Same object, second use: the pool has to tell uses apart, not just objects. The old request
    // would fall due within the next 30 ticks.
    ASSERT_EQ(a, b);
    engine.Ticks(30);
    EXPECT_TRUE(b->ActiveSelf());
    pool->Despawn(*b, 0.25f);
    zk::Time::SetTimeScale(0.0f);
    // A delay of 0.25 s is 15 ticks, and these 60 at scale zero add nothing to it. The 16 that
    // follow cover it with one to spare.
    engine.Ticks(60);
    EXPECT_TRUE(b->ActiveSelf());
    zk::Time::SetTimeScale(1.0f);
    engine.Ticks(16);
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(ObjectPoolTest, InstanceDestroyedElsewhereIsSkipped)
{
    zk::GameObject* a = pool->Spawn("Spark", {}, zk::IdentityQuat());
    pool->Despawn(*a);
    zk::Destroy(*a);
    engine.Tick();
    // The destroyed instance was the last one returned and so next in line; the second prewarmed
    // one can take its place.
    zk::GameObject* b = pool->Spawn("Spark", {}, zk::IdentityQuat());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(ObjectPoolTest, FoundByNameUntilItsSceneGoes)
{
    EXPECT_EQ(zk::ObjectPool::Find("Pools"), pool);
    EXPECT_EQ(zk::ObjectPool::Find("Pool_Sound"), nullptr);
    zk::SceneManager::Register("Next", [](zk::Scene&) {});
    zk::SceneManager::LoadScene("Next");
    // The scene change is complete after this tick. The fixture's pool pointer must not be used
    // from here on; only the lookup by name is.
    engine.Tick();
    EXPECT_EQ(zk::ObjectPool::Find("Pools"), nullptr);
}

} // namespace
