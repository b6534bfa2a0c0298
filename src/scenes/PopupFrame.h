#pragma once
// The frame every popup screen is laid out in: a full-screen root that holds
// the screen's components, a dimming fade that also keeps presses off what
// lies below, and the main panel "PanelMain"; both start hidden. The panel
// grows in a little in real time, so it comes into view at any time scale.

#include "framework/ButtonUI.h"
#include "framework/PopupBase.h"
#include "scenes/UiBuild.h"

namespace zarvok::ui {

struct Frame {
    zk::GameObject* Root = nullptr;
    zk::GameObject* Panel = nullptr;
    PopupBase* Popup = nullptr;
};

inline const Vec4 FadeColour(0.0f, 0.0f, 0.0f, 0.65f);
inline const Vec4 PanelColour(0.07f, 0.09f, 0.15f, 0.96f);
inline const Vec4 AccentColour(1.0f, 0.78f, 0.2f, 1.0f);
inline const Vec4 GoColour(0.2f, 0.7f, 0.3f, 1.0f);
inline const Vec4 PlainColour(0.25f, 0.3f, 0.42f, 1.0f);
inline const Vec4 AdColour(0.85f, 0.45f, 0.1f, 1.0f);
inline const Vec4 WarnColour(1.0f, 0.35f, 0.3f, 1.0f);

Frame MakeFrame(zk::GameObject& canvas, const char* name, Vec2 size);

// A button centred at `position` in its parent, with press feedback, that
// calls `handler` on `owner`.
template <class T>
zk::Button& PressButton(zk::GameObject& parent, const char* name, Vec2 position, Vec2 size, const Caption& caption,
                        Vec4 colour, T& owner, std::type_identity_t<void (T::*)()> handler)
{
    zk::Button& button = Button(parent, name, Vec2(0.5f), Vec2(0.5f), size, position, caption, colour);
    button.gameObject().AddComponent<ButtonUI>();
    OnClick(button, owner, handler);
    return button;
}

// The caption label of a button made by Button().
zk::Label& CaptionOf(zk::Button& button);

// A close button "ButtonClose" in the panel's top-right corner.
template <class T>
zk::Button& CloseButton(zk::GameObject& panel, T& owner, std::type_identity_t<void (T::*)()> handler)
{
    zk::Button& close = Button(panel, "ButtonClose", Vec2(1, 0), Vec2(1, 0), Vec2(80, 80), Vec2(-16, 16), "X",
                               Vec4(0.55f, 0.2f, 0.2f, 1));
    close.gameObject().AddComponent<ButtonUI>();
    close.Cancel = true; // Escape, or a controller's B
    OnClick(close, owner, handler);
    return close;
}

} // namespace zarvok::ui
