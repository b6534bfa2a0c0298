// Writes every clip of the game as a 16-bit mono WAV into a folder, plus
// clips.txt listing them. Same input, same bytes: nothing here is random
// beyond seeded noise.
//   soundsynth --out DIR
//   soundsynth --list
#include "Clips.h"
#include "Wav.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    std::string out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--list") == 0) {
            for (auto& c : soundsynth::AllClips())
                std::printf("%.*s\n", static_cast<int>(c.Name.size()), c.Name.data());
            return 0;
        } else {
            std::fprintf(stderr, "soundsynth: unknown option '%s'\nusage: soundsynth --out DIR | --list\n", argv[i]);
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: soundsynth --out DIR | --list\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    std::string manifest;
    for (auto& c : soundsynth::AllClips()) {
        std::string name(c.Name);
        std::string error;
        if (!soundsynth::WriteWav(out + "/" + name + ".wav", soundsynth::MakeClip(c), soundsynth::SampleRate, error)) {
            std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
            return 1;
        }
        manifest += name + ".wav\n";
    }
    // Written last: its presence means every clip is there.
    std::ofstream m(out + "/clips.txt", std::ios::trunc);
    m << manifest;
    if (!m) {
        std::fprintf(stderr, "soundsynth: cannot write %s/clips.txt\n", out.c_str());
        return 1;
    }
    return 0;
}
