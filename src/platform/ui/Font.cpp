/*
 * Opens font files through SDL_ttf, rasterises glyphs on demand into atlas pages shared by all
 * fonts, and finds system fonts through fontconfig. Glyph looks in the font's own cache; on a miss
 * Rasterise picks the main or a fallback face, renders and trims the glyph, gets room from Reserve
 * and writes it to a page, whose pixels reach the store when PageTexture flushes it. AddFallback
 * leaves the cache alone, so fallbacks belong before the first request for the characters they
 * serve. FontLibrary searches for its default, display and icon fonts on first use, unless a
 * setter has filled the slot before.
 */
#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/ui/UiShapes.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <strings.h>

namespace zk {

namespace {

bool EnsureTtf()
{
    // SDL_ttf counts its initialisations, so a second TTF_Init would need a second TTF_Quit.
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Packs the cache key into one integer: a code point needs at most 21 bits, the size follows from
// bit 21 and bold is bit 40. 'A' (65) at size 32, not bold, gives 32 * 2^21 + 65 = 67108929.
uint64_t GlyphKey(char32_t cp, int size, bool bold)
{
    return static_cast<uint64_t>(cp) | (static_cast<uint64_t>(size) << 21) | (static_cast<uint64_t>(bold) << 40);
}

} // namespace

std::shared_ptr<Font> Font::Open(const std::string& path, int faceIndex)
{
    if (!EnsureTtf())
        return nullptr;
    // Opening the face proves that the file is usable; it then stays open as the probe that
    // SourceOf asks about coverage. Faces for drawing are opened by FaceFor, one per size and
    // weight.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 32, faceIndex);
    if (!probe) {
        Log::Error("Font: cannot open \"" + path + "\": " + TTF_GetError());
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(path, faceIndex, probe));
}

// Pages fill in shelves, from left to right and top to bottom. ShelfX is the next free column,
// ShelfY the top of the current shelf and ShelfH its tallest glyph so far, padding included. They
// describe the last page, the only one that takes new glyphs.
struct Font::Atlas {
    std::vector<std::unique_ptr<CpuTexture>> Pages;
    int ShelfX = 0, ShelfY = 0, ShelfH = 0;
    bool FullWarned = false;
};

Font::Atlas& Font::SharedAtlas()
{
    // Never destroyed: glyphs stay valid for every font of the run.
    static auto* atlas = new Atlas();
    return *atlas;
}

Font::Font(std::string path, int faceIndex, TTF_Font* probe)
    : _path(std::move(path)), _faceIndex(faceIndex), _probe(probe), _atlas(SharedAtlas())
{
}

void Font::AddPage(Atlas& a)
{
    a.Pages.push_back(std::make_unique<CpuTexture>(PageSize, PageSize));
    // The white texel and the rounded-box masks in the corner let panels
    // batch with the text on this page.
    UiShapes::Stamp(*a.Pages.back(), 0, 0);
    a.ShelfX = 0;
    // The first shelf starts below the stamped block, with a row between them so that filtering
    // does not mix the two.
    a.ShelfY = UiShapes::BlockHeight + 1;
    a.ShelfH = 0;
}

// Makes the page if there is none yet, so the white texel and masks are available before a glyph
// has been drawn.
CpuTexture& Font::FirstPage()
{
    Atlas& a = SharedAtlas();
    if (a.Pages.empty())
        AddPage(a);
    return *a.Pages.front();
}

int Font::PageCount() const { return static_cast<int>(_atlas.Pages.size()); }

const CpuTexture& Font::Page(int page) const { return *_atlas.Pages[static_cast<size_t>(page)]; }

// Closes the faces this font opened but leaves its glyphs in the atlas, which other fonts share.
Font::~Font()
{
    for (Face& f : _faces)
        TTF_CloseFont(f.Handle);
    TTF_CloseFont(_probe);
    for (Fallback& file : _fallbacks) {
        for (Face& f : file.Faces)
            TTF_CloseFont(f.Handle);
        TTF_CloseFont(file.Probe);
    }
}

bool Font::AddFallback(const std::string& path, int faceIndex)
{
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 32, faceIndex);
    if (!probe) {
        Log::Error("Font: cannot open \"" + path + "\": " + TTF_GetError());
        return false;
    }
    _fallbacks.push_back({path, faceIndex, probe, {}});
    return true;
}

// Returns 0 for the font's own file, i + 1 for fallback i and -1 when no file has the character.
// Fallbacks are asked in the order they were added. Rasterise switches face only for positive
// results, so -1 carries on with the main face.
int Font::SourceOf(char32_t cp) const
{
    if (TTF_GlyphIsProvided32(_probe, static_cast<Uint32>(cp)))
        return 0;
    for (size_t i = 0; i < _fallbacks.size(); ++i)
        if (TTF_GlyphIsProvided32(_fallbacks[i].Probe, static_cast<Uint32>(cp)))
            return static_cast<int>(i) + 1;
    return -1;
}

TTF_Font* Font::FallbackFace(Fallback& file, int pixelSize, bool bold)
{
    for (Face& f : file.Faces)
        if (f.Size == pixelSize && f.Bold == bold)
            return f.Handle;
    TTF_Font* handle = TTF_OpenFontIndex(file.Path.c_str(), pixelSize, file.Index);
    // Not logged: Rasterise then stays with the main face.
    if (!handle)
        return nullptr;
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    if (bold)
        TTF_SetFontStyle(handle, TTF_STYLE_BOLD);
    file.Faces.push_back({pixelSize, bold, handle});
    return handle;
}

// Faces are kept open per size and weight until the font is destroyed. Bold is a style SDL_ttf
// applies to the same file, not a separate bold file.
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
    // SDL_ttf reports the descent as a negative offset from the baseline; the sign is turned to
    // give a distance.
    return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
            static_cast<float>(TTF_FontLineSkip(f))};
}

