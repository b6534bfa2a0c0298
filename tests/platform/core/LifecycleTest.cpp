/*
 * Pins down the order in which the engine calls component hooks, using a component that writes
 * each call to a shared list. The tests change the scene, run a known number of ticks and compare
 * the whole list, so an extra or missing call fails as surely as a wrong order. Many clear the
 * list halfway to leave out calls already checked or beside the point. Destruction and LoadScene
 * take effect at the end of a tick, so their results are looked at after one.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One list for all probes, so the order between different objects shows as well. It outlives a
// test and is therefore cleared in SetUp.
std::vector<std::string> g_calls;

class Probe : public zk::Component {
public:
    explicit Probe(std::string id) : _id(std::move(id)) {}
    std::function<void()> OnUpdate;
    int Tuning = 0;
    // Stays -1 until Awake has run, which keeps "not awake yet" apart from "saw the default 0".
    int TuningSeenInAwake = -1;

protected:
    void Awake() override
    {
        TuningSeenInAwake = Tuning;
        g_calls.push_back(_id + ".Awake");
    }
    void OnEnable() override { g_calls.push_back(_id + ".OnEnable"); }
    void Start() override { g_calls.push_back(_id + ".Start"); }
    void Update() override
    {
        g_calls.push_back(_id + ".Update");
        // Runs inside the engine's walk over the components, which lets a test create or destroy
        // objects in the middle of a frame.
        if (OnUpdate)
            OnUpdate();
    }
    void LateUpdate() override { g_calls.push_back(_id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_id + ".OnDestroy"); }

private:
    std::string _id;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    zk::Engine engine;
    zk::Scene& scene() { return zk::SceneManager::Active(); }
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder)
{
    auto& go = scene().CreateObject("a");
    go.AddComponent<Probe>("a");
    // Awake and OnEnable run within AddComponent itself; Start waits for the first tick.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(g_calls, (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    scene().Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    // Taken after Destroy and still valid, because the object lives on until the end of the frame.
    zk::Ref<zk::GameObject> ref(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(scene().Find("a"), nullptr) << "finds skip an object that is being destroyed";
    // The doomed object gets a full last frame, Update and LateUpdate, before OnDisable and
    // OnDestroy.
    engine.Tick();
    EXPECT_EQ(g_calls, (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectAwakesButDoesNotEnableOrStart)
{
    auto& go = scene().CreateObject("a");
    // Must precede AddComponent, which would otherwise call OnEnable at once.
    go.SetActive(false);
    go.AddComponent<Probe>("a");
    engine.Tick();
    EXPECT_EQ(g_calls, (Calls{"a.Awake"}));
    g_calls.clear();
    go.SetActive(true);
    engine.Tick();
    // Off and on between two ticks gives OnDisable and OnEnable right away, with no second Start
    // in the next tick.
    go.SetActive(false);
    go.SetActive(true);
    engine.Tick();
    EXPECT_EQ(g_calls, (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
                              "a.Update", "a.LateUpdate"}))
        << "Start runs once only";
}

TEST_F(LifecycleTest, ParentActivationCascadesToChildren)
{
    auto& parent = scene().CreateObject("p");
    auto& child = scene().CreateObject("c", &parent.transform());
    child.AddComponent<Probe>("c");
    g_calls.clear();
    // The child keeps its own active flag; just its effective state follows the parent, so it
    // comes back by itself when the parent does.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersAwakeUntilTuningIsSet)
{
    Probe* p = nullptr;
    {
        // Awake and OnEnable are held back until this scope closes, which leaves time to set
        // fields after AddComponent.
        zk::ConstructionScope scope;
        p = &scene().CreateObject("a").AddComponent<Probe>("a");
        p->Tuning = 7;
        EXPECT_TRUE(g_calls.empty());
    }
    // Awake saw 7, not the default 0, so it ran after the assignment.
    EXPECT_EQ(p->TuningSeenInAwake, 7);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsAddedDuringUpdateStartNextFrame)
{
    auto& go = scene().CreateObject("a");
    auto& a = go.AddComponent<Probe>("a");
    bool spawned = false;
    a.OnUpdate = [&] {
        // Update runs each frame; without the flag the second tick would spawn another object.
        if (!spawned) {
            spawned = true;
            scene().CreateObject("b").AddComponent<Probe>("b");
        }
    };
    engine.Tick();
    g_calls.clear();
    engine.Tick();
    // The newcomer's Start comes ahead of the frame's first Update, even that of the older object.
    EXPECT_EQ(g_calls, (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringWalkIsSafeAndChildrenGoToo)
{
    auto& parent = scene().CreateObject("p");
    auto& pp = parent.AddComponent<Probe>("p");
    auto& child = scene().CreateObject("c", &parent.transform());
    child.AddComponent<Probe>("c");
    auto& killer = scene().CreateObject("k").AddComponent<Probe>("k");
    // The parent is destroyed by another object's Update, while the engine is still walking the
    // components.
    killer.OnUpdate = [&] { scene().Destroy(parent); };
    zk::Ref<zk::GameObject> childRef(child);
    zk::Ref<Probe> probeRef(pp);
    engine.Tick();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    // What is left is the killer's own object: the child went with its parent, though Destroy was
    // given the parent alone.
    EXPECT_EQ(scene().Roots().size(), 1u);
    EXPECT_EQ(scene().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject)
{
    auto& go = scene().CreateObject("a");
    auto& p = go.AddComponent<Probe>("a");
    engine.Tick();
    g_calls.clear();
    // Takes the component, not its object, so `go` stays usable and ends up with no components.
    zk::Destroy(p);
    engine.Tick();
    EXPECT_EQ(g_calls, (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go.Components().empty());
}

TEST_F(LifecycleTest, TimedDestroyCountsScaledTime)
{
    auto& go = scene().CreateObject("a");
    zk::Ref<zk::GameObject> ref(go);
    scene().Destroy(go, 0.5f);
    // 29 ticks are 0.483 s, one tick short of the 0.5 s delay.
    engine.Ticks(29);
    EXPECT_TRUE(ref);
    // At scale 0 these 100 ticks add nothing to the countdown. In real time they would be well
    // over a second and the object would be gone.
    zk::Time::SetTimeScale(0.0f);
    engine.Ticks(100);
    EXPECT_TRUE(ref);
    // One more tick at normal speed is the thirtieth that counts, 30 / 60 = 0.5 s. The scale is
    // shared by the process, so this also puts it back for later tests.
    zk::Time::SetTimeScale(1.0f);
    engine.Ticks(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindsSeeActiveObjectsOnly)
{
    auto& a = scene().CreateObject("x");
    a.AddComponent<Probe>("a");
    // The inactive object was created first and has the same name, so a search that ignored the
    // active state could return it instead.
    a.SetActive(false);
    auto& b = scene().CreateObject("x");
    b.AddComponent<Probe>("b");
    EXPECT_EQ(scene().Find("x"), &b);
    EXPECT_EQ(scene().FindObjectOfType<Probe>(), b.GetComponent<Probe>());
    b.SetActive(false);
    EXPECT_EQ(scene().Find("x"), nullptr);
    EXPECT_EQ(scene().FindObjectOfType<Probe>(), nullptr);
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndUnknownNamesRefused)
{
    int builds = 0;
    // Registering just stores the builder; it runs when the scene is loaded, and `builds` counts
    // those runs.
    zk::SceneManager::Register("One", [&](zk::Scene& s) {
        ++builds;
        s.CreateObject("one").AddComponent<Probe>("one");
    });
    zk::SceneManager::Register("Two", [&](zk::Scene& s) { s.CreateObject("two"); });
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow("One"));
    EXPECT_EQ(zk::SceneManager::ActiveName(), "One");
    zk::Ref<zk::GameObject> one(zk::FindObject("one"));
    ASSERT_TRUE(one);

    zk::LogCapture log;
    // An unknown name is refused at the call itself, with a log line, and not at the end of the
    // frame.
    EXPECT_FALSE(zk::SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains("Nowhere"));

    g_calls.clear();
    ASSERT_TRUE(zk::SceneManager::LoadScene("Two"));
    EXPECT_EQ(zk::SceneManager::ActiveName(), "One") << "a load takes effect at the end of the frame";
    engine.Tick();
    EXPECT_EQ(zk::SceneManager::ActiveName(), "Two");
    EXPECT_FALSE(one);
    // The old scene plays out its frame in full, first Start included, before its objects are
    // disabled and destroyed.
    EXPECT_EQ(g_calls, (Calls{"one.Start", "one.Update", "one.LateUpdate", "one.OnDisable", "one.OnDestroy"}));
    EXPECT_NE(zk::FindObject("two"), nullptr);
    EXPECT_EQ(builds, 1);
}

TEST_F(LifecycleTest, DontDestroyOnLoadKeepsObjectRunning)
{
    zk::SceneManager::Register("A", [](zk::Scene&) {});
    zk::SceneManager::Register("B", [](zk::Scene&) {});
    zk::SceneManager::LoadSceneNow("A");
    auto& keeper = zk::SceneManager::Active().CreateObject("keeper");
    keeper.AddComponent<Probe>("k");
    // Takes the object out of the fate of scene A, whose other objects would go when B is loaded.
    zk::SceneManager::DontDestroyOnLoad(keeper);
    zk::Ref<zk::GameObject> ref(keeper);
    zk::SceneManager::LoadScene("B");
    // Carries out the switch to B. The list is cleared after it, so the next tick shows whether
    // the keeper simply goes on.
    engine.Tick();
    g_calls.clear();
    engine.Tick();
    EXPECT_TRUE(ref);
    // No second Awake or Start: the same component carries on in the new scene.
    EXPECT_EQ(g_calls, (Calls{"k.Update", "k.LateUpdate"}));
    EXPECT_EQ(zk::FindObject("keeper"), ref.Get());
}

} // namespace
