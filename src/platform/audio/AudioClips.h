#pragma once
// Clips by name. "sfx_click" is looked up as <content>/sounds/sfx_click.wav,
// then .ogg, its header read once and the clip shared. A name that cannot be loaded is reported
// once (with the paths tried) and gives nullptr from then on.

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace zk {

class AudioClips {
public:
    // The folder that holds sounds/; ZARVOK_CONTENT_DIR unless changed.
    static void SetContentDir(std::filesystem::path dir);
    static const std::filesystem::path& ContentDir();

    static std::shared_ptr<AudioClip> Get(std::string_view name);
    // Loads a file under a name of the caller's choice (replacing a clip of
    // that name in the cache; players keep the one they hold).
    static std::shared_ptr<AudioClip> LoadFile(std::string_view name, const std::filesystem::path& path);

    // Forgets every clip and every failed name.
    static void Clear();
    static size_t Count();

    // Device internals. A clip's samples are read and decoded the first time
    // it is played on an open device (a few milliseconds for the longest
    // track; the game's clock and timing do not depend on it), not when it is
    // loaded: most clips of a scene are never heard, and headless never.
    // nullptr when the device is closed or cannot decode the file.
    static Mix_Chunk* Samples(AudioClip& clip);
    // Takes every clip's samples back (the device closes).
    static void ReleaseChunks();
};

} // namespace zk
