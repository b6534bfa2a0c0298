#pragma once
// Engine internal: the pooled state of one tween. Game code uses Tween and
// Tweens instead.

#include "platform/core/Fadeable.h"
#include "platform/core/Object.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace zk::detail {

enum class TweenKind : uint8_t {
    Move,
    LocalMove,
    LocalMoveAxis,
    LocalScale,
    Rotate,
    LocalRotate,
    ShakeRotation,
    ShakePosition,
    CameraShake,
    Fade,
    Float,
    Path,
};

struct PathSettings {
    bool Orient = true;
    float LookAhead = 0.0f;
    Vec3 Up{0.0f, 1.0f, 0.0f};
};

struct TweenSlot {
    // Identity and pool bookkeeping.
    uint32_t Generation = 1;
    bool Alive = false;
    bool Started = false;
    bool HasFrom = false;
    bool Unscaled = false;
    bool UseCurve = false;
    TweenKind Kind = TweenKind::Move;
    LoopType Loop = LoopType::Restart;
    Ease EaseType = DefaultEase;
    uint8_t Axis = 0;

    Ref<Object> Target;   // the tween dies with it
    HandleId Owner;       // the game object, for Kill by object
    IFadeable* Fadeable = nullptr; // valid while Target lives
    uint64_t Id = 0;
    uint64_t CreatedFrame = 0;

    float Duration = 0.0f;
    float Delay = 0.0f;
    int Loops = 1;
    double Elapsed = 0.0; // delay included

    Vec3 From{0.0f};
    Vec3 To{0.0f};
    Quat FromRotation = IdentityQuat();
    Quat ToRotation = IdentityQuat();

    ShakeWaypoints Waypoints;
    CameraShakeNoise CameraNoise;
    PathSettings PathOptions;
    CatmullRomPath Path;   // storage kept across reuse
    AnimationCurve Curve;  // storage kept across reuse
    std::function<void()> Completed;
    std::function<void(float)> Setter;
};

} // namespace zk::detail
