#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zk {
namespace {

std::vector<std::string> g_calls;

class Late final : public SceneService {
public:
    explicit Late(Scene&) {}
    int Order() const override { return 5; }
    void PreUpdate() override { g_calls.push_back("late pre"); }
    void PostUpdate() override { g_calls.push_back("late post"); }
};

// Makes more services from its own hooks, as a contact handler that starts a tween does.
class Maker final : public SceneService {
public:
    explicit Maker(Scene& s) : _scene(&s) {}
    int Order() const override { return 0; }
    void PreUpdate() override
    {
        g_calls.push_back("maker pre");
        Late& late = _scene->Service<Late>();
        // Found again at once, while still waiting to join the walk.
        EXPECT_EQ(&_scene->Service<Late>(), &late);
        EXPECT_EQ(_scene->FindService<Late>(), &late);
    }

private:
    Scene* _scene;
};

class Early final : public SceneService {
public:
    explicit Early(Scene&) {}
    int Order() const override { return -5; }
    void PreUpdate() override { g_calls.push_back("early pre"); }
};

TEST(SceneServiceTest, AServiceMadeDuringAPhaseJoinsAfterItInOrder)
{
    Engine engine;
    g_calls.clear();
    Scene& scene = SceneManager::Active();
    scene.Service<Early>();
    scene.Service<Maker>();
    engine.Tick();
    // The new service skips the phase that made it and runs from the next one on.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early pre", "maker pre", "late post"}));
    g_calls.clear();
    engine.Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early pre", "maker pre", "late pre", "late post"}));
}

} // namespace
} // namespace zk
