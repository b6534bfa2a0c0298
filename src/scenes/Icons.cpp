/*
 * Turns an Icon into a label by way of one table that holds its code point in the icon font.
 * InfoOf looks up the row, IconText encodes it, and IconLabel and IconCaption show the text with
 * the font source switched to the icon font. IconBeforeCaption builds on IconLabel and then makes
 * room for the glyph beside the caption.
 */
#include "scenes/Icons.h"

#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <array>

namespace zarvok::ui {

namespace {

// Code points of Debian's fonts-materialdesignicons-webfont (1.6).
constexpr std::array<IconInfo, 32> kIcons{{
    {Icon::Meat, "bone", 0xF0B9},
    {Icon::Lock, "lock", 0xF33E},
    {Icon::Pause, "pause", 0xF3E4},
    {Icon::Sound, "volume-high", 0xF57E},
    {Icon::SoundOff, "volume-off", 0xF581},
    {Icon::Music, "music-note", 0xF387},
    {Icon::MusicOff, "music-note-off", 0xF38A},
    {Icon::Settings, "settings", 0xF493},
    {Icon::Quests, "clipboard-check", 0xF14C},
    {Icon::Gift, "gift", 0xF2A1},
    {Icon::Lab, "flask", 0xF093},
    {Icon::Vibrate, "vibrate", 0xF566},
    {Icon::Close, "close", 0xF156},
    {Icon::Trophy, "trophy", 0xF538},
    {Icon::Star, "star", 0xF4CE},
    {Icon::Play, "play", 0xF40A},
    {Icon::Citizens, "account-multiple", 0xF00E},
    {Icon::City, "city", 0xF146},
    {Icon::Plane, "airplane", 0xF01D},
    {Icon::Car, "car", 0xF10B},
    {Icon::LevelUp, "arrow-up-bold", 0xF05E},
    {Icon::Previous, "chevron-left", 0xF141},
    {Icon::Next, "chevron-right", 0xF142},
    {Icon::Video, "video", 0xF567},
    {Icon::Crown, "crown", 0xF1A5},
    {Icon::Timer, "timer", 0xF51B},
    {Icon::Target, "target", 0xF4FE},
    {Icon::Blood, "water", 0xF58C},
    {Icon::Share, "share-variant", 0xF497},
    {Icon::Speed, "speedometer", 0xF4C5},
    {Icon::Power, "heart-pulse", 0xF5F6},
    {Icon::Out, "ghost", 0xF2A0},
}};

// Row i must hold the icon whose enum value is i; Pause, the third value, belongs at index 2. A
// new icon therefore needs its enum value, a row at the same position and a larger array size. A
// row left out at the end would have Id 0 and stop the build.
constexpr bool InEnumOrder()
{
    for (size_t i = 0; i < kIcons.size(); ++i)
        if (static_cast<size_t>(kIcons[i].Id) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "kIcons lists the icons in the order of the enum");

} // namespace

std::span<const IconInfo> AllIcons() { return kIcons; }

// Indexes without a search or a range check, relying on the order proved above.
const IconInfo& InfoOf(Icon icon) { return kIcons[static_cast<size_t>(icon)]; }

std::string IconText(Icon icon)
{
    std::string out;
    // The code points take three bytes each in UTF-8; 0xF0B9 becomes EF 82 B9.
    zk::utf8::Append(out, InfoOf(icon).CodePoint);
    return out;
}

zk::Label& IconLabel(zk::GameObject& parent, std::string name, Icon icon, Vec2 anchor, Vec2 pivot, float size,
                     Vec2 position, Vec4 colour)
{
    // The glyph is drawn at nine tenths of the square, so size 50 gives a font size of 45.
    zk::Label& label = Text(parent, std::move(name), anchor, pivot, Vec2(size), position, IconText(icon), size * 0.9f,
                            colour);
    label.SetRichText(false);
    label.SetFontSource(&zk::FontLibrary::Icons);
    return label;
}

namespace {
// Needs a direct child "Text" with a Label on it; neither lookup is checked for null.
zk::Label& ButtonCaption(zk::Button& button)
{
    return *button.gameObject().transform().Find("Text")->gameObject().GetComponent<zk::Label>();
}
} // namespace

void IconCaption(zk::Button& button, Icon icon)
{
    zk::Label& caption = ButtonCaption(button);
    caption.SetRichText(false);
    caption.SetText(IconText(icon));
    caption.SetFontSource(&zk::FontLibrary::Icons);
    // Scales the current size, so call this once per button: 40 becomes 60, and a second call
    // would make it 90.
    caption.SetFontSize(caption.FontSize() * 1.5f);
}

// For a 300 by 120 button and size 48, pad is 14.4 and left is 14.4 + 48 + 7.2 = 69.6. The caption
// gets 300 - 69.6 - 14.4 = 216 units of width, and its font size is capped at 38.4.
zk::Label& IconBeforeCaption(zk::Button& button, Icon icon, float size)
{
    zk::RectTransform& rect = *button.gameObject().GetComponent<zk::RectTransform>();
    const Vec2 box = rect.SizeDelta; // the size it was placed with (anchors at one point)
    const float pad = std::max(12.0f, box.y * 0.12f);
    zk::Label& glyph = IconLabel(button.gameObject(), "Icon", icon, Vec2(0, 0.5f), Vec2(0, 0.5f), size, Vec2(pad, 0),
                                 ButtonCaption(button).Color);
    zk::RectTransform& caption = *ButtonCaption(button).gameObject().GetComponent<zk::RectTransform>();
    const float left = pad + size + pad * 0.5f;
    // Anchor and pivot are both at the left middle, so left is where the caption's edge falls. The
    // lower limit of 1 keeps the width positive on a button too narrow for both.
    caption.Place(Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(std::max(box.x - left - pad, 1.0f), box.y), Vec2(left, 0));
    // One size for a row of such buttons, whatever each caption's length.
    zk::Label& text = ButtonCaption(button);
    text.SetFontSize(std::min(text.FontSize(), box.y * 0.32f));
    return glyph;
}

} // namespace zarvok::ui
