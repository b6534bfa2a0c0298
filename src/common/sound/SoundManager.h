#pragma once
// Plays the game's music and sound effects and keeps the music, sound and
// vibration switches (settings keys "music", "sound", "vibration"; 1 is on,
// anything else or a missing key is off).
//
// Music tracks loop on players the manager creates for them, one per track,
// as its children, kept for the scene. Each effect plays once on a
// "sound_pool" player from the pool "Pool_Sound" and goes back when its clip
// has ended. Each scene that uses sound holds its own manager.

#include "framework/MonoBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"

#include "platform/resources/Resources.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zarvok {

class SoundManager : public MonoBase {
public:
    static constexpr std::string_view SoundPoolName = "sound_pool";
    // A pooled player goes back this long after its clip has ended.
    static constexpr float ReturnMargin = 0.15f;
    static constexpr std::string_view LogPrefix = "[SoundManager.class] - ";
    // What the debug log puts before the name of a sound or track skipped
    // because its switch is off.
    static constexpr std::string_view SoundOffLog = "Is Sound Off : ";
    static constexpr std::string_view MusicOffLog = "Is Music Off : ";

    float volume = 1.0f;
    float volumeMusic = 1.0f;
    // Logs every sound or track skipped because its switch is off.
    bool debugLevel = false;
    std::vector<std::shared_ptr<zk::AudioClip>> musics;
    std::vector<std::shared_ptr<zk::AudioClip>> sounds;
    std::vector<zk::Ref<zk::AudioPlayer>> musicList;

    // The manager of the current scene (remembered until it is destroyed);
    // nullptr when the scene has none.
    static SoundManager* Instance();

    void PlayMusic(std::string_view musicName, float vol, bool isReload);
    void PlayMusic(std::string_view musicName, float vol) { PlayMusic(musicName, vol, false); }
    void PlayMusic(std::string_view musicName) { PlayMusic(musicName, volumeMusic, false); }
    bool IsMusicPlay(std::string_view music) const;
    void ReplayMusic(std::string_view music);
    void StopMusic(std::string_view music);
    void StopAllMusic();
    void MusicOn();
    void MusicOff();
    static bool IsMusicOn();

    // The pooled player, or nullptr when nothing was played.
    zk::AudioPlayer* PlaySound(std::string_view soundName, float vol);
    zk::AudioPlayer* PlaySound(std::string_view soundName) { return PlaySound(soundName, volume); }
    zk::AudioPlayer* PlaySoundDelay(std::string_view soundName, float delay);
    zk::AudioPlayer* PlaySoundAtPosition(std::string_view soundName, Vec3 pos, float vol);
    const std::shared_ptr<zk::AudioClip>* GetAudioClipByName(std::string_view name) const;
    static void SoundOn();
    static void SoundOff();
    static bool IsSoundOn();

    static void VibrationOn();
    static void VibrationOff();
    static bool IsVibrationOn();
    // Desktop machines have nothing to vibrate: the switch is honoured and
    // the request goes to Vibrate when a platform sets it.
    void PlayVibration();
    static inline std::function<void()> Vibrate;

    zk::Routine TimeSoundRoutine(float time, std::function<void()> callback);

    // Fills musics and sounds with every clip SoundUtils names that AudioClips can load.
    void LoadClips();
    // Registers the template "sound_pool": one audio player, the object the
    // pool "Pool_Sound" hands out for each effect.
    static const zk::Template& RegisterSoundPoolTemplate();

protected:
    void Awake() override;

private:
    zk::AudioPlayer* FindMusicPlayer(std::string_view name) const;
    zk::AudioPlayer* SpawnPlayer(std::string_view soundName, Vec3 pos, const std::shared_ptr<zk::AudioClip>*& clip);
    void SkipLog(std::string_view what, std::string_view name) const;

    static inline zk::Ref<SoundManager> ins;
};

} // namespace zarvok
