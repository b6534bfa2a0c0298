#include "platform/ui/Font.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace zk {

namespace {

bool EnsureTtf()
{
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    return true;
}

uint64_t GlyphKey(char32_t cp, int size, bool bold)
{
    return static_cast<uint64_t>(cp) | (static_cast<uint64_t>(size) << 21) | (static_cast<uint64_t>(bold) << 40);
}

} // namespace

std::shared_ptr<Font> Font::Open(const std::string& path, int faceIndex)
{
    if (!EnsureTtf())
        return nullptr;
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 32, faceIndex);
    if (!probe) {
        Log::Error("Font: cannot open \"" + path + "\": " + TTF_GetError());
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(path, faceIndex, probe));
}

Font::Font(std::string path, int faceIndex, TTF_Font* probe)
    : _path(std::move(path)), _faceIndex(faceIndex), _probe(probe)
{
}

Font::~Font()
{
    for (Face& f : _faces)
        TTF_CloseFont(f.Handle);
    TTF_CloseFont(_probe);
}

TTF_Font* Font::FaceFor(int pixelSize, bool bold)
{
    for (Face& f : _faces)
        if (f.Size == pixelSize && f.Bold == bold)
            return f.Handle;
    TTF_Font* handle = TTF_OpenFontIndex(_path.c_str(), pixelSize, _faceIndex);
    if (!handle) {
        Log::Error("Font: cannot open \"" + _path + "\" at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    if (bold)
        TTF_SetFontStyle(handle, TTF_STYLE_BOLD);
    _faces.push_back({pixelSize, bold, handle});
    return handle;
}

FontMetrics Font::Metrics(int pixelSize, bool bold)
{
    TTF_Font* f = FaceFor(pixelSize, bold);
    if (!f)
        return {};
    return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
            static_cast<float>(TTF_FontLineSkip(f))};
}

const GlyphInfo& Font::Glyph(char32_t cp, int pixelSize, bool bold)
{
    uint64_t key = GlyphKey(cp, pixelSize, bold);
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    return _glyphs.emplace(key, Rasterise(cp, pixelSize, bold)).first->second;
}

GlyphInfo Font::Rasterise(char32_t cp, int pixelSize, bool bold)
{
    GlyphInfo info;
    TTF_Font* f = FaceFor(pixelSize, bold);
    if (!f)
        return info;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return info;
    info.Advance = static_cast<float>(advance);
    if (maxx <= minx || maxy <= miny)
        return info; // blank (space)

    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!raw)
        return info;
    SDL_Surface* s = raw->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? raw
                         : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    ++_rasterised;
    // Trim to the inked pixels: the surface is as tall as the line.
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    auto alphaAt = [s](int x, int y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    if (x1 > x0 && y1 > y0) {
        int w = x1 - x0, h = y1 - y0, page = 0, px = 0, py = 0;
        if (Reserve(w, h, page, px, py)) {
            std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                    p[0] = p[1] = p[2] = 255;
                    p[3] = alphaAt(x0 + x, y0 + y);
                }
            _pages[static_cast<size_t>(page)]->Write(px, py, w, h, rgba.data());
            info.Page = page;
            const float inv = 1.0f / static_cast<float>(PageSize);
            info.UvMin = Vec2(static_cast<float>(px), static_cast<float>(py)) * inv;
            info.UvMax = Vec2(static_cast<float>(px + w), static_cast<float>(py + h)) * inv;
            // The bitmap starts left of the pen when the glyph overhangs it.
            info.Offset = Vec2(static_cast<float>(x0 + std::min(minx, 0)), static_cast<float>(y0));
            info.Size = Vec2(static_cast<float>(w), static_cast<float>(h));
        }
    }
    if (s != raw)
        SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    return info;
}

bool Font::Reserve(int w, int h, int& page, int& x, int& y)
{
    constexpr int Pad = 1;
    if (w + Pad > PageSize || h + Pad > PageSize)
        return false;
    if (_pages.empty() || _shelfX + w + Pad > PageSize) {
        _shelfX = 0;
        _shelfY += _shelfH;
        _shelfH = 0;
    }
    if (_pages.empty() || _shelfY + h + Pad > PageSize) {
        if (static_cast<int>(_pages.size()) >= MaxPages) {
            if (!_fullWarned)
                Log::Warning("Font: glyph atlas is full; new glyphs are not drawn");
            _fullWarned = true;
            return false;
        }
        _pages.push_back(std::make_unique<CpuTexture>(PageSize, PageSize));
        // A white block in the corner lets plain panels batch with the text on this page.
        constexpr int White = 4;
        std::vector<uint8_t> white(White * White * 4, 255);
        _pages.back()->Write(0, 0, White, White, white.data());
        _pages.back()->SetWhiteTexel(White / 2, White / 2);
        _shelfX = White + Pad;
        _shelfY = 0;
        _shelfH = White + Pad;
    }
    page = static_cast<int>(_pages.size()) - 1;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + Pad;
    _shelfH = std::max(_shelfH, h + Pad);
    return true;
}

uint32_t Font::PageTexture(int page) { return _pages[static_cast<size_t>(page)]->Flush(); }

// ---- system font lookup ----------------------------------------------------

std::optional<FontLibrary::FontFile> FontLibrary::FindCjkFont()
{
    constexpr FcChar32 Probe = 0x4E2D; // 中
    if (!FcInit())
        return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (!pattern)
        return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::optional<FontFile> found;
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    if (set) {
        for (int i = 0; i < set->nfont && !found; ++i) {
            FcPattern* font = set->fonts[i];
            FcCharSet* charset = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, Probe))
                continue;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            found = FontFile{reinterpret_cast<const char*>(file), index};
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    return found;
}

namespace {
struct DefaultFont {
    bool Looked = false;
    std::shared_ptr<Font> Value;
};
DefaultFont& DefaultSlot()
{
    static DefaultFont slot;
    return slot;
}
} // namespace

std::shared_ptr<Font> FontLibrary::Default()
{
    DefaultFont& slot = DefaultSlot();
    if (!slot.Looked) {
        slot.Looked = true;
        if (auto file = FindCjkFont()) {
            slot.Value = Font::Open(file->Path, file->Index);
        } else {
            Log::Error("Font: no system font with Chinese glyphs was found (install fonts-wqy-microhei); "
                       "labels will not be drawn");
        }
    }
    return slot.Value;
}

void FontLibrary::SetDefault(std::shared_ptr<Font> font)
{
    DefaultFont& slot = DefaultSlot();
    slot.Looked = true;
    slot.Value = std::move(font);
}

} // namespace zk


// Leaks inside system libraries, kept out of the leak checker's report. A
// program can define this hook only once, so the engine's one list lives here.
//  - fontconfig loses a few hundred bytes while parsing its configuration
//    (once per process, inside the library).
//  - glibc's newlocale loses its search path on every call while LOCPATH is
//    set (only the culture tests set it).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:__argz_add_sep\n"
           "leak:__argz_create_sep\n";
}
