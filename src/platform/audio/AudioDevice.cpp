/*
 * Opens and closes the SDL mixer and plays clips on its channels. Start fetches a clip's samples,
 * lets the mixer choose a free channel and returns a voice holding the channel number and a fresh
 * token. Stop, SetVolume and IsSounding first check that token, so an old voice cannot touch a
 * sound that has since taken its channel. Master volume and mute live in the shared state and are
 * combined with each player's own volume whenever a channel is set. While the device is closed,
 * Start returns an empty voice and the other voice calls do nothing.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zk {

namespace {

// Token 0 marks a channel that was never started or was stopped through Stop. A sound that ends by
// itself leaves its token in place.
struct Channel {
    uint32_t Token = 0;
    float Volume = 1.0f; // the player's, before master volume and mute
};

// Channels is indexed by the mixer's channel number.
struct DeviceState {
    bool Open = false;
    std::string Driver = "null";
    std::vector<Channel> Channels;
    uint32_t NextToken = 1;
    float Master = 1.0f;
    bool Muted = false;
    bool Hinted = false; // we forced SDL's driver choice
};

DeviceState& State()
{
    static DeviceState s;
    return s;
}

// Scales to the mixer's range of 0 to MIX_MAX_VOLUME, which is 128: a player at 0.5 under a master
// of 0.5 gives 32.
int MixerVolume(float playerVolume)
{
    const DeviceState& s = State();
    if (s.Muted)
        return 0;
    float v = std::clamp(playerVolume, 0.0f, 1.0f) * s.Master;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// Removes the hint only if Open set it, so a later Open without a named driver gets SDL's own
// choice again.
void ClearDriverHint()
{
    if (State().Hinted)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    State().Hinted = false;
}

// A voice {3, 7} is refused once channel 3 has been started again with token 9. The empty voice
// fails on its channel of -1.
bool Owns(AudioVoice voice)
{
    const DeviceState& s = State();
    return s.Open && voice.Channel >= 0 && static_cast<size_t>(voice.Channel) < s.Channels.size() &&
           s.Channels[static_cast<size_t>(voice.Channel)].Token == voice.Token;
}

} // namespace

bool AudioDevice::Open(const AudioOptions& options)
{
    DeviceState& s = State();
    if (s.Open)
        return true;
    // The hint must be in place before the subsystem starts, since that is when SDL reads it.
    // Override priority lets it win over the environment variable.
    if (!options.Driver.empty())
        s.Hinted = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.Driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "); sounds are timed but silent");
        ClearDriverHint();
        return false;
    }
    // If audio was already running, SDL_InitSubSystem only raised a count and ignored the hint.
    // SDL_AudioInit then shuts down the current driver and starts the named one.
    if (!options.Driver.empty()) {
        // Audio was already up on another driver (started with the window).
        const char* current = SDL_GetCurrentAudioDriver();
        if ((!current || options.Driver != current) && SDL_AudioInit(options.Driver.c_str()) != 0) {
            Log::Warning("audio: cannot start the '" + options.Driver + "' audio driver (" + SDL_GetError() +
                         "); sounds are timed but silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ClearDriverHint();
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(options.Frequency, AUDIO_S16SYS, std::clamp(options.Channels, 1, 2),
                      std::max(256, options.ChunkFrames)) != 0) {
        Log::Warning(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                     "); sounds are timed but silent");
        // A failure undoes the steps so far in reverse, so that a later Open starts from the same
        // state.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ClearDriverHint();
        return false;
    }
    const int voices = Mix_AllocateChannels(std::max(1, options.Voices));
    // Sized by the count the mixer granted, not the one requested, so each granted channel has an
    // entry.
    s.Channels.assign(static_cast<size_t>(voices), Channel{});
    s.Open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    s.Driver = driver ? driver : "unknown";
    Log::Info("audio: mixing on the '" + s.Driver + "' driver with " + std::to_string(voices) + " voices");
    return true;
}

void AudioDevice::Close()
{
    DeviceState& s = State();
    if (!s.Open)
        return;
    // The order matters: playback halts first, then the clips free their chunks while the mixer is
    // still open, and only then is it shut down.
    Mix_HaltChannel(-1);
    AudioClips::ReleaseChunks();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ClearDriverHint();
    // NextToken is not reset, so a voice kept from before does not match the first sounds after a
    // new Open. Master volume and mute carry over as well.
    s.Open = false;
    s.Driver = "null";
    s.Channels.clear();
}

bool AudioDevice::IsOpen() { return State().Open; }

std::string_view AudioDevice::DriverName() { return State().Driver; }

void AudioDevice::SetMasterVolume(float volume)
{
    DeviceState& s = State();
    // A NaN or infinite volume becomes full volume, and 1.5 is cut to 1. The value is stored even
    // when closed, and Start applies it later.
    s.Master = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (!s.Open)
        return;
    for (size_t i = 0; i < s.Channels.size(); ++i)
        if (s.Channels[i].Token != 0)
            Mix_Volume(static_cast<int>(i), MixerVolume(s.Channels[i].Volume));
}

float AudioDevice::MasterVolume() { return State().Master; }

void AudioDevice::SetMuted(bool muted)
{
    State().Muted = muted;
    SetMasterVolume(State().Master); // re-applies every channel's volume
}

bool AudioDevice::Muted() { return State().Muted; }

AudioVoice AudioDevice::Start(AudioClip& clip, bool loop, float volume)
{
    DeviceState& s = State();
    if (!s.Open)
        return {};
    Mix_Chunk* chunk = AudioClips::Samples(clip);
    if (!chunk)
        return {};
    // The -1 asks for the first free channel; the loop count is -1 for endless and 0 for a single
    // play.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= s.Channels.size())
        return {}; // every voice busy: this one goes unheard, its timing stays
    // The channel is known only once playback has begun, so its volume can be set only now,
    // replacing whatever the last sound there left.
    Mix_Volume(channel, MixerVolume(volume));
    Channel& c = s.Channels[static_cast<size_t>(channel)];
    c.Token = s.NextToken++;
    // When the counter wraps round it skips 0, which stands for no sound.
    if (s.NextToken == 0)
        s.NextToken = 1;
    c.Volume = volume;
    return {channel, c.Token};
}

void AudioDevice::Stop(AudioVoice voice)
{
    if (!Owns(voice))
        return;
    Mix_HaltChannel(voice.Channel);
    // Clearing the token makes copies of this voice stale at once.
    State().Channels[static_cast<size_t>(voice.Channel)].Token = 0;
}

void AudioDevice::SetVolume(AudioVoice voice, float volume)
{
    if (!Owns(voice))
        return;
    State().Channels[static_cast<size_t>(voice.Channel)].Volume = volume;
    Mix_Volume(voice.Channel, MixerVolume(volume));
}

// Ownership alone is not enough, because a sound that ended by itself keeps its token until the
// channel is used again.
bool AudioDevice::IsSounding(AudioVoice voice) { return Owns(voice) && Mix_Playing(voice.Channel) != 0; }

} // namespace zk
