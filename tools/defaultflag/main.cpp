// Draws the "default" flag, shown for a player whose country is unknown:
// a zarvok footprint on a slate-blue field, 16 x 11 like the country flags.
//   defaultflag OUT.png
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: defaultflag OUT.png\n");
        return 2;
    }
    static const char* const Art[11] = {
        "................",
        "................",
        "...#...##...#...",
        "....#..##..#....",
        ".....#.##.#.....",
        "......####......",
        "......####......",
        ".......##.......",
        ".......##.......",
        "................",
        "................",
    };
    const int w = 16, h = 11;
    std::vector<uint8_t> rgb(static_cast<size_t>(w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[static_cast<size_t>((y * w + x) * 3)];
            bool print = Art[y][x] == '#';
            // A slightly darker band at top and bottom gives the field some depth.
            bool band = y == 0 || y == h - 1;
            p[0] = print ? 0xf4 : (band ? 0x2c : 0x3d);
            p[1] = print ? 0xee : (band ? 0x47 : 0x5f);
            p[2] = print ? 0xd8 : (band ? 0x63 : 0x80);
        }
    if (!stbi_write_png(argv[1], w, h, 3, rgb.data(), w * 3)) {
        std::fprintf(stderr, "defaultflag: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