const GlyphInfo& Font::Glyph(char32_t cp, int pixelSize, bool bold)
{
    uint64_t key = GlyphKey(cp, pixelSize, bold);
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    // The result is stored whatever it is, so a failed render or a glyph refused by a full atlas
    // is not tried again on the next request.
    return _glyphs.emplace(key, Rasterise(cp, pixelSize, bold)).first->second;
}

// Renders one glyph and places it in the atlas. Early returns hand back what is known so far:
// without a face that is the default info, while a blank, a failed render or a full atlas still
// leaves the advance, so the text after it keeps its place.
GlyphInfo Font::Rasterise(char32_t cp, int pixelSize, bool bold)
{
    GlyphInfo info;
    TTF_Font* f = FaceFor(pixelSize, bold);
    if (!f)
        return info;
    // A glyph from a fallback file sits on this font's baseline: its surface
    // starts at its own ascent above it.
    float lift = 0.0f;
    if (const int source = SourceOf(cp); source > 0) {
        if (TTF_Font* other = FallbackFace(_fallbacks[static_cast<size_t>(source) - 1], pixelSize, bold)) {
            // With a main ascent of 30 and a fallback ascent of 26 the lift is 4: the bitmap
            // starts 4 pixels lower and the baselines meet.
            lift = static_cast<float>(TTF_FontAscent(f) - TTF_FontAscent(other));
            f = other;
        }
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return info;
    info.Advance = static_cast<float>(advance);
    if (maxx <= minx || maxy <= miny)
        return info; // blank (space)

    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!raw)
        return info;
    // `alphaAt` takes alpha from the top byte of a 32-bit pixel, which holds for ARGB8888, so
    // other formats are converted first.
    SDL_Surface* s = raw->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? raw
                         : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    ++_rasterised;
    // Trim to the inked pixels: the surface is as tall as the line.
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    // Rows are stepped by `pitch`, in bytes, because SDL may pad them.
    auto alphaAt = [s](int x, int y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                // The box is half open: x1 and y1 lie one past the last inked pixel, so x1 - x0 is
                // the width. Without any ink it stays inside out and the glyph is treated as
                // empty.
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    if (x1 > x0 && y1 > y0) {
        int w = x1 - x0, h = y1 - y0, page = 0, px = 0, py = 0;
        if (Reserve(w, h, page, px, py)) {
            std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Colour is white even where alpha is 0; dark texels there would bleed into
                    // the glyph's edges under filtering.
                    uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                    p[0] = p[1] = p[2] = 255;
                    p[3] = alphaAt(x0 + x, y0 + y);
                }
            _atlas.Pages[static_cast<size_t>(page)]->Write(px, py, w, h, rgba.data());
            info.Page = page;
            const float inv = 1.0f / static_cast<float>(PageSize);
            info.UvMin = Vec2(static_cast<float>(px), static_cast<float>(py)) * inv;
            info.UvMax = Vec2(static_cast<float>(px + w), static_cast<float>(py + h)) * inv;
            // The bitmap starts left of the pen when the glyph overhangs it.
            info.Offset = Vec2(static_cast<float>(x0 + std::min(minx, 0)), static_cast<float>(y0) + lift);
            info.Size = Vec2(static_cast<float>(w), static_cast<float>(h));
        }
    }
    // Without a conversion both pointers name the same surface, which must be freed only once.
    if (s != raw)
        SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    return info;
}

