// SDL2_ttf and fontconfig, opened when the first label is laid out (see
// core/SharedLibrary.h): headless runs draw no text, and the two bring
// FreeType, HarfBuzz, GLib and their kin along. These definitions stand in
// for the entry points Font.cpp uses, with the signatures of their headers;
// without a library each fails as the library does when it cannot start, and
// labels keep their text but draw nothing (the case of a system with no font).

#include "platform/core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace {

// Table of the SDL2_ttf entry points, filled by Ttf below. Taking each type from the header's own
// declaration keeps the pointers in step with the headers, and naming a function inside decltype
// does not call it. Adding a function takes three steps: a pointer here, a Find in Ttf's
// constructor and a wrapper in the extern "C" block. Without the Find the pointer stays null while
// Ok can still be true.
struct TtfApi {
    decltype(&::TTF_WasInit) WasInit = nullptr;
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_OpenFontIndex) OpenFontIndex = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&::TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&::TTF_FontAscent) FontAscent = nullptr;
    decltype(&::TTF_FontDescent) FontDescent = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_GlyphMetrics32) GlyphMetrics32 = nullptr;
    decltype(&::TTF_RenderGlyph32_Blended) RenderGlyph32_Blended = nullptr;
    decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
};

// Loads the library and its table as one unit. The library object is held beside the pointers
// because they lead into the code it loaded.
struct Ttf {
    Ttf()
    {
        TtfApi& a = Functions;
        zk::SharedLibrary& l = Library;
        // The chain stops at the first failure, so Ok is true only when the library opened and all
        // twelve names were found. If TTF_GlyphMetrics32 were missing, the nine pointers before it
        // would be set, the two after it would stay null, and Ok would stay false.
        Ok = l.Open("libSDL2_ttf-2.0.so.0") && l.Find("TTF_WasInit", a.WasInit) && l.Find("TTF_Init", a.Init) &&
             l.Find("TTF_OpenFontIndex", a.OpenFontIndex) && l.Find("TTF_CloseFont", a.CloseFont) &&
             l.Find("TTF_SetFontHinting", a.SetFontHinting) && l.Find("TTF_SetFontStyle", a.SetFontStyle) &&
             l.Find("TTF_FontAscent", a.FontAscent) && l.Find("TTF_FontDescent", a.FontDescent) &&
             l.Find("TTF_FontLineSkip", a.FontLineSkip) && l.Find("TTF_GlyphMetrics32", a.GlyphMetrics32) &&
             l.Find("TTF_RenderGlyph32_Blended", a.RenderGlyph32_Blended) &&
             l.Find("TTF_GlyphIsProvided32", a.GlyphIsProvided32);
    }
    zk::SharedLibrary Library;
    TtfApi Functions;
    bool Ok = false;
};

// Gives the table, or null when loading failed, so a half-filled table is never handed out. Every
// TTF wrapper below asks here first and has its own answer for null.
const TtfApi* Ttf_()
{
    // Built at the first call, once even when several threads arrive together. A failure is
    // remembered too: the library is not looked for again in this run.
    static const Ttf ttf;
    if (!ttf.Ok) {
        // Set at each failed call, since other SDL calls may have replaced the message in between;
        // TTF_GetError reads this same SDL error. The "%s" keeps a percent sign in the message
        // from being read as a format.
        SDL_SetError("%s", ttf.Library.Error().c_str());
        return nullptr;
    }
    return &ttf.Functions;
}

// The fontconfig counterpart of TtfApi, with the same three steps for adding a function.
struct FcApi {
    decltype(&::FcInit) Init = nullptr;
    decltype(&::FcNameParse) NameParse = nullptr;
    decltype(&::FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&::FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&::FcFontSort) FontSort = nullptr;
    decltype(&::FcFontSetDestroy) FontSetDestroy = nullptr;
    decltype(&::FcPatternGetCharSet) PatternGetCharSet = nullptr;
    decltype(&::FcPatternGetString) PatternGetString = nullptr;
    decltype(&::FcPatternGetInteger) PatternGetInteger = nullptr;
    decltype(&::FcCharSetHasChar) CharSetHasChar = nullptr;
    decltype(&::FcPatternDestroy) PatternDestroy = nullptr;
};

// Ok needs the library and all eleven names, as in Ttf.
struct Fontconfig {
    Fontconfig()
    {
        FcApi& a = Functions;
        zk::SharedLibrary& l = Library;
        Ok = l.Open("libfontconfig.so.1") && l.Find("FcInit", a.Init) && l.Find("FcNameParse", a.NameParse) &&
             l.Find("FcConfigSubstitute", a.ConfigSubstitute) && l.Find("FcDefaultSubstitute", a.DefaultSubstitute) &&
             l.Find("FcFontSort", a.FontSort) && l.Find("FcFontSetDestroy", a.FontSetDestroy) &&
             l.Find("FcPatternGetCharSet", a.PatternGetCharSet) && l.Find("FcPatternGetString", a.PatternGetString) &&
             l.Find("FcPatternGetInteger", a.PatternGetInteger) && l.Find("FcCharSetHasChar", a.CharSetHasChar) &&
             l.Find("FcPatternDestroy", a.PatternDestroy);
    }
    zk::SharedLibrary Library;
    FcApi Functions;
    bool Ok = false;
};

