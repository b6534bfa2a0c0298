// SDL2_mixer, opened the first time the audio device is (see
// core/SharedLibrary.h). Headless runs never open a device, so they never
// load the mixer nor its codec libraries. These definitions stand in for the
// library's own entry points, with the signatures of its header; without the
// library each fails as the library does when it cannot work (an error code,
// SDL's error text set), and the device stays on the null backend.

#include "platform/core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace {

struct MixerApi {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
};

struct Mixer {
    Mixer()
    {
        MixerApi& a = Functions;
        zk::SharedLibrary& l = Library;
        Ok = l.Open("libSDL2_mixer-2.0.so.0") && l.Find("Mix_Init", a.Init) && l.Find("Mix_Quit", a.Quit) &&
             l.Find("Mix_OpenAudio", a.OpenAudio) && l.Find("Mix_QuerySpec", a.QuerySpec) &&
             l.Find("Mix_AllocateChannels", a.AllocateChannels) && l.Find("Mix_LoadWAV_RW", a.LoadWAV_RW) &&
             l.Find("Mix_FreeChunk", a.FreeChunk) && l.Find("Mix_PlayChannel", a.PlayChannel) &&
             l.Find("Mix_Volume", a.Volume) && l.Find("Mix_HaltChannel", a.HaltChannel) &&
             l.Find("Mix_Playing", a.Playing) && l.Find("Mix_CloseAudio", a.CloseAudio);
    }
    zk::SharedLibrary Library;
    MixerApi Functions;
    bool Ok = false;
};

// Opened once, on the first call (thread-safe static initialisation).
const MixerApi* Api()
{
    static const Mixer mixer;
    if (!mixer.Ok) {
        SDL_SetError("%s", mixer.Library.Error().c_str());
        return nullptr;
    }
    return &mixer.Functions;
}

} // namespace

extern "C" {

int Mix_Init(int flags)
{
    const MixerApi* a = Api();
    return a ? a->Init(flags) : 0;
}

void Mix_Quit(void)
{
    if (const MixerApi* a = Api())
        a->Quit();
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize)
{
    const MixerApi* a = Api();
    return a ? a->OpenAudio(frequency, format, channels, chunksize) : -1;
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels)
{
    const MixerApi* a = Api();
    return a ? a->QuerySpec(frequency, format, channels) : 0;
}

int Mix_AllocateChannels(int numchans)
{
    const MixerApi* a = Api();
    return a ? a->AllocateChannels(numchans) : 0;
}

Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc)
{
    if (const MixerApi* a = Api())
        return a->LoadWAV_RW(src, freesrc);
    if (src && freesrc)
        SDL_RWclose(src);
    return nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk)
{
    if (const MixerApi* a = Api())
        a->FreeChunk(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops)
{
    const MixerApi* a = Api();
    return a ? a->PlayChannel(channel, chunk, loops) : -1;
}

int Mix_Volume(int channel, int volume)
{
    const MixerApi* a = Api();
    return a ? a->Volume(channel, volume) : 0;
}

int Mix_HaltChannel(int channel)
{
    const MixerApi* a = Api();
    return a ? a->HaltChannel(channel) : 0;
}

int Mix_Playing(int channel)
{
    const MixerApi* a = Api();
    return a ? a->Playing(channel) : 0;
}

void Mix_CloseAudio(void)
{
    if (const MixerApi* a = Api())
        a->CloseAudio();
}

} // extern "C"
