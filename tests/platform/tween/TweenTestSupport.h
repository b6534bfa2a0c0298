#pragma once
// Shared helpers for the tween tests: a fresh engine and scene per test.

#include "platform/core/Engine.h"
#include "platform/core/Fadeable.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

namespace tweentest {

inline ::testing::AssertionResult Near(zk::Vec3 actual, zk::Vec3 expected, float eps = 1e-4f)
{
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), zk::Vec3(eps))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not within " << eps << " of "
                                         << glm::to_string(expected);
}

// A component with an opacity, as UI images and labels will have.
class FadeProbe : public zk::Component, public zk::IFadeable {
public:
    float Opacity() const override { return _opacity; }
    void SetOpacity(float opacity) override
    {
        _opacity = opacity;
        ++Writes;
    }
    int Writes = 0;

private:
    float _opacity = 1.0f;
};

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override { zk::Time::SetTimeScale(1.0f); }
    zk::Scene& scene() { return zk::SceneManager::Active(); }
    zk::Transform& Make(const char* name, zk::Vec3 position = zk::Vec3(0.0f))
    {
        zk::Transform& t = scene().CreateObject(name).transform();
        t.SetPosition(position);
        return t;
    }
    // Ticks until `done` holds; the number of ticks, or -1 after `limit`.
    template <class F>
    int TicksUntil(F done, int limit = 100000)
    {
        for (int i = 1; i <= limit; ++i) {
            engine.Tick();
            if (done())
                return i;
        }
        return -1;
    }

    zk::Engine engine;
};

} // namespace tweentest
