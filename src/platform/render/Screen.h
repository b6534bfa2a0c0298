#pragma once
// Size of the surface the game draws on, in pixels. The windowed front end
// keeps it up to date (drawable pixels, so high-DPI screens count every
// pixel); headless runs set the size they pretend to have.
//
// The safe area is the part of the surface no notch, rounded corner or
// gesture bar covers. A platform that knows its cut-outs sets the insets;
// otherwise a screen wider than 2:1 (the shape of phones with a notch, held
// in landscape) keeps a strip of NotchShare of its width free at each short
// end, since the notch may sit at either one.

#include "platform/core/Math.h"

#include <optional>

namespace zk {

// Pixels kept free at each side of the surface.
struct SafeInsets {
    float Left = 0.0f, Top = 0.0f, Right = 0.0f, Bottom = 0.0f;
    bool operator==(const SafeInsets&) const = default;
};

class Screen {
public:
    static constexpr float NotchShare = 0.055f;

    static Vec2 Size() { return _size; }
    static int Width() { return static_cast<int>(_size.x); }
    static int Height() { return static_cast<int>(_size.y); }
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    static float DpiScale() { return _dpiScale; }
    static float Aspect() { return _size.y > 0.0f ? _size.x / _size.y : 1.0f; }
    // Front ends only. Sizes below one pixel are raised to one.
    static void Set(Vec2 pixels, float dpiScale = 1.0f);

    // The insets for a surface of `pixels`: the ones set, else the notch strips of a wide screen.
    static SafeInsets SafeArea(Vec2 pixels);
    static SafeInsets SafeArea() { return SafeArea(_size); }
    // Platforms and the command line; nullopt goes back to the rule above.
    // Negative insets are taken as 0.
    static void SetSafeArea(std::optional<SafeInsets> insets);

private:
    static inline Vec2 _size{1280.0f, 720.0f};
    static inline float _dpiScale = 1.0f;
    static inline std::optional<SafeInsets> _safe;
};

} // namespace zk
