// navbake: bakes a level's navmesh file from a JSON description of its ground
// and obstacle boxes.
//   navbake <level.json> <out.navmesh>

#include "platform/nav/NavBake.h"
#include "platform/nav/NavBakeJson.h"
#include "platform/nav/NavMeshFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: navbake <level.json> <out.navmesh>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "navbake: cannot open %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty string, which is left to the parser to judge.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    zk::NavBakeInput input;
    std::string error;
    // Parsing, baking and saving run in strict order, each feeding the next, and the first failure
    // ends the program with 1. The output path is first used by Save, so bad input leaves an
    // existing navmesh untouched.
    if (!zk::ParseNavBakeInput(text, input, error)) {
        std::fprintf(stderr, "navbake: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::vector<uint8_t> file;
    if (!zk::BakeNavMesh(input, file, error)) {
        std::fprintf(stderr, "navbake: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!zk::NavMeshFile::Save(argv[2], file, error)) {
        std::fprintf(stderr, "navbake: %s\n", error.c_str());
        return 1;
    }
    std::printf("navbake: wrote %s (%zu bytes, %zu ground and %zu obstacle boxes)\n", argv[2], file.size(),
                input.Ground.size(), input.Obstacles.size());
    return 0;
}
