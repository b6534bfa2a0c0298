/*
 * Checks how a camera turns world points into screen pixels and clip space without a window. The
 * first test goes through the static MainCamera view, which is published during a tick, so each
 * camera move needs a tick before it is read. The second calls the projection directly with values
 * that would break a plain formula.
 */
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MainCamera.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;

TEST(CameraTest, MainCameraIsPublishedHeadlessAndFollowsTheEngineAxes)
{
    Engine engine;
    Screen::Set({800, 600});
    Scene& s = SceneManager::Active();
    // Created first and placed far off, so choosing the first camera instead of the tagged one
    // would also spoil the projected points.
    GameObject& other = s.CreateObject("other");
    other.transform().SetPosition({100, 0, 0});
    other.AddComponent<Camera>();
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), cam.GetComponent<Camera>()) << "the tagged camera wins over the first one";
    engine.Tick();

    auto centre = MainCamera::WorldToScreen({0, 0, 10});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 400.0f, 0.01f);
    EXPECT_NEAR(centre->y, 300.0f, 0.01f);
    EXPECT_GT(MainCamera::WorldToScreen({2, 0, 10})->x, 400.0f) << "+X is to the right";
    EXPECT_LT(MainCamera::WorldToScreen({0, 2, 10})->y, 300.0f) << "+Y is up, screen y grows down";
    EXPECT_FALSE(MainCamera::WorldToScreen({0, 0, -10})) << "behind the camera";

    // The camera moves in the frame; the published view follows by the frame's end.
    cam.transform().SetPosition({0, 0, 20});
    engine.Tick();
    // The camera now stands at z = 20 facing +Z, so the point at z = 10 is behind it.
    EXPECT_FALSE(MainCamera::WorldToScreen({0, 0, 10}));
    // The size is set statically, so 800 by 600 is not left for later tests.
    Screen::Set({1280, 720});
}

TEST(CameraTest, ProjectionGuardsAgainstBadSettings)
{
    Engine engine;
    GameObject& o = SceneManager::Active().CreateObject("cam");
    Camera& c = o.AddComponent<Camera>();
    c.NearClip = 0.0f;
    c.FarClip = -1.0f;
    c.FieldOfView = 0.0f;
    // A zero near plane, negative far plane, zero angle and zero aspect would each risk a division
    // by zero or a degenerate matrix.
    Mat4 p = c.ProjectionMatrix(0.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_TRUE(std::isfinite(p[i][j]));
    c.Orthographic = true;
    c.OrthographicSize = 10.0f;
    // Half height 10 and aspect 2 give half width 20, so (20, 10) lies on the view's corner and
    // maps to (1, 1).
    Vec4 clip = c.ProjectionMatrix(2.0f) * c.ViewMatrix() * Vec4(20, 10, 5, 1);
    EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-4f) << "half width = size x aspect";
    EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-4f);
}

} // namespace
