/*
 * Times a clip on the unscaled clock and asks the device to sound it. Whether it is playing, and
 * how far in, follows from the start time and clip length alone, never from the mixer, so an empty
 * voice changes nothing. Play is a delayed play of zero seconds: without a delay the voice starts
 * at once, otherwise it waits until StartVoiceIfDue is called at or after the start time.
 */
#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {
// The clock moves in whole ticks: a clip ends on the tick that reaches its length.
constexpr double kEndSlack = 1e-6;
} // namespace

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again returns early, so a sound in progress is not cut off.
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume)
{
    // A NaN or infinite volume becomes silence here, unlike the master volume, where it becomes
    // full.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioDevice::SetVolume(_voice, _volume);
}

void AudioPlayer::Play() { PlayDelayed(0.0f); }

void AudioPlayer::PlayDelayed(float seconds)
{
    if (!_clip)
        return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: '" + gameObject().Name() + "' cannot play '" + _clip->Name() +
                     "' while it is inactive or disabled");
        return;
    }
    Stop();
    // Negative, NaN and infinite delays all count as no delay.
    const double delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    _playing = true;
    // The loop flag is copied at the start, and the timing below reads this copy.
    _playingLoop = _loop;
    _startAt = Time::UnscaledSeconds() + delay;
    if (delay <= 0.0) {
        _voice = AudioDevice::Start(*_clip, _playingLoop, _volume);
    } else {
        _pending = true;
        if (AudioDevice::IsOpen())
            gameObject().scene().Service<AudioSystem>().Schedule(*this);
    }
}

void AudioPlayer::Stop()
{
    AudioDevice::Stop(_voice);
    _voice = {};
    _playing = false;
    _pending = false;
}

bool AudioPlayer::IsPlaying() const
{
    if (!_playing || !_clip)
        return false;
    if (_playingLoop)
        return true;
    // The delay counts as playing too: a 0.5 s clip due at 2.0 reports true from the call until
    // just before 2.5.
    return Time::UnscaledSeconds() < _startAt + _clip->Length() - kEndSlack;
}

float AudioPlayer::PlaybackSeconds() const
{
    if (!IsPlaying())
        return 0.0f;
    const double into = Time::UnscaledSeconds() - _startAt;
    if (into <= 0.0)
        return 0.0f;
    const double length = _clip->Length();
    // A looping 2 s clip that began 5 s ago is at 1 s. The length test avoids fmod by zero.
    return static_cast<float>(_playingLoop && length > 0.0 ? std::fmod(into, length) : into);
}

void AudioPlayer::StartVoiceIfDue(double now)
{
    if (!_pending || now + kEndSlack < _startAt)
        return;
    // Cleared before starting, so one delayed play starts at most one voice.
    _pending = false;
    if (_playing && _clip)
        _voice = AudioDevice::Start(*_clip, _playingLoop, _volume);
}

} // namespace zk
