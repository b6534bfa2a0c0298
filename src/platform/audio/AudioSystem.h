#pragma once
// Starts the mixer voices of delayed plays once their delay is over (after
// LateUpdate each frame). Only delayed plays on an open device pass through
// here; everything else about a player is worked out from the clock.

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

#include <vector>

namespace zk {

class AudioPlayer;

class AudioSystem final : public SceneService {
public:
    explicit AudioSystem(Scene&) {}
    void PostLateUpdate() override;
    void OnSceneUnload() override { _scheduled.clear(); }

    void Schedule(AudioPlayer& player);

private:
    std::vector<Ref<AudioPlayer>> _scheduled;
};

} // namespace zk
