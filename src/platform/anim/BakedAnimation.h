#pragma once
// Plays baked clips (BakedClipSet) by number on its object's parts. Many
// instances share one clip set; each has its own clock and a phase offset,
// so a crowd spawned together does not move in step.

#include "platform/anim/BakedClips.h"
#include "platform/anim/PartBinding.h"
#include "platform/core/Component.h"

#include <vector>

namespace zk {

class BakedAnimation : public Component {
public:
    explicit BakedAnimation(BakedClipSetPtr clips);

    // Starts clip `index` from its beginning plus Phase; an unknown number is
    // logged and ignored. Playing the clip that already plays restarts it.
    void Play(int index);
    void Stop() { _clip = -1; }
    int CurrentClip() const { return _clip; }
    bool IsPlaying() const { return _clip >= 0; }
    float ClipTime() const { return _time; }
    const BakedClipSet& Clips() const { return *_clips; }
    const PartBinding& Parts() const { return _binding; }

    float Speed = 1.0f;
    float Phase = 0.0f; // seconds added to the clock at every Play
    bool UnscaledTime = false;

    void Rebind();
    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    BakedClipSetPtr _clips;
    PartBinding _binding;
    std::vector<PartPose> _pose; // this tick's pose of every bound part
    int _clip = -1;
    float _time = 0.0f;
};

} // namespace zk
