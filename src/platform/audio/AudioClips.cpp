/*
 * Keeps the shared clips by name and decodes their samples on demand. Get serves a name from the
 * cache or looks for its file, while LoadFile puts a given file under a given name; both build the
 * clip through Load, which reads only its information. Samples come later, when Samples is called
 * with the device open, and ReleaseChunks takes them back before it closes. All of this shares one
 * static Cache without any locking, so calls must not overlap between threads.
 */
#include "platform/audio/AudioClips.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/resources/FileRead.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zk {

namespace {

// Clips keeps its entries alive, while Live only observes them, so a clip dropped by the cache and
// its players is still destroyed. The std::less<> comparators allow lookups by string_view without
// building a string.
struct Cache {
    std::filesystem::path ContentDir = ZARVOK_CONTENT_DIR;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> Clips;
    std::set<std::string, std::less<>> Failed;
    std::vector<std::weak_ptr<AudioClip>> Live; // every clip still held, cached or not
};

Cache& State()
{
    static Cache cache;
    return cache;
}

// Plain file names only: scene data must not reach outside the sounds folder.
bool IsPlainName(std::string_view name)
{
    // The leading dot test rejects "..", so "../save" fails here and "a/b" fails on its slash
    // below.
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

// Registers the new clip in Live but leaves the name cache to the caller. Expired entries are
// swept on each load, which keeps the list from growing without end.
std::shared_ptr<AudioClip> Load(std::string_view name, const std::filesystem::path& path, std::string& error)
{
    SoundFileInfo info;
    if (ReadSoundFileInfo(path, info, error) != SoundFileRead::Ok)
        return nullptr;
    auto clip = std::make_shared<AudioClip>(std::string(name), path.string(), info.LengthSeconds, info.SampleRate,
                                            info.Channels);
    auto& live = State().Live;
    std::erase_if(live, [](const std::weak_ptr<AudioClip>& w) { return w.expired(); });
    live.push_back(clip);
    return clip;
}

} // namespace

void AudioClips::SetContentDir(std::filesystem::path dir) { State().ContentDir = std::move(dir); }

const std::filesystem::path& AudioClips::ContentDir() { return State().ContentDir; }

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name)
{
    Cache& cache = State();
    if (auto it = cache.Clips.find(name); it != cache.Clips.end())
        return it->second;
    if (cache.Failed.contains(name))
        return nullptr;
    // The name is marked as failed before anything is tried, so each early return below leaves it
    // marked and is logged once. Only success takes the mark off.
    cache.Failed.emplace(name);
    if (!IsPlainName(name)) {
        Log::Error("audio: '" + std::string(name) + "' is not a plain clip name; nothing loaded");
        return nullptr;
    }
    const std::filesystem::path folder = cache.ContentDir / "sounds";
    std::string tried;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path path = folder / (std::string(name) + ext);
        std::error_code ec;
        // The error_code overload reports a failed query as false instead of throwing, and the
        // next extension is then tried.
        if (!std::filesystem::is_regular_file(path, ec)) {
            tried += (tried.empty() ? "" : ", ") + path.string();
            continue;
        }
        std::string error;
        if (auto clip = Load(name, path, error)) {
            cache.Failed.erase(cache.Failed.find(name));
            cache.Clips.emplace(std::string(name), clip);
            return clip;
        }
        Log::Error("audio: clip '" + std::string(name) + "' from '" + path.string() + "': " + error);
        // A .wav that exists but cannot be read ends the search; the .ogg is not tried in its
        // place.
        return nullptr;
    }
    Log::Warning("audio: no clip named '" + std::string(name) + "' (looked for " + tried + ")");
    return nullptr;
}

// Unlike Get, this does not check the name or remember a failure, and a failed load leaves a
// cached clip of that name in place. Success removes an earlier failure mark, so Get finds the
// clip from then on.
std::shared_ptr<AudioClip> AudioClips::LoadFile(std::string_view name, const std::filesystem::path& path)
{
    std::string error;
    auto clip = Load(name, path, error);
    if (!clip) {
        Log::Error("audio: clip '" + std::string(name) + "' from '" + path.string() + "': " + error);
        return nullptr;
    }
    Cache& cache = State();
    if (auto f = cache.Failed.find(name); f != cache.Failed.end())
        cache.Failed.erase(f);
    cache.Clips.insert_or_assign(std::string(name), clip);
    return clip;
}

void AudioClips::Clear()
{
    // Live is kept on purpose: players may still hold these clips, and ReleaseChunks must reach
    // their samples when the device closes.
    State().Clips.clear();
    State().Failed.clear();
}

size_t AudioClips::Count() { return State().Clips.size(); }

Mix_Chunk* AudioClips::Samples(AudioClip& clip)
{
    // Covers three cases at once: samples already decoded are returned, while a failed clip or a
    // closed device gives the nullptr that the chunk still is.
    if (clip.Chunk() || clip.DecodeFailed() || !AudioDevice::IsOpen())
        return clip.Chunk();
    std::vector<unsigned char> bytes;
    if (ReadWholeFile(clip.Path(), bytes) != FileReadStatus::Ok) {
        Log::Error("audio: cannot read '" + clip.Path() + "' any more; clip '" + clip.Name() + "' stays silent");
        clip.SetDecodeFailed();
        return nullptr;
    }
    // The stream reads straight from bytes, which must therefore outlive the decode. The mixer
    // closes the stream itself, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("audio: the mixer cannot decode '" + clip.Path() + "' (" + Mix_GetError() + "); clip '" +
                   clip.Name() + "' stays silent");
        clip.SetDecodeFailed();
        return nullptr;
    }
    // The mixer keeps a converted clip in its conversion buffer, sized for the
    // worst case of every step (several times the result): keep only the samples.
    if (chunk->allocated && chunk->alen > 0) {
        // The copy must come from SDL_malloc, because the mixer later frees the buffer with SDL's
        // allocator. If the allocation fails, the larger buffer simply stays in use.
        if (auto* exact = static_cast<Uint8*>(SDL_malloc(chunk->alen))) {
            std::memcpy(exact, chunk->abuf, chunk->alen);
            SDL_free(chunk->abuf);
            chunk->abuf = exact;
        }
    }
    clip.AttachChunk(chunk);
    return chunk;
}

// Must run while the mixer is still open. Clips that are already gone fail to lock and are
// skipped; the rest also lose their decode failure mark, so the next device tries them again.
void AudioClips::ReleaseChunks()
{
    for (auto& weak : State().Live)
        if (auto clip = weak.lock())
            clip->ReleaseChunk();
}

} // namespace zk
