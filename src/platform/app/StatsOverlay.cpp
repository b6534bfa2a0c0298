#include "platform/app/StatsOverlay.h"

#include "platform/app/TinyFont.h"

#include <algorithm>
#include <cstdio>

namespace zk {

void StatsOverlay::FrameDone(double seconds)
{
    if (!(seconds > 0.0))
        return;
    _accumulated += seconds;
    ++_frames;
    // Averaged over half a second so the numbers can be read.
    if (_accumulated >= 0.5) {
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
                  "FPS %.1f  %.2f MS\nDRAWS %d  UI %d\nTRIS %lld\nBATCHES %d/%d  OBJECTS %d  MERGED %d  FX %d",
                  double(_fps), double(_ms), s.DrawCalls, s.UiDrawCalls, static_cast<long long>(s.Triangles),
                  s.Batches, s.ShadowBatches, s.Instances, s.Merged, s.Particles);
    return buf;
}

void StatsOverlay::Append(UiDrawList& out, const RenderStats& stats, float scale) const
{
    std::string text = Text(stats);
    const float line = float(TinyFont::GlyphHeight + 3) * scale;
    int lines = 1, longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    Vec2 origin(8.0f * scale, 8.0f * scale);
    AppendRect(out, origin - Vec2(4.0f * scale),
               origin + Vec2(float(longest * TinyFont::Advance) * scale + 3.0f * scale, float(lines) * line + scale),
               0xb0000000u);
    size_t start = 0;
    for (int l = 0; l < lines; ++l) {
        size_t end = text.find('\n', start);
        std::string_view row(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        TinyFont::Append(out, row, origin + Vec2(0.0f, float(l) * line), scale, 0xff40ff40u);
        start = end == std::string::npos ? text.size() : end + 1;
    }
}

} // namespace zk
