#pragma once
// Small helpers for scene builders that lay out screens in code: rectangles,
// panels, labels, bars and buttons on the 1920x1080 reference canvas
// (x right, y down; anchors (0, 0) are the top-left corner).

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace zarvok::ui {

using zk::Vec2;
using zk::Vec4;

zk::GameObject& Canvas(zk::Scene& scene, std::string name, int sortOrder);
zk::GameObject& Rect(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position);
zk::Image& Panel(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                 Vec4 colour);
zk::Label& Text(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                std::string_view text, float fontSize, Vec4 colour = Vec4(1.0f),
                zk::TextAlign align = zk::TextAlign::Center);
// A button with a plain background and a centred caption.
zk::Button& Button(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                   std::string_view caption, Vec4 colour);

} // namespace zarvok::ui
