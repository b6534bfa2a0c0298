#pragma once
// The audio output. Until Open succeeds (and after Close) the engine runs on
// the null backend: players keep exactly the same timing, nothing is mixed.
// Players measure time on the engine's unscaled clock, so a sound lasts its
// clip's length whatever the time scale, headless or not.
//
// Open picks SDL's audio driver from SDL_AUDIODRIVER unless the options name
// one; "disk" writes the mix to the file named by SDL_DISKAUDIOFILE, which
// lets tests check what was actually played.

#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

class AudioClip;

struct AudioOptions {
    std::string Driver;   // empty: SDL's choice
    // The game's clips are 22,050 Hz mono: mixed in their own format, a played
    // clip's samples take no more memory than its file.
    int Frequency = 22050;
    int Channels = 1;
    int ChunkFrames = 1024;
    int Voices = 32;      // sounds that can be heard at once
};

// A sound being mixed on one channel. The token tells it apart from a later
// sound on the same channel.
struct AudioVoice {
    int Channel = -1;
    uint32_t Token = 0;
    explicit operator bool() const { return Channel >= 0; }
};

class AudioDevice {
public:
    // False (with a log line saying why) leaves the null backend in place.
    static bool Open(const AudioOptions& options = {});
    static void Close();
    static bool IsOpen();
    // The SDL driver in use, or "null".
    static std::string_view DriverName();

    // Scales every player (0..1); mute silences without stopping anything.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    static void SetMuted(bool muted);
    static bool Muted();

    // Player internals. Start gives an empty voice on the null backend, for a
    // silent clip or when every channel is busy.
    static AudioVoice Start(AudioClip& clip, bool loop, float volume);
    static void Stop(AudioVoice voice);
    static void SetVolume(AudioVoice voice, float volume);
    // True while the mixer is still sounding this voice.
    static bool IsSounding(AudioVoice voice);
};

} // namespace zk
