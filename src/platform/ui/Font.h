#pragma once
// A font file rasterised on demand with SDL2_ttf. Each glyph is drawn once per
// pixel size and weight into an atlas page and remembered; text that shows
// the same glyphs again costs a map lookup, not a rasterisation.

#include "platform/core/Math.h"
#include "platform/ui/CpuTexture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace zk {

struct GlyphInfo {
    int Page = -1;       // atlas page, -1 when there is nothing to draw (space)
    Vec2 UvMin{0.0f}, UvMax{0.0f};
    Vec2 Offset{0.0f};   // top-left of the bitmap from the pen position on the line's top, in pixels
    Vec2 Size{0.0f};     // bitmap size in pixels
    float Advance = 0.0f;
};

struct FontMetrics {
    float Ascent = 0.0f;  // above the baseline
    float Descent = 0.0f; // below the baseline, positive
    float LineHeight = 0.0f;
};

class Font {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MaxPages = 8;

    // nullptr (and a logged error) when the file cannot be opened as a font.
    static std::shared_ptr<Font> Open(const std::string& path, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    // A further file for the characters this font lacks (Chinese beside a Latin
    // display face): each glyph comes from the first file that has it, drawn
    // on the same baseline into the same pages. False (and logged) when the
    // file cannot be opened.
    bool AddFallback(const std::string& path, int faceIndex = 0);
    // Which file draws `cp`: 0 this font's own, 1.. the fallbacks in order, -1 none has it.
    int SourceOf(char32_t cp) const;
    // Glyph of `cp` at `pixelSize` pixels, rasterised on first use.
    const GlyphInfo& Glyph(char32_t cp, int pixelSize, bool bold);
    FontMetrics Metrics(int pixelSize, bool bold);

    // Texture id of an atlas page in the current store, with pending glyphs uploaded.
    // Every font draws into the same pages, so that a title in the display
    // font, the body text under it and the icons beside it share a draw call.
    uint32_t PageTexture(int page);
    int PageCount() const;
    const CpuTexture& Page(int page) const;
    // The first page of the shared atlas (made when first asked for): where
    // rounded boxes drawn before any text go, so that the text after them joins.
    static CpuTexture& FirstPage();
    // Glyph bitmaps drawn so far (a glyph is drawn once per size and weight).
    uint64_t RasterisedCount() const { return _rasterised; }

private:
    Font(std::string path, int faceIndex, TTF_Font* probe);
    struct Face {
        int Size;
        bool Bold;
        TTF_Font* Handle;
    };
    struct Fallback {
        std::string Path;
        int Index;
        TTF_Font* Probe;
        std::vector<Face> Faces;
    };
    TTF_Font* FaceFor(int pixelSize, bool bold);
    TTF_Font* FallbackFace(Fallback& file, int pixelSize, bool bold);
    GlyphInfo Rasterise(char32_t cp, int pixelSize, bool bold);
    bool Reserve(int w, int h, int& page, int& x, int& y);

    std::string _path;
    int _faceIndex;
    TTF_Font* _probe; // opened first, to check that the file loads
    std::vector<Face> _faces;
    std::vector<Fallback> _fallbacks;
    std::unordered_map<uint64_t, GlyphInfo> _glyphs;
    struct Atlas;
    static Atlas& SharedAtlas();
    static void AddPage(Atlas& atlas);
    Atlas& _atlas;
    uint64_t _rasterised = 0;
};

// Finds the game's font: a system font that holds Chinese and Latin.
class FontLibrary {
public:
    struct FontFile {
        std::string Path;
        int Index = 0;
    };
    // Asks fontconfig for "sans-serif:lang=zh-cn" and checks that the answer
    // really has CJK glyphs (fontconfig always answers with some font).
    static std::optional<FontFile> FindCjkFont();
    // The labels' default font; nullptr when the system has no usable font
    // (labels then keep their text but draw nothing).
    static std::shared_ptr<Font> Default();
    // Titles and buttons: the rounded display face (Comfortaa Bold) with the
    // default font behind it for the characters it lacks. Without it, the
    // default font (logged once).
    static std::shared_ptr<Font> Display();
    // The icon font (Material Design Icons); nullptr (logged once) without it.
    static std::shared_ptr<Font> Icons();
    // A font file of the family `family` (exactly, fontconfig answers every
    // query with some font), optionally bold.
    static std::optional<FontFile> FindFamily(const std::string& family, bool bold);
    static void SetDefault(std::shared_ptr<Font> font);
    static void SetDisplay(std::shared_ptr<Font> font);
    static void SetIcons(std::shared_ptr<Font> font);
};

} // namespace zk
