#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Probe : public zk::Component {
public:
    explicit Probe(std::string id) : _id(std::move(id)) {}
    std::function<void()> OnUpdate;

protected:
    void Awake() override { g_calls.push_back(_id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_id + ".OnEnable"); }
    void Start() override { g_calls.push_back(_id + ".Start"); }
    void Update() override
    {
        g_calls.push_back(_id + ".Update");
        if (OnUpdate)
            OnUpdate();
    }
    void LateUpdate() override { g_calls.push_back(_id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_id + ".OnDestroy"); }

private:
    std::string _id;
};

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
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    scene().Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    zk::Ref<zk::GameObject> ref(go);
    EXPECT_TRUE(ref);
    engine.Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

} // namespace
