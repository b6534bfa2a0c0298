/*
 * Exercises the spawn and despawn helpers against two real pools, and the template loader against
 * freshly registered templates. The fixture fills both pools before each test, and tests that
 * involve a delay then step the engine to let it pass. A component that counts how often it is
 * disabled shows whether an object was handed back once or twice.
 */
#include "common/PoolUtils.h"
#include "common/TemplateUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

// Each disable adds one, so an object that is returned twice while active in between would show 2.
class Marker : public zk::Component {
public:
    int Returns = 0;

protected:
    void OnDisable() override { ++Returns; }
};

class PoolUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zk::Resources::Clear();
        auto& t = zk::Resources::RegisterTemplate("HudText", [](zk::GameObject& r) { r.AddComponent<Marker>(); });
        auto& s = zk::Resources::RegisterTemplate("sound_pool", [](zk::GameObject&) {});
        auto& scene = zk::SceneManager::Active();
        scene.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools").Hold(t);
        scene.CreateObject("Pool_Sound").AddComponent<zk::ObjectPool>("Pool_Sound").Hold(s);
        // The list is shared by every caller of PoolUtils, so entries from another test would
        // otherwise be returned by this one's ClearTemp.
        PoolUtils::PoolSpawnTempList().clear();
    }
    void TearDown() override
    {
        PoolUtils::PoolSpawnTempList().clear();
        zk::Resources::Clear();
    }
    zk::Engine engine;
};

TEST_F(PoolUtilsTest, ReturningTwiceHandsTheObjectBackOnce)
{
    auto* m = PoolUtils::Spawn<Marker>("HudText", {0, 1, 0}, zk::IdentityQuat());
    ASSERT_NE(m, nullptr);
    PoolUtils::Despawn(m->gameObject());
    PoolUtils::Despawn(m->gameObject());
    // A delayed return must also do nothing for an object that is already back. The ten ticks let
    // its 0.1 s run out before the count is read.
    PoolUtils::Despawn(m->gameObject(), 0.1f);
    engine.Ticks(10);
    EXPECT_EQ(m->Returns, 1);
    EXPECT_EQ(zk::ObjectPool::Find("Pools")->FreeCount("HudText"), 1u);
}

TEST_F(PoolUtilsTest, SoundPlayersComeFromTheSoundPool)
{
    zk::GameObject* s = PoolUtils::SpawnSound("sound_pool", {}, zk::IdentityQuat());
    ASSERT_NE(s, nullptr);
    // Plain Spawn draws from the pool called Pools, which holds only HudText, so the sound
    // template gives null there even though SpawnSound has just found it in Pool_Sound.
    EXPECT_EQ(PoolUtils::Spawn("sound_pool", {}, zk::IdentityQuat()), nullptr);
    PoolUtils::DespawnSound(*s);
    EXPECT_EQ(zk::ObjectPool::Find("Pool_Sound")->FreeCount("sound_pool"), 1u);
}

TEST_F(PoolUtilsTest, ClearTempReturnsActiveObjectsInOrderAndEmptiesTheList)
{
    PoolUtils::ClearTemp(); // empty: nothing happens
    auto* a = PoolUtils::Spawn<Marker>("HudText", {}, zk::IdentityQuat());
    auto* b = PoolUtils::Spawn<Marker>("HudText", {}, zk::IdentityQuat());
    PoolUtils::AddTemp(a->gameObject());
    PoolUtils::AddTemp(b->gameObject());
    PoolUtils::Despawn(b->gameObject()); // already back: ClearTemp must not hand it over again
    PoolUtils::ClearTemp();
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_EQ(a->Returns, 1);
    // The one return of b is its own Despawn; the one return of a comes from ClearTemp.
    EXPECT_EQ(b->Returns, 1);
    EXPECT_TRUE(PoolUtils::PoolSpawnTempList().empty());
}

TEST_F(PoolUtilsTest, MissingPoolGivesAClearMessage)
{
    zk::LogCapture log;
    EXPECT_EQ(PoolUtils::SpawnByKey("Nowhere", "HudText", {}, zk::IdentityQuat()), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(PoolUtilsTest, SpawnInstantiateLivesForItsDuration)
{
    const zk::Template* t = zk::Resources::FindTemplate("HudText");
    // A Ref turns false once its object is destroyed, so it can still be tested after the ticks,
    // where a raw pointer could not.
    zk::Ref<zk::GameObject> forever(PoolUtils::SpawnInstantiate(*t, {}, zk::IdentityQuat()));
    // A negative duration is treated like a missing one: the object stays.
    zk::Ref<zk::GameObject> negative(PoolUtils::SpawnInstantiate(*t, {}, zk::IdentityQuat(), -1.0f));
    zk::Ref<zk::GameObject> brief(PoolUtils::SpawnInstantiate(*t, {}, zk::IdentityQuat(), 0.5f));
    // These ticks must cover the 0.5 s life of the brief one, so a tick has to last at least 0.5 /
    // 31, about 0.016 s.
    engine.Ticks(31);
    EXPECT_TRUE(forever);
    EXPECT_TRUE(negative);
    EXPECT_FALSE(brief);
    EXPECT_EQ(forever->GetComponent<zk::PooledInstance>(), nullptr) << "not pooled";
}

TEST_F(PoolUtilsTest, LoadTemplateNamesAfterLastSegmentAndPlaces)
{
    zk::Resources::RegisterTemplate("Level_7", [](zk::GameObject&) {});
    zk::Resources::RegisterTemplate("UI/Markers/wp_text", [](zk::GameObject&) {});
    auto& parent = zk::SceneManager::Active().CreateObject("slot");
    zk::GameObject* level = TemplateUtils::LoadTemplate("Level_7", true, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Level_7");
    // The name is what follows the last slash, so UI/Markers/wp_text becomes wp_text. The false
    // leaves the object inactive, 2 is its scale and the vector its position.
    zk::GameObject* label = TemplateUtils::LoadTemplate("UI/Markers/wp_text", false, &parent.transform(), 2.0f,
                                                        {3, 0, 4});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), "wp_text");
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(label->transform().Parent(), &parent.transform());
    EXPECT_EQ(label->transform().LocalScale(), zk::Vec3(2.0f));
    EXPECT_EQ(label->transform().Position(), zk::Vec3(3, 0, 4));
    // The count is taken before the failing load, to show that an unknown template leaves no
    // half-made object in the scene.
    size_t before = zk::SceneManager::Active().ObjectCount();
    zk::LogCapture log;
    EXPECT_EQ(TemplateUtils::LoadTemplate("Level_61", true, nullptr), nullptr);
    EXPECT_EQ(zk::SceneManager::Active().ObjectCount(), before);
}

} // namespace
} // namespace zarvok
