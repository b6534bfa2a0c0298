#pragma once
// Small helpers for scene builders that lay out screens in code: rectangles,
// panels, labels, bars and buttons on the 1920x1080 reference canvas
// (x right, y down; anchors (0, 0) are the top-left corner).

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/text/Strings.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zarvok::ui {

using zk::Vec2;
using zk::Vec4;
using zk::Txt;

// What a label starts with: a key of the text table (Txt("menu.deploy")), or
// a text shown as it is (a number, an empty text filled in later).
struct Caption {
    Caption(std::string_view text) : Text(text) {}
    Caption(const char* text) : Text(text) {}
    Caption(const std::string& text) : Text(text) {}
    Caption(zk::TextKey key) : Text(key.Key), IsKey(true) {}
    std::string_view Text;
    bool IsKey = false;
};
void SetCaption(zk::Label& label, const Caption& caption);

zk::GameObject& Canvas(zk::Scene& scene, std::string name, int sortOrder);
zk::GameObject& Rect(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position);
zk::Image& Panel(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                 Vec4 colour);
zk::Label& Text(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                const Caption& text, float fontSize, Vec4 colour = Vec4(1.0f),
                zk::TextAlign align = zk::TextAlign::Center);
// A button with a plain background and a centred caption.
zk::Button& Button(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                   const Caption& caption, Vec4 colour);

// Clicking `button` calls `handler` on `owner` while the owner lives.
template <class T>
void OnClick(zk::Button& button, T& owner, std::type_identity_t<void (T::*)()> handler)
{
    button.OnClick.AddListener(owner, [self = zk::Ref<T>(&owner), handler] {
        if (T* o = self.Get())
            (o->*handler)();
    });
}

} // namespace zarvok::ui
