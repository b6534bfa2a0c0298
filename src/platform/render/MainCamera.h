#pragma once
// The view of the camera that draws the world, published by the renderer
// every frame so that screen-space UI can follow world points (name plates,
// health bars, markers). Headless runs publish it too, from the same camera.

#include "platform/core/Math.h"

#include <optional>

namespace zk {

class MainCamera {
public:
    // `viewProjection` maps world to clip space; `screen` is the window size in pixels.
    static void Publish(const Mat4& viewProjection, Vec2 screen);
    // Window pixels (origin top-left, y down); nullopt behind the camera.
    static std::optional<Vec2> WorldToScreen(Vec3 world);
    static Vec2 ScreenSize();
    static const Mat4& ViewProjection();
};

} // namespace zk
