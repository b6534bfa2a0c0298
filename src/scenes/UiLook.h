#pragma once
// The game's interface style: rounded boxes with a border and a soft shadow,
// one look per kind of box, and the display font for titles and captions.
// UiBuild's panels and buttons take their look here, so every screen built
// with it looks alike.

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zarvok::ui {

enum class Look {
    Flat,   // a plain rectangle (full-screen fades and backgrounds)
    Card,   // a box inside a screen: a slot, a row, a small panel
    Popup,  // a screen's main panel: larger corners, a deep shadow
    Button, // a darker rim and a shadow below, as if it stood off the screen
    Bar,    // a progress bar or its frame: fully rounded ends
    Dot,    // a badge: a circle with a white ring
};

// Sets the box of `image` for `look`, its colours taken from its colour and
// its corners from its rectangle's size (canvas units).
void Style(zk::Image& image, Look look, zk::Vec2 size);

// Titles and captions: the display font, shrunk rather than overflowing.
void UseDisplayFont(zk::Label& label);
// From this size on a text counts as a title.
inline constexpr float DisplayFontFrom = 44.0f;

} // namespace zarvok::ui
