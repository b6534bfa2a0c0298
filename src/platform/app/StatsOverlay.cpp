/*
 * Averages frame times and draws them with the renderer's counters as a text panel. FrameDone
 * feeds the averages that Text prints. Area measures that same text to size the panel, and Append
 * fills the panel and lays the rows inside it.
 */
#include "platform/app/StatsOverlay.h"

#include "platform/app/TinyFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zk {

void StatsOverlay::FrameDone(double seconds)
{
    // Written as a negation so that NaN is turned away too; one NaN would otherwise stay in the
    // sum.
    if (!(seconds > 0.0))
        return;
    _accumulated += seconds;
    ++_frames;
    // Averaged over half a second so the numbers can be read.
    if (_accumulated >= 0.5) {
        // 30 frames in 0.5 s give 60 fps and 16.67 ms. Until the first half second is full, both
        // figures stay 0.
        _fps = float(_frames / _accumulated);
        _ms = float(_accumulated * 1000.0 / _frames);
        _accumulated = 0.0;
        _frames = 0;
    }
}

std::string StatsOverlay::Text(const RenderStats& s) const
{
    char buf[224];
    std::snprintf(buf, sizeof buf,
                  "FPS %.1f\nMS %.2f\nDRAWS %d  UI %d\nTRIS %lld\nBATCHES %d/%d\nOBJECTS %d\nMERGED %d\nFX %d",
                  double(_fps), double(_ms), s.DrawCalls, s.UiDrawCalls, static_cast<long long>(s.Triangles),
                  s.Batches, s.ShadowBatches, s.Instances, s.Merged, s.Particles);
    return buf;
}

namespace {

struct Block {
    int Lines = 1;
    int Longest = 0;
};

Block Measure(const std::string& text)
{
    Block b;
    int current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++b.Lines;
            current = 0;
        } else {
            b.Longest = std::max(b.Longest, ++current);
        }
    }
    return b;
}

float LineHeight(float scale) { return float(TinyFont::GlyphHeight + 3) * scale; }

} // namespace

float StatsOverlay::ScaleFor(Vec2 screen)
{
    // The tighter side decides: 1280x720 gives 3 * 0.667 = 2. The tolerance keeps a product just
    // under a whole number from being floored one step too low.
    const float fit = std::min(screen.x / 1920.0f, screen.y / 1080.0f);
    return std::max(1.0f, std::floor(3.0f * fit + 1e-4f));
}

UiRect StatsOverlay::Area(const RenderStats& stats, float scale, Vec2 screen, const SafeInsets& safe) const
{
    const Block b = Measure(Text(stats));
    // The extra 7 and 5 leave a margin of 4 font pixels on all sides, because each glyph cell
    // already ends in 1 blank column and each line in 3 blank rows.
    const Vec2 size(float(b.Longest * TinyFont::Advance) * scale + 7.0f * scale,
                    float(b.Lines) * LineHeight(scale) + 5.0f * scale);
    const float top = std::max(safe.Top, (screen.y - size.y) * 0.5f);
    const Vec2 min(safe.Left + 4.0f * scale, top);
    return {min, min + size};
}

void StatsOverlay::Append(UiDrawList& out, const RenderStats& stats, float scale, Vec2 screen,
                          const SafeInsets& safe) const
{
    std::string text = Text(stats);
    const int lines = Measure(text).Lines;
    const float line = LineHeight(scale);
    const UiRect area = Area(stats, scale, screen, safe);
    const Vec2 origin = area.Min + Vec2(4.0f * scale);
    AppendRect(out, area.Min, area.Max, 0xb0000000u);
    size_t start = 0;
    for (int l = 0; l < lines; ++l) {
        // The last row has no newline after it, so it runs to the end of the text.
        size_t end = text.find('\n', start);
        std::string_view row(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        TinyFont::Append(out, row, origin + Vec2(0.0f, float(l) * line), scale, 0xff40ff40u);
        start = end == std::string::npos ? text.size() : end + 1;
    }
}

} // namespace zk
