#pragma once
// The camera rig's controls for the game: it starts following the player's
// zarvok and pulls the camera back each time the zarvok grows, swings it away
// when the level is lost, and shakes it.

#include "framework/SingletonGame.h"
#include "zarvok/TopDownCamera.h"

namespace zarvok {

class CameraController : public SingletonGame<CameraController> {
public:
    static constexpr float PullBackPerLevel = -0.8f;
    static constexpr float PullBackSeconds = 0.5f;
    static constexpr Vec3 LosePosition{0.0f, 12.0f, -17.0f};
    static constexpr float LoseSeconds = 2.0f;
    static constexpr float RestPitch = 38.36f;
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeStrength = 3.0f;
    static constexpr int ShakeVibrato = 2;
    static constexpr float ShakeRandomness = 90.0f;

    zk::Ref<::zarvok::TopDownCamera> TopDownCamera;
    // The camera itself, a child of the rig.
    zk::Ref<zk::GameObject> PlayerCamera;

    void SetTarget(zk::Transform& target);
    void CameraLose();
    void ShakeCamera();
};

} // namespace zarvok