// Finds room for a w by h bitmap, with a free pixel to its right and below that keeps neighbours
// from bleeding into each other. A 20x30 glyph at the start of a shelf moves ShelfX to 21 and
// ShelfH to 31. False means that nothing was reserved and the outputs are untouched.
bool Font::Reserve(int w, int h, int& page, int& x, int& y)
{
    constexpr int Pad = 1;
    Atlas& a = _atlas;
    if (w + Pad > PageSize || h + Pad > PageSize)
        return false;
    // The row is full: the next shelf starts below the tallest glyph of this one. With no page yet
    // the values do not matter, as AddPage resets them.
    if (a.Pages.empty() || a.ShelfX + w + Pad > PageSize) {
        a.ShelfX = 0;
        a.ShelfY += a.ShelfH;
        a.ShelfH = 0;
    }
    if (a.Pages.empty() || a.ShelfY + h + Pad > PageSize) {
        // The shelf position is kept, so a lower glyph may still fit after a taller one was
        // refused; the warning is given once for all fonts.
        if (static_cast<int>(a.Pages.size()) >= MaxPages) {
            if (!a.FullWarned)
                Log::Warning("Font: glyph atlas is full; new glyphs are not drawn");
            a.FullWarned = true;
            return false;
        }
        AddPage(a);
    }
    page = static_cast<int>(a.Pages.size()) - 1;
    x = a.ShelfX;
    y = a.ShelfY;
    a.ShelfX += w + Pad;
    a.ShelfH = std::max(a.ShelfH, h + Pad);
    return true;
}

// Call it before drawing with the page: it uploads glyphs added since the last call. The id can
// change when the store is swapped, so ask again instead of keeping it.
uint32_t Font::PageTexture(int page) { return _atlas.Pages[static_cast<size_t>(page)]->Flush(); }

// ---- system font lookup ----------------------------------------------------

