/*
 * Turns a named look into the corner radius, border and shadow of an image, and gives labels the
 * display font. Sizes scale with the shorter side within limits, so that small boxes keep visible
 * corners and large ones don't become pills.
 */
#include "scenes/UiLook.h"

#include "platform/ui/Font.h"

#include <algorithm>

namespace zarvok::ui {

namespace {

zk::Vec4 Mix(zk::Vec4 c, zk::Vec3 towards, float t, float alpha)
{
    return zk::Vec4(glm::mix(zk::Vec3(c), towards, t), alpha);
}

} // namespace

void Style(zk::Image& image, Look look, zk::Vec2 size)
{
    zk::BoxStyle box;
    const float side = std::min(size.x, size.y);
    // The border colours are worked out once from the present colour; an image recoloured later
    // keeps its old border until it is styled again.
    const zk::Vec4 c = image.Color;
    switch (look) {
    case Look::Flat:
        break;
    case Look::Card:
        // A side of 50 gives a radius of 11; from 100 upwards it stays at 22. Below 24 the border
        // is dropped, as it would fill too much of the box.
        box.Radius = std::clamp(side * 0.22f, 4.0f, 22.0f);
        box.BorderWidth = side >= 24.0f ? 3.0f : 0.0f;
        box.BorderColor = Mix(c, zk::Vec3(1.0f), 0.22f, c.a);
        break;
    case Look::Popup:
        box.Radius = 40.0f;
        box.BorderWidth = 5.0f;
        box.BorderColor = zk::Vec4(0.36f, 0.42f, 0.58f, 1.0f);
        box.ShadowSize = 36.0f;
        box.ShadowOffset = zk::Vec2(0.0f, 14.0f);
        box.ShadowColor = zk::Vec4(0.0f, 0.0f, 0.0f, 0.55f);
        break;
    case Look::Button:
        box.Radius = std::clamp(side * 0.3f, 6.0f, 30.0f);
        box.BorderWidth = side >= 40.0f ? 4.0f : 2.0f;
        box.BorderColor = Mix(c, zk::Vec3(0.0f), 0.4f, c.a);
        box.ShadowSize = 8.0f;
        box.ShadowOffset = zk::Vec2(0.0f, 7.0f);
        box.ShadowColor = zk::Vec4(0.0f, 0.0f, 0.0f, 0.45f);
        break;
    case Look::Bar:
        box.Radius = side * 0.5f;
        break;
    case Look::Dot:
        box.Radius = side * 0.5f;
        box.BorderWidth = std::max(2.0f, side * 0.1f);
        box.BorderColor = zk::Vec4(1.0f);
        box.ShadowSize = 3.0f;
        box.ShadowOffset = zk::Vec2(0.0f, 2.0f);
        box.ShadowColor = zk::Vec4(0.0f, 0.0f, 0.0f, 0.4f);
        break;
    }
    // The whole box is replaced, so nothing of an earlier look remains.
    image.Box = box;
}

void UseDisplayFont(zk::Label& label)
{
    label.SetFontSource(&zk::FontLibrary::Display);
    // A label that wraps keeps its font size, so word wrap has to be set before this call.
    if (!label.WordWrap())
        label.SetShrinkToFit(true);
}

} // namespace zarvok::ui
