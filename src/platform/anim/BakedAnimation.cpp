/*
 * Moves a clip clock forward each tick, samples the baked offsets at that time, lays them over the
 * rest poses and writes the result to the bound parts. Play must choose a clip first; before that,
 * and after Stop, nothing is written. Parts are bound on Awake, or by Advance if it finds them
 * unbound.
 */
#include "platform/anim/BakedAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <cmath>

namespace zk {

BakedAnimation::BakedAnimation(BakedClipSetPtr clips) : _clips(std::move(clips))
{
    // Other methods dereference _clips unchecked; with an empty set Play refuses every number.
    if (!_clips)
        _clips = BakedClipSet::Bake({}, {});
}

void BakedAnimation::Awake()
{
    Rebind();
}

void BakedAnimation::Rebind()
{
    _binding.Bind(transform(), _clips->Parts(), "BakedAnimation");
    _pose.resize(_binding.Count());
}

void BakedAnimation::Play(int index)
{
    if (index < 0 || index >= _clips->ClipCount()) {
        Log::Warning("BakedAnimation on \"" + gameObject().Name() + "\": no clip " + std::to_string(index));
        return;
    }
    _clip = index;
    _time = Phase;
}

void BakedAnimation::Update()
{
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void BakedAnimation::Advance(float seconds)
{
    if (_clip < 0)
        return;
    if (!_binding.Bound())
        Rebind();
    _time += seconds * Speed;
    // Keep the clock small so that float precision holds over long runs.
    const BakedClip& clip = _clips->Clips()[size_t(_clip)];
    // A 0.5 s clip folds once past 32 s; fmod removes whole loops, so the motion does not jump.
    if (clip.Loop && _time > clip.Length * 64.0f)
        _time = std::fmod(_time, clip.Length);
    auto rest = _binding.Rest();
    for (size_t i = 0; i < _pose.size(); ++i)
        _pose[i] = ApplyOffset(rest[i], _clips->Sample(_clip, i, _time));
    _binding.Apply(_pose);
}

} // namespace zk