namespace {

// The file and face index of a font fontconfig found; none when it names no file.
std::optional<FontLibrary::FontFile> FileOf(FcPattern* font)
{
    // fontconfig keeps ownership of this string, which lasts only as long as the pattern.
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // Without an index in the pattern, `index` stays 0, the first face in the file.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontLibrary::FontFile{reinterpret_cast<const char*>(file), index};
}

// Asks fontconfig for the installed fonts that best answer `query`, best
// first, and lets `pick` choose among them.
template <typename Pick>
std::optional<FontLibrary::FontFile> SearchFonts(const std::string& query, const Pick& pick)
{
    if (!FcInit())
        return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (!pattern)
        return std::nullopt;
    // Both substitutions must come before the sort: they apply the system's font configuration and
    // fill in properties the query left open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::optional<FontLibrary::FontFile> found;
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no new characters in the list. `pick` has to run before the set
    // is destroyed, since the patterns it reads belong to the set.
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        found = pick(*set);
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

std::optional<FontLibrary::FontFile> FontLibrary::FindCjkFont()
{
    // The language in the query only influences the ranking, so each candidate must also show that
    // it has this character.
    constexpr FcChar32 Probe = 0x4E2D; // 中
    return SearchFonts("sans-serif:lang=zh-cn", [](FcFontSet& set) -> std::optional<FontFile> {
        for (int i = 0; i < set.nfont; ++i) {
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(set.fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
                !FcCharSetHasChar(charset, Probe))
                continue;
            if (std::optional<FontFile> file = FileOf(set.fonts[i]))
                return file;
        }
        return std::nullopt;
    });
}

std::optional<FontLibrary::FontFile> FontLibrary::FindFamily(const std::string& family, bool bold)
{
    // The best answer is first; it is some other family when this one is not installed.
    return SearchFonts(family + (bold ? ":bold" : ""), [&family](FcFontSet& set) -> std::optional<FontFile> {
        // Only the first candidate's first family name is compared, ignoring case: "comfortaa"
        // finds Comfortaa.
        FcChar8* name = nullptr;
        if (set.nfont == 0 || FcPatternGetString(set.fonts[0], FC_FAMILY, 0, &name) != FcResultMatch ||
            strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) != 0)
            return std::nullopt;
        return FileOf(set.fonts[0]);
    });
}

namespace {
// `Looked` records the attempt, not its success: after a failed search Value stays null, and
// neither the search nor its message is repeated.
struct DefaultFont {
    bool Looked = false;
    std::shared_ptr<Font> Value;
};
DefaultFont& DefaultSlot()
{
    static DefaultFont slot;
    return slot;
}
DefaultFont& DisplaySlot()
{
    static DefaultFont slot;
    return slot;
}
DefaultFont& IconSlot()
{
    static DefaultFont slot;
    return slot;
}
} // namespace

// Falls back to the default font, so the result is null only when that is missing too or null was
// set. The fallback is stored in the slot; a later SetDefault does not change it.
std::shared_ptr<Font> FontLibrary::Display()
{
    DefaultFont& slot = DisplaySlot();
    if (!slot.Looked) {
        slot.Looked = true;
        auto file = FindFamily("Comfortaa", true);
        if (file)
            slot.Value = Font::Open(file->Path, file->Index);
        if (slot.Value) {
            // Characters missing from the display font, such as Chinese ones in titles, are then
            // drawn from this file.
            if (auto cjk = FindCjkFont())
                slot.Value->AddFallback(cjk->Path, cjk->Index);
        } else {
            Log::Warning("Font: the display font Comfortaa was not found (install fonts-comfortaa); "
                         "titles and buttons use the default font");
            slot.Value = Default();
        }
    }
    return slot.Value;
}

// Nothing stands in for a missing icon font: callers get null and must handle it.
std::shared_ptr<Font> FontLibrary::Icons()
{
    DefaultFont& slot = IconSlot();
    if (!slot.Looked) {
        slot.Looked = true;
        if (auto file = FindFamily("Material Design Icons", false))
            slot.Value = Font::Open(file->Path, file->Index);
        if (!slot.Value)
            Log::Warning("Font: the icon font was not found (install fonts-materialdesignicons-webfont); "
                         "icons show as letters");
    }
    return slot.Value;
}

// Marking the slot as looked up keeps the system search from replacing the given font. Null is
// kept as well: it leaves the slot empty and does not start a new search.
void FontLibrary::SetDisplay(std::shared_ptr<Font> font)
{
    DisplaySlot().Looked = true;
    DisplaySlot().Value = std::move(font);
}

void FontLibrary::SetIcons(std::shared_ptr<Font> font)
{
    IconSlot().Looked = true;
    IconSlot().Value = std::move(font);
}

std::shared_ptr<Font> FontLibrary::Default()
{
    DefaultFont& slot = DefaultSlot();
    if (!slot.Looked) {
        slot.Looked = true;
        if (auto file = FindCjkFont()) {
            // If the file cannot be opened, Open logs the reason and the slot stays null.
            slot.Value = Font::Open(file->Path, file->Index);
        } else {
            Log::Error("Font: no system font with Chinese glyphs was found (install fonts-wqy-microhei); "
                       "labels will not be drawn");
        }
    }
    return slot.Value;
}

// Takes effect for later Default calls; call it before the first Display if titles may have to
// fall back to this font.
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
// LeakSanitizer finds this function by its exact name, hence the C linkage. Each line of the
// string is one pattern, matched against the modules and functions in a leak's call stack.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:__argz_add_sep\n"
           "leak:__argz_create_sep\n";
}
