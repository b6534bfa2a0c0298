#include "UiTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// A burst in a popup is drawn by the UI, as squares around the rectangle's
// centre that rise first (world up is screen up), and not by the world renderer.
TEST(UiParticlesTest, ABurstIsDrawnOverTheUiAroundItsRectangle)
{
    Engine engine;
    GameObject& canvas = test::MakeCanvas();
    GameObject& holder = test::MakeRect(canvas, "Burst", Vec2(0.5f), Vec2(0.5f), Vec2(1.0f), Vec2(0.0f));
    ParticleSettings settings;
    settings.Burst = 12;
    settings.SpreadDegrees = 0.0f; // straight up
    settings.Gravity = Vec3(0.0f);
    settings.SpeedMin = settings.SpeedMax = 2.0f;
    auto& system = holder.AddComponent<ParticleSystem>(settings);
    auto& view = holder.AddComponent<UiParticles>();
    EXPECT_TRUE(system.DrawnByUi);
    EXPECT_FALSE(view.RaycastTarget) << "a burst never takes a press";

    auto build = [] {
        UiDrawList list;
        SceneManager::Active().Service<UiSystem>().BuildDrawList(list, Vec2(1920, 1080));
        return list;
    };
    EXPECT_TRUE(build().Vertices.empty()) << "nothing before Play";
    system.Play();
    engine.Ticks(15); // a quarter of a second: 0.5 m up, 30 canvas units
    UiDrawList list = build();
    ASSERT_EQ(list.Vertices.size(), 4u * 12u);
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    for (const UiVertex& v : list.Vertices) {
        top = std::min(top, v.Position.y);
        bottom = std::max(bottom, v.Position.y);
        left = std::min(left, v.Position.x);
        right = std::max(right, v.Position.x);
    }
    const float midX = 0.5f * (left + right), midY = 0.5f * (top + bottom);
    EXPECT_NEAR(midX, 960.0f, 1.0f) << "centred on the rectangle";
    EXPECT_NEAR(midY, 540.0f - 0.25f * 2.0f * view.UnitsPerMetre, 2.0f) << "risen above it";
}

} // namespace
} // namespace zk
