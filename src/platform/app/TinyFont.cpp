/*
 * Draws text as plain coloured quads from glyph patterns held in the code. The patterns are packed
 * into a bit table on first use; Glyph looks a character up there, and Append turns its lit pixels
 * into quads and adds one draw command for the whole text. AppendRect uses the same quad helper
 * for a single rectangle.
 */
#include "platform/app/TinyFont.h"

#include <array>

namespace zk {
namespace {

// One character and its pattern: 7 strings of 5 characters, top row first. The table builder reads
// exactly that many, so a new glyph must keep this shape.
struct GlyphDef {
    char C;
    const char* Rows[7];
};

// '#' marks a lit pixel.
constexpr GlyphDef Defs[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'%', {"##  #", "##  #", "   # ", "  #  ", " #   ", "#  ##", "#  ##"}},
};

// The glyphs indexed by character code, so a lookup needs no search. Has tells a defined glyph
// from a code with no pattern, whose rows are all zero as well.
struct Table {
    std::array<std::array<uint8_t, 7>, 128> Bits{};
    std::array<bool, 128> Has{};
    Table()
    {
        for (const GlyphDef& d : Defs) {
            auto i = static_cast<unsigned char>(d.C);
            Has[i] = true;
            for (int r = 0; r < 7; ++r) {
                // The leftmost column goes to bit 4, so " ### " becomes 8 + 4 + 2 = 14.
                uint8_t b = 0;
                for (int c = 0; c < 5; ++c)
                    if (d.Rows[r][c] == '#')
                        b |= uint8_t(1u << (4 - c));
                Bits[i][size_t(r)] = b;
            }
        }
    }
};

const Table& T()
{
    // Built on the first call and kept until the program ends, so the row pointers Glyph hands out
    // stay valid.
    static const Table t;
    return t;
}

void Quad(UiDrawList& out, Vec2 a, Vec2 b, uint32_t rgba)
{
    // Indices count from the start of the whole vertex list, so the base must be read before the
    // four corners are added. The two triangles share the diagonal from a to b.
    auto base = static_cast<uint32_t>(out.Vertices.size());
    out.Vertices.push_back({{a.x, a.y}, {0, 0}, rgba});
    out.Vertices.push_back({{b.x, a.y}, {1, 0}, rgba});
    out.Vertices.push_back({{b.x, b.y}, {1, 1}, rgba});
    out.Vertices.push_back({{a.x, b.y}, {0, 1}, rgba});
    out.Indices.insert(out.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

const uint8_t* TinyFont::Glyph(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    // Made unsigned first, since a plain char may be negative. Bytes of 128 and up, such as those
    // of multi-byte UTF-8 characters, are then refused before the table is indexed.
    auto i = static_cast<unsigned char>(c);
    if (i >= 128 || !T().Has[i])
        return nullptr;
    return T().Bits[i].data();
}

float TinyFont::Append(UiDrawList& out, std::string_view text, Vec2 origin, float pixel, uint32_t rgba)
{
    // Remembers where this text's indices begin, so that the command at the end covers just them.
    auto first = static_cast<uint32_t>(out.Indices.size());
    float x = origin.x;
    for (char ch : text) {
        if (const uint8_t* rows = Glyph(ch))
            for (int r = 0; r < GlyphHeight; ++r) {
                // One quad per horizontal run of lit pixels.
                int c = 0;
                while (c < GlyphWidth) {
                    if (!(rows[r] & (1u << (4 - c)))) {
                        ++c;
                        continue;
                    }
                    // For " ### " the run starts at 1 and ends at 4, giving one quad three pixels
                    // wide instead of three quads. "#   #" gives two.
                    int start = c;
                    while (c < GlyphWidth && (rows[r] & (1u << (4 - c))))
                        ++c;
                    Quad(out, {x + float(start) * pixel, origin.y + float(r) * pixel},
                         {x + float(c) * pixel, origin.y + float(r + 1) * pixel}, rgba);
                }
            }
        // Blank and unknown characters move the pen as well, so columns stay aligned.
        x += float(Advance) * pixel;
    }
    // Text with no lit pixels adds no command, which avoids an empty draw.
    auto count = static_cast<uint32_t>(out.Indices.size()) - first;
    if (count)
        out.Commands.push_back({0, first, count});
    // The width includes the blank column after the last character: 3 characters at 2 pixels each
    // give 36.
    return x - origin.x;
}

void AppendRect(UiDrawList& out, Vec2 min, Vec2 max, uint32_t rgba)
{
    auto first = static_cast<uint32_t>(out.Indices.size());
    Quad(out, min, max, rgba);
    // Six indices are the two triangles of one quad.
    out.Commands.push_back({0, first, 6});
}

} // namespace zk
