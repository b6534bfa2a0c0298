#pragma once
// The interface's icons: glyphs of the icon font (FontLibrary::Icons), named
// for what they show, drawn as labels so they batch with the text around them.

#include "scenes/UiBuild.h"

#include <span>
#include <string>

namespace zarvok::ui {

enum class Icon {
    Meat, Lock, Pause, Sound, SoundOff, Music, MusicOff, Settings, Quests, Gift, Lab, Vibrate,
    Close, Trophy, Star, Play, Citizens, City, Plane, Car, LevelUp, Previous, Next, Video, Crown,
    Timer, Target, Blood, Share, Speed, Power, Out,
};

struct IconInfo {
    Icon Id;
    const char* Name;    // the icon font's own name for it
    char32_t CodePoint;  // in the icon font
};

// Every icon, in the order of the enum.
std::span<const IconInfo> AllIcons();
const IconInfo& InfoOf(Icon icon);
// The icon's glyph as UTF-8, for a label in the icon font.
std::string IconText(Icon icon);

// A label showing `icon` in a `size`-unit square, centred.
zk::Label& IconLabel(zk::GameObject& parent, std::string name, Icon icon, Vec2 anchor, Vec2 pivot, float size,
                     Vec2 position, Vec4 colour = Vec4(1.0f));

// The caption of a button made by Button() shows `icon` instead (a glyph stood there).
void IconCaption(zk::Button& button, Icon icon);
// `icon` at the left end of a button made by Button(), its caption moved over beside it.
zk::Label& IconBeforeCaption(zk::Button& button, Icon icon, float size);

} // namespace zarvok::ui
