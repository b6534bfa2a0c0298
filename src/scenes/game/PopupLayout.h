#pragma once
// What the game scene's popup screens share in their layout: the colours,
// the frame (a dimming fade and the main panel, with its show animation),
// buttons bound to a screen's handler, and picture cards.

#include "framework/ButtonUI.h"
#include "scenes/UiBuild.h"

#include <cstdint>
#include <string>
#include <string_view>
#include "platform/text/Strings.h"

namespace zarvok::popup_layout {

using zk::Vec2;
using zk::Vec4;

inline const Vec4 kFade(0.0f, 0.0f, 0.0f, 0.65f);
inline const Vec4 kPanel(0.07f, 0.09f, 0.15f, 0.96f);
inline const Vec4 kAccent(1.0f, 0.78f, 0.2f, 1.0f);
inline const Vec4 kGo(0.2f, 0.7f, 0.3f, 1.0f);
inline const Vec4 kPlain(0.25f, 0.3f, 0.42f, 1.0f);
inline const Vec4 kAd(0.85f, 0.45f, 0.1f, 1.0f);
inline const Vec2 kCentre(0.5f);
inline const Vec2 kButton(230, 90);

// A colour per picture, so that each objective and each zarvok looks its own.
Vec4 PictureColour(int index);

struct Frame {
    zk::GameObject* Root = nullptr;
    zk::GameObject* Fade = nullptr; // drawn before the panel: what goes under it, goes here
    zk::GameObject* Panel = nullptr;
};

// A full-screen root holding the screen's components, a dimming fade that
// also keeps presses off the interface below, and the main panel; both start
// hidden. The panel grows in a little in real time, so that it comes into view
// at any time scale.
Frame MakeFrame(zk::GameObject& canvas, const char* name, Vec2 size);

template <class T>
zk::Button& AddButton(zk::GameObject& parent, const char* name, Vec2 position, const ui::Caption& caption, Vec4 colour,
                      T& owner, void (T::*handler)())
{
    zk::Button& button = ui::Button(parent, name, kCentre, kCentre, kButton, position, caption, colour);
    button.gameObject().AddComponent<ButtonUI>();
    ui::OnClick(button, owner, handler);
    return button;
}

zk::Label& Caption(zk::Button& button);

// A picture: a coloured card with its name on it, hidden.
zk::GameObject& Picture(zk::GameObject& parent, const std::string& name, zk::TextKey text, int colour,
                        Vec2 size, Vec2 position);

} // namespace zarvok::popup_layout
