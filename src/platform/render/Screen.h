#pragma once
// Size of the surface the game draws on, in pixels. The windowed front end
// keeps it up to date (drawable pixels, so high-DPI screens count every
// pixel); headless runs set the size they pretend to have.

#include "platform/core/Math.h"

namespace zk {

class Screen {
public:
    static Vec2 Size() { return _size; }
    static int Width() { return static_cast<int>(_size.x); }
    static int Height() { return static_cast<int>(_size.y); }
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    static float DpiScale() { return _dpiScale; }
    static float Aspect() { return _size.y > 0.0f ? _size.x / _size.y : 1.0f; }
    // Front ends only. Sizes below one pixel are raised to one.
    static void Set(Vec2 pixels, float dpiScale = 1.0f);

private:
    static inline Vec2 _size{1280.0f, 720.0f};
    static inline float _dpiScale = 1.0f;
};

} // namespace zk
