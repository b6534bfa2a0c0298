#pragma once
// A text label: Chinese and Latin in one line from the default CJK font, with
// the rich-text subset of RichText (colour, bold, size). The parsed text and
// its glyph positions are cached and rebuilt only when the text, its style,
// the rectangle's size or the canvas scale change; a label that stays the
// same costs one transform per glyph per frame and no rasterisation.

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class Label final : public Graphic {
public:
    Label();

    const std::string& Text() const;
    // A text shown as it is (a name, a number); forgets any text key.
    void SetText(std::string_view text);
    // The text of a key of the text table in use, its placeholders filled
    // with `args`; shown again in the new language when the table changes.
    void SetTextKey(std::string_view key, std::vector<std::string> args = {});
    // The key of the text shown, empty for a text set as it is.
    const std::string& TextKey() const { return _key; }
    const std::vector<std::string>& TextKeyArgs() const { return _keyArgs; }
    // The text without rich-text tags, as a player reads it.
    std::string PlainText() const;

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    bool RichText() const { return _rich; }
    void SetRichText(bool rich);
    // Shrinks the text (never grows it) until it fits its rectangle, for
    // captions that must not overflow their button at any screen size.
    bool ShrinkToFit() const { return _shrink; }
    void SetShrinkToFit(bool shrink);
    bool WordWrap() const { return _wrap; }
    void SetWordWrap(bool wrap);
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align);
    TextVerticalAlign VerticalAlign() const { return _valign; }
    void SetVerticalAlign(TextVerticalAlign align);
    // The default font unless one was set. It is looked up when first asked
    // for, which is when the label is first laid out: finding the system's
    // fonts is costly, and a headless run never draws text.
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    // Where the font comes from when none was set, asked when first laid out
    // (FontLibrary::Default unless changed, e.g. to FontLibrary::Display).
    using FontSource = std::shared_ptr<Font> (*)();
    void SetFontSource(FontSource source);
    // A text cursor after the last character (text input).
    void SetCaretVisible(bool visible) { _caret = visible; }

    // Of the last layout, canvas units.
    Vec2 TextSize() const { return _layout.Size; }
    // The font size the last layout drew at: FontSize(), or less once shrunk to fit.
    float DrawnFontSize() const { return _drawnFontSize; }
    int LineCount() const { return _layout.LineCount; }
    // How many times the text was laid out (tests check it stays put).
    uint64_t LayoutCount() const { return _layoutCount; }
    // Lays out now for a rectangle of `size` at `pixelScale` if anything changed.
    void EnsureLayout(Vec2 size, float pixelScale);

    void Populate(UiMesh& mesh, Vec2 size) override;

private:
    void Changed() { ++_version; }
    // Looks the keyed text up again after the table changed.
    void RefreshKeyed() const;

    mutable std::string _text;
    std::string _key;
    std::vector<std::string> _keyArgs;
    mutable uint64_t _keyGeneration = 0;
    float _fontSize = 32.0f;
    bool _bold = false;
    bool _rich = true;
    bool _wrap = false;
    bool _shrink = false;
    bool _caret = false;
    TextAlign _align = TextAlign::Left;
    TextVerticalAlign _valign = TextVerticalAlign::Top;
    mutable std::shared_ptr<Font> _font;
    mutable bool _fontChosen = false;
    bool _fontSet = false;
    FontSource _fontSource = &FontLibrary::Default;

    mutable uint64_t _version = 1;
    uint64_t _laidOutVersion = 0;
    Vec2 _laidOutSize{-1.0f};
    float _laidOutScale = -1.0f;
    uint64_t _layoutCount = 0;
    float _drawnFontSize = 0.0f;
    RichTextResult _parsed;
    TextLayoutResult _layout;
};

} // namespace zk