// Leaves no error message, unlike Ttf_(): callers learn of a failure only from the values the
// wrappers return.
const FcApi* Fc()
{
    static const Fontconfig fc;
    return fc.Ok ? &fc.Functions : nullptr;
}

} // namespace

extern "C" {

// Zero reads as "not initialised", so a caller that tests this first goes on to TTF_Init and meets
// the failure there.
int TTF_WasInit(void)
{
    const TtfApi* a = Ttf_();
    return a ? a->WasInit() : 0;
}

int TTF_Init(void)
{
    const TtfApi* a = Ttf_();
    return a ? a->Init() : -1;
}

TTF_Font* TTF_OpenFontIndex(const char* file, int ptsize, long index)
{
    const TtfApi* a = Ttf_();
    return a ? a->OpenFontIndex(file, ptsize, index) : nullptr;
}

// Without the library TTF_OpenFontIndex hands out no font, so there is nothing to release and
// doing nothing is enough.
void TTF_CloseFont(TTF_Font* font)
{
    if (const TtfApi* a = Ttf_())
        a->CloseFont(font);
}

void TTF_SetFontHinting(TTF_Font* font, int hinting)
{
    if (const TtfApi* a = Ttf_())
        a->SetFontHinting(font, hinting);
}

void TTF_SetFontStyle(TTF_Font* font, int style)
{
    if (const TtfApi* a = Ttf_())
        a->SetFontStyle(font, style);
}

// This call has no error value of its own; without the library the ascent is 0, as are the descent
// and line skip below.
int TTF_FontAscent(const TTF_Font* font)
{
    const TtfApi* a = Ttf_();
    return a ? a->FontAscent(font) : 0;
}

int TTF_FontDescent(const TTF_Font* font)
{
    const TtfApi* a = Ttf_();
    return a ? a->FontDescent(font) : 0;
}

int TTF_FontLineSkip(const TTF_Font* font)
{
    const TtfApi* a = Ttf_();
    return a ? a->FontLineSkip(font) : 0;
}

// When the library is absent, -1 comes back and none of the five outputs is written, so a caller
// must check the result before reading them.
int TTF_GlyphMetrics32(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance)
{
    const TtfApi* a = Ttf_();
    return a ? a->GlyphMetrics32(font, ch, minx, maxx, miny, maxy, advance) : -1;
}

SDL_Surface* TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 ch, SDL_Color fg)
{
    const TtfApi* a = Ttf_();
    return a ? a->RenderGlyph32_Blended(font, ch, fg) : nullptr;
}

// Zero means the font lacks the character, which is also the answer without the library.
int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch)
{
    const TtfApi* a = Ttf_();
    return a ? a->GlyphIsProvided32(font, ch) : 0;
}

FcBool FcInit(void)
{
    const FcApi* a = Fc();
    return a ? a->Init() : FcFalse;
}

FcPattern* FcNameParse(const FcChar8* name)
{
    const FcApi* a = Fc();
    return a ? a->NameParse(name) : nullptr;
}

FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind)
{
    const FcApi* a = Fc();
    return a ? a->ConfigSubstitute(config, p, kind) : FcFalse;
}

void FcDefaultSubstitute(FcPattern* pattern)
{
    if (const FcApi* a = Fc())
        a->DefaultSubstitute(pattern);
}

FcFontSet* FcFontSort(FcConfig* config, FcPattern* p, FcBool trim, FcCharSet** csp, FcResult* result)
{
    if (const FcApi* a = Fc())
        return a->FontSort(config, p, trim, csp, result);
    // A caller may read the result as well as the returned set, so it is filled in here too; it
    // may also be null. The csp output is left as it was.
    if (result)
        *result = FcResultNoMatch;
    return nullptr;
}

void FcFontSetDestroy(FcFontSet* s)
{
    if (const FcApi* a = Fc())
        a->FontSetDestroy(s);
}

// As with the two getters below, the output is written only by the library; on the fallback
// FcResultNoMatch it keeps its old value.
FcResult FcPatternGetCharSet(const FcPattern* p, const char* object, int n, FcCharSet** c)
{
    const FcApi* a = Fc();
    return a ? a->PatternGetCharSet(p, object, n, c) : FcResultNoMatch;
}

FcResult FcPatternGetString(const FcPattern* p, const char* object, int n, FcChar8** s)
{
    const FcApi* a = Fc();
    return a ? a->PatternGetString(p, object, n, s) : FcResultNoMatch;
}

FcResult FcPatternGetInteger(const FcPattern* p, const char* object, int n, int* i)
{
    const FcApi* a = Fc();
    return a ? a->PatternGetInteger(p, object, n, i) : FcResultNoMatch;
}

FcBool FcCharSetHasChar(const FcCharSet* fcs, FcChar32 ucs4)
{
    const FcApi* a = Fc();
    return a ? a->CharSetHasChar(fcs, ucs4) : FcFalse;
}

void FcPatternDestroy(FcPattern* p)
{
    if (const FcApi* a = Fc())
        a->PatternDestroy(p);
}

} // extern "C"
