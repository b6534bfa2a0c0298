/*
 * Plays music and sound effects by clip name, each behind its own on/off setting. LoadClips fills
 * the two clip lists that the play calls search, so it has to run before them. Music players are
 * created once per track as children of this object and kept in musicList for reuse. Effect
 * players are borrowed from the sound pool through SpawnPlayer and go back on a timer set when
 * playback starts, so a caller should not keep the returned pointer beyond that.
 */
#include "common/sound/SoundManager.h"

#include "common/PoolUtils.h"
#include "common/sound/SoundUtils.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

#include <string>

namespace zarvok {
namespace {

// A setting that was never stored reads as 0 and so counts as off.
bool IsOn(const char* key) { return zk::Settings::GetInt(key, 0) == 1; }

// Returns a pointer into the list, valid only until the list changes. Null entries are skipped,
// and the first match wins.
const std::shared_ptr<zk::AudioClip>* FindClip(const std::vector<std::shared_ptr<zk::AudioClip>>& clips,
                                               std::string_view name)
{
    for (const auto& c : clips)
        if (c && c->Name() == name)
            return &c;
    return nullptr;
}

} // namespace

SoundManager* SoundManager::Instance()
{
    // A cached manager that is gone or being destroyed is passed over and the search runs again;
    // the result can still be nullptr.
    if (SoundManager* m = ins.Get(); m && !m->IsDestroying())
        return m;
    ins = zk::FindObjectOfType<SoundManager>();
    return ins.Get();
}

void SoundManager::Awake()
{
    MonoBase::Awake();
    SoundUtils::WireFrameworkSounds();
}

// ---- music

zk::AudioPlayer* SoundManager::FindMusicPlayer(std::string_view name) const
{
    for (const auto& p : musicList)
        if (zk::AudioPlayer* player = p.Get(); player && player->gameObject().Name() == name)
            return player;
    return nullptr;
}

// Unless isReload is set, all other tracks are stopped before this one starts; with it they play
// on underneath. A track that has played before gets its old player back, so musicList holds one
// player per track.
void SoundManager::PlayMusic(std::string_view musicName, float vol, bool isReload)
{
    if (!IsMusicOn()) {
        SkipLog(MusicOffLog, musicName);
        return;
    }
    // A track that plays is never restarted.
    if (IsMusicPlay(musicName))
        return;
    const std::shared_ptr<zk::AudioClip>* clip = FindClip(musics, musicName);
    if (!isReload)
        StopAllMusic();
    if (!clip)
        return;
    if (zk::AudioPlayer* player = FindMusicPlayer((*clip)->Name())) {
        if (player->IsPlaying())
            return;
        player->SetLoop(true);
        player->Play();
        player->SetVolume(vol);
        return;
    }
    // The object takes the clip's name because FindMusicPlayer matches on object names; under
    // another name the track would not be found again or seen as playing.
    zk::GameObject& go = gameObject().scene().CreateObject((*clip)->Name(), &transform());
    auto& player = go.AddComponent<zk::AudioPlayer>(*clip);
    player.SetLoop(true);
    player.SetVolume(volumeMusic);
    player.Play();
    musicList.emplace_back(player);
}

bool SoundManager::IsMusicPlay(std::string_view music) const
{
    zk::AudioPlayer* player = FindMusicPlayer(music);
    return player && player->IsPlaying();
}

// Restarts only a track that already has a player. It creates none and leaves other tracks alone.
void SoundManager::ReplayMusic(std::string_view music)
{
    if (!IsMusicOn())
        return;
    if (zk::AudioPlayer* player = FindMusicPlayer(music); player && !player->IsPlaying())
        player->Play();
}

void SoundManager::StopMusic(std::string_view music)
{
    if (zk::AudioPlayer* player = FindMusicPlayer(music))
        player->Stop();
}

// Stopped players stay in musicList, ready for PlayMusic or ReplayMusic.
void SoundManager::StopAllMusic()
{
    for (const auto& p : musicList)
        if (zk::AudioPlayer* player = p.Get())
            player->Stop();
}

void SoundManager::MusicOn() { zk::Settings::SetInt(SettingKeys::Music, 1); }

// Silences what is playing as well as storing the setting, whereas MusicOn only stores it and
// starts no track.
void SoundManager::MusicOff()
{
    StopAllMusic();
    zk::Settings::SetInt(SettingKeys::Music, 0);
}

bool SoundManager::IsMusicOn() { return IsOn(SettingKeys::Music); }

// ---- sound effects

const std::shared_ptr<zk::AudioClip>* SoundManager::GetAudioClipByName(std::string_view name) const
{
    return FindClip(sounds, name);
}

// Checks the setting and the clip before touching the pool, so a muted or unknown sound takes no
// player out. Whenever a player is returned, clip is set too, which is why the callers dereference
// it without a test.
zk::AudioPlayer* SoundManager::SpawnPlayer(std::string_view soundName, Vec3 pos,
                                           const std::shared_ptr<zk::AudioClip>*& clip)
{
    if (!IsSoundOn()) {
        SkipLog(SoundOffLog, soundName);
        return nullptr;
    }
    clip = GetAudioClipByName(soundName);
    if (!clip)
        return nullptr;
    zk::GameObject* go = PoolUtils::SpawnSound(SoundPoolName, pos, zk::IdentityQuat());
    if (!go)
        return nullptr;
    zk::AudioPlayer* player = go->GetComponent<zk::AudioPlayer>();
    if (!player) {
        zk::Log::Error(std::string(LogPrefix) + "the pooled \"" + std::string(SoundPoolName) +
                       "\" has no audio player");
        // Given back at once, since no timed return has been set for it yet.
        PoolUtils::DespawnSound(*go);
        return nullptr;
    }
    return player;
}

zk::AudioPlayer* SoundManager::PlaySound(std::string_view soundName, float vol)
{
    return PlaySoundAtPosition(soundName, Vec3(0.0f), vol);
}

zk::AudioPlayer* SoundManager::PlaySoundAtPosition(std::string_view soundName, Vec3 pos, float vol)
{
    const std::shared_ptr<zk::AudioClip>* clip = nullptr;
    zk::AudioPlayer* player = SpawnPlayer(soundName, pos, clip);
    if (!player)
        return nullptr;
    player->SetClip(*clip);
    player->SetLoop(false);
    player->SetVolume(vol);
    player->Play();
    // The return is timed from the clip's length, which works because looping was switched off
    // above; the margin keeps the tail from being cut.
    PoolUtils::DespawnSound(player->gameObject(), (*clip)->Length() + ReturnMargin);
    return player;
}

zk::AudioPlayer* SoundManager::PlaySoundDelay(std::string_view soundName, float delay)
{
    const std::shared_ptr<zk::AudioClip>* clip = nullptr;
    zk::AudioPlayer* player = SpawnPlayer(soundName, Vec3(0.0f), clip);
    if (!player)
        return nullptr;
    player->SetClip(*clip);
    player->SetLoop(false);
    player->PlayDelayed(delay);
    // The delay counts towards the return: a 2 s clip delayed by 1 s goes back after 3 s plus the
    // margin.
    PoolUtils::DespawnSound(player->gameObject(), (*clip)->Length() + delay + ReturnMargin);
    return player;
}

void SoundManager::SoundOn() { zk::Settings::SetInt(SettingKeys::Sound, 1); }
void SoundManager::SoundOff() { zk::Settings::SetInt(SettingKeys::Sound, 0); }
bool SoundManager::IsSoundOn() { return IsOn(SettingKeys::Sound); }

// ---- vibration

void SoundManager::VibrationOn() { zk::Settings::SetInt(SettingKeys::Vibration, 1); }
void SoundManager::VibrationOff() { zk::Settings::SetInt(SettingKeys::Vibration, 0); }
bool SoundManager::IsVibrationOn() { return IsOn(SettingKeys::Vibration); }

void SoundManager::PlayVibration()
{
    // Vibrate may be unset, in which case the call does nothing.
    if (IsVibrationOn() && Vibrate)
        Vibrate();
}

// ---- misc

zk::Routine SoundManager::TimeSoundRoutine(float time, std::function<void()> callback)
{
    // The callback is taken by value, so the routine owns its copy through the wait.
    co_await zk::Wait(time);
    if (callback)
        callback();
}

void SoundManager::LoadClips()
{
    // Names already in the list are skipped, so a repeated call adds only what is absent. A clip
    // that cannot be obtained is left out, and playing it later finds nothing.
    auto load = [](std::span<const std::string_view> names, std::vector<std::shared_ptr<zk::AudioClip>>& into) {
        for (std::string_view name : names)
            if (FindClip(into, name) == nullptr)
                if (auto clip = zk::AudioClips::Get(name))
                    into.push_back(std::move(clip));
    };
    load(SoundUtils::MusicNames(), musics);
    load(SoundUtils::SoundNames(), sounds);
}

const zk::Template& SoundManager::RegisterSoundPoolTemplate()
{
    // Each instance is built with the audio player that SpawnPlayer looks for.
    return zk::Resources::RegisterTemplate(std::string(SoundPoolName),
                                           [](zk::GameObject& root) { root.AddComponent<zk::AudioPlayer>(); });
}

void SoundManager::SkipLog(std::string_view what, std::string_view name) const
{
    if (debugLevel)
        zk::Log::Info(std::string(LogPrefix) + std::string(what) + std::string(name));
}

} // namespace zarvok
