/*
 * Holds the last published view-projection and screen size, which later projections read.
 */
#include "platform/render/MainCamera.h"

namespace zk {
namespace {
Mat4 g_viewProjection{1.0f};
Vec2 g_screen{1920.0f, 1080.0f};
} // namespace

void MainCamera::Publish(const Mat4& viewProjection, Vec2 screen)
{
    g_viewProjection = viewProjection;
    g_screen = screen;
}

std::optional<Vec2> MainCamera::WorldToScreen(Vec3 world)
{
    Vec4 clip = g_viewProjection * Vec4(world, 1.0f);
    // The division below needs w positive and clear of zero.
    if (clip.w <= 1e-6f)
        return std::nullopt;
    Vec3 ndc = Vec3(clip) / clip.w;
    // NDC y points up, so NDC (0, 0.5) on 1920x1080 becomes pixel (960, 270).
    return Vec2((ndc.x * 0.5f + 0.5f) * g_screen.x, (1.0f - (ndc.y * 0.5f + 0.5f)) * g_screen.y);
}

Vec2 MainCamera::ScreenSize() { return g_screen; }
const Mat4& MainCamera::ViewProjection() { return g_viewProjection; }

} // namespace zk
