/*
 * Keeps a label's text and style and turns them into glyph quads. Changes that affect the layout
 * raise a version number; EnsureLayout compares it, the size and the scale with those of the last
 * layout and does the work only when one differs. Populate then draws the cached quads, reading
 * colour and caret afresh, so changing those needs no new layout.
 */
#include "platform/ui/Label.h"

#include "platform/text/Strings.h"

#include <algorithm>

namespace zk {

Label::Label()
{
    // Labels rarely take clicks; one on a button lets the button's image take them.
    RaycastTarget = false;
}

const std::string& Label::Text() const
{
    RefreshKeyed();
    return _text;
}

void Label::RefreshKeyed() const
{
    // The generation tells whether the text table has changed since the last lookup. The version
    // rises only if the new text differs, which spares a layout.
    if (_key.empty() || _keyGeneration == Strings::Generation())
        return;
    _keyGeneration = Strings::Generation();
    std::string text = Strings::Get(_key, _keyArgs);
    if (text != _text)
        _text = std::move(text), ++_version;
}

void Label::SetTextKey(std::string_view key, std::vector<std::string> args)
{
    if (key == _key && args == _keyArgs && _keyGeneration == Strings::Generation())
        return;
    _key.assign(key);
    _keyArgs = std::move(args);
    // Marks the text as stale so that RefreshKeyed looks it up now; this relies on the current
    // generation not being 0.
    _keyGeneration = 0;
    RefreshKeyed();
}

void Label::SetText(std::string_view text)
{
    // The key goes even when the text is equal, or a later table change would overwrite a text set
    // directly.
    _key.clear();
    _keyArgs.clear();
    if (text == _text)
        return;
    _text.assign(text);
    Changed();
}

std::string Label::PlainText() const { return _rich ? RichText::StripTags(Text()) : Text(); }

void Label::SetFontSize(float size)
{
    if (size != _fontSize)
        _fontSize = size, Changed();
}
void Label::SetBold(bool bold)
{
    if (bold != _bold)
        _bold = bold, Changed();
}
void Label::SetRichText(bool rich)
{
    if (rich != _rich)
        _rich = rich, Changed();
}
void Label::SetWordWrap(bool wrap)
{
    if (wrap != _wrap)
        _wrap = wrap, Changed();
}
void Label::SetAlign(TextAlign align)
{
    if (align != _align)
        _align = align, Changed();
}
void Label::SetVerticalAlign(TextVerticalAlign align)
{
    if (align != _valign)
        _valign = align, Changed();
}
const std::shared_ptr<Font>& Label::GetFont() const
{
    if (!_fontChosen) {
        // Set before the result is known, so a source that returns null is not asked again at each
        // layout.
        _fontChosen = true;
        _font = _fontSource();
    }
    return _font;
}

void Label::SetFontSource(FontSource source)
{
    if (source == _fontSource)
        return;
    _fontSource = source;
    // Nothing has been taken from the old source yet, or a font set by SetFont takes precedence.
    if (!_fontChosen || _fontSet)
        return;
    // Already laid out with the old one: take the new one at the next layout.
    _fontChosen = false;
    _font.reset();
    Changed();
}

void Label::SetFont(std::shared_ptr<Font> font)
{
    _fontChosen = true;
    _fontSet = true;
    if (font != _font)
        _font = std::move(font), Changed();
}

void Label::SetShrinkToFit(bool shrink)
{
    if (shrink != _shrink)
        _shrink = shrink, Changed();
}

void Label::EnsureLayout(Vec2 size, float pixelScale)
{
    // Must come before the comparison, as it can raise the version.
    RefreshKeyed();
    if (_laidOutVersion == _version && _laidOutSize == size && _laidOutScale == pixelScale)
        return;
    _laidOutVersion = _version;
    _laidOutSize = size;
    _laidOutScale = pixelScale;
    ++_layoutCount;
    TextStyle base;
    base.Size = _fontSize;
    _drawnFontSize = _fontSize;
    base.Bold = _bold;
    zk::RichText::Parse(_text, base, _rich, _parsed);
    if (!GetFont()) {
        _layout.Clear();
        return;
    }
    TextLayoutOptions options;
    options.RectSize = size;
    options.PixelScale = pixelScale;
    options.WordWrap = _wrap;
    options.Align = _align;
    options.VerticalAlign = _valign;
    LayoutText(_parsed, *_font, options, _layout);
    if (!_shrink || size.x <= 0.0f || size.y <= 0.0f)
        return;
    // Glyph advances do not scale exactly with the size: a few rounds settle it.
    float scale = 1.0f;
    for (int round = 0; round < 4; ++round) {
        // Wrapped text is judged by height alone. Unwrapped text 250 wide in a width of 200 is
        // 1.25 over; the extra 1% gives a scale of about 0.79, so size 32 becomes about 25.3 and
        // is laid out and measured again.
        const float over = std::max(_wrap ? 0.0f : _layout.Size.x / size.x, _layout.Size.y / size.y);
        if (over <= 1.0f)
            break;
        scale /= over * 1.01f;
        base.Size = _fontSize * scale;
        _drawnFontSize = base.Size;
        zk::RichText::Parse(_text, base, _rich, _parsed);
        LayoutText(_parsed, *_font, options, _layout);
    }
}

void Label::Populate(UiMesh& mesh, Vec2 size)
{
    EnsureLayout(size, mesh.PixelScale());
    if (!_font)
        return;
    for (const GlyphQuad& q : _layout.Quads) {
        const TextStyle& style = _parsed.Styles[q.Style];
        // A colour tag replaces the label's colour but not its fade: tag alpha 0.5 on a label at
        // 0.5 gives 0.25.
        Vec4 c = style.ColorTagged ? Vec4(Vec3(style.Color), style.Color.a * Color.a) : Color;
        mesh.Quad(q.Min, q.Max, q.UvMin, q.UvMax, c, _font->PageTexture(q.Page));
    }
    if (_caret) {
        // At least two pixels wide however small the canvas is drawn: at scale 0.5 that is 4
        // units, against 1.92 from a font size of 32.
        float width = std::max(2.0f / mesh.PixelScale(), _fontSize * 0.06f);
        Vec2 top = _layout.CaretTop;
        float height = _layout.CaretHeight > 0.0f ? _layout.CaretHeight : _fontSize;
        mesh.Quad(top, top + Vec2(width, height), Vec2(0.0f), Vec2(1.0f), Color, 0);
    }
}

} // namespace zk
