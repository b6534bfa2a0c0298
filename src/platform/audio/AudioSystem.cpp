/*
 * Holds weak references to waiting players; each pass offers all of them one clock reading, then
 * drops those that are gone or no longer pending.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioPlayer.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace zk {

void AudioSystem::Schedule(AudioPlayer& player)
{
    Ref<AudioPlayer> ref(player);
    // A player scheduled again while it waits keeps its single entry.
    if (std::find(_scheduled.begin(), _scheduled.end(), ref) == _scheduled.end())
        _scheduled.push_back(ref);
}

void AudioSystem::PostLateUpdate()
{
    if (_scheduled.empty())
        return;
    const double now = Time::UnscaledSeconds();
    for (const Ref<AudioPlayer>& r : _scheduled)
        if (AudioPlayer* p = r.Get())
            p->StartVoiceIfDue(now);
    std::erase_if(_scheduled, [](const Ref<AudioPlayer>& r) {
        AudioPlayer* p = r.Get();
        return !p || !p->VoicePending();
    });
}

} // namespace zk
