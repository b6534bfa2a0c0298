#pragma once
// Plays one clip at a time: volume, loop, play now or after a delay, stop.
//
// Timing is the player's own and follows the engine's unscaled clock: a
// player is playing from Play (or PlayDelayed, delay included) until its
// clip's length has passed, or until Stop when it loops. The same holds on
// the null backend, so game logic that waits for a sound behaves the same
// headless. Disabling or destroying the player stops it.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

#include <memory>

namespace zk {

class AudioPlayer : public Component {
public:
    AudioPlayer() = default;
    explicit AudioPlayer(std::shared_ptr<AudioClip> clip) : _clip(std::move(clip)) {}

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A different clip stops the player.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    // Clamped to 0..1; applies at once to a sound that plays.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }

    // Starts the clip from its beginning (again, if it was playing). Does
    // nothing without a clip or while the player is inactive or disabled.
    void Play();
    // As Play, with the clip starting `seconds` later (real seconds).
    void PlayDelayed(float seconds);
    void Stop();

    // True from Play until the clip has run out (never for a looping clip
    // until Stop), including a delay before it starts.
    bool IsPlaying() const;
    // 0 without a clip.
    float ClipLength() const { return _clip ? _clip->Length() : 0.0f; }
    // Seconds into the clip; 0 before it starts and after it ends.
    float PlaybackSeconds() const;
    // True while the mixer is actually sounding it: never on the null
    // backend, nor when every voice was busy. Game logic uses IsPlaying.
    bool IsSounding() const { return AudioDevice::IsSounding(_voice); }

    // Audio system internals: starts the mixer voice once the delay is over.
    void StartVoiceIfDue(double now);
    bool VoicePending() const { return _pending; }

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playing = false;
    bool _pending = false;   // waiting for its delay to start the voice
    bool _playingLoop = false;
    double _startAt = 0.0;   // unscaled seconds
    AudioVoice _voice;
};

} // namespace zk
