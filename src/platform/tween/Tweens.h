#pragma once
// Making and killing tweens. Each maker returns a Tween handle whose setters
// chain (see Tween.h). A tween runs in the tween system of its target's scene
// and is bound to its target: destroying the target drops the tween.
//
// Start values are read when the tween starts (after its delay) unless
// SetFrom gives one. Moves, scales and rotations default to Ease::OutQuad
// (DefaultEase); shakes and paths to Ease::Linear.

#include "platform/core/Component.h"
#include "platform/core/Fadeable.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Tween.h"

#include <concepts>
#include <functional>
#include <span>
#include <string_view>

namespace zk {

struct PathOptions {
    bool Closed = false;    // join the last point back to the first
    int Resolution = 10;    // samples per segment for constant speed
    bool Orient = true;     // face the direction of travel
    float LookAhead = 0.0f; // fraction of the path to look ahead; 0 faces along the tangent
    Vec3 Up{0.0f, 1.0f, 0.0f};
};

struct ShakeOptions {
    int Vibrato = 10;         // jitters per second
    float Randomness = 90.0f; // degrees: 0 swings straight back and forth, 180 anywhere
    bool FadeOut = true;      // shrink toward the end
};

class Tweens {
public:
    // World position.
    static Tween Move(Transform& target, Vec3 to, float duration);
    static Tween LocalMove(Transform& target, Vec3 to, float duration);
    // One local axis; the other two stay free for other code.
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    static Tween LocalScale(Transform& target, Vec3 to, float duration);
    static Tween LocalScale(Transform& target, float uniform, float duration);
    // Rotations along the shortest arc; Euler angles in degrees.
    static Tween Rotate(Transform& target, Vec3 eulerDegrees, float duration);
    static Tween Rotate(Transform& target, Quat to, float duration);
    static Tween LocalRotate(Transform& target, Vec3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& target, Quat to, float duration);

    // Jitters the local rotation (degrees per axis) around its start value and
    // comes back to it.
    static Tween ShakeRotation(Transform& target, float duration, Vec3 strengthDegrees, ShakeOptions options = {});
    static Tween ShakeRotation(Transform& target, float duration, float strengthDegrees, ShakeOptions options = {});
    // Jitters the local position around its start value.
    static Tween ShakePosition(Transform& target, float duration, Vec3 strength, ShakeOptions options = {});
    static Tween ShakePosition(Transform& target, float duration, float strength, ShakeOptions options = {});
    // A camera-style shake of local position and rotation that swells over the
    // fade-in and dies over the fade-out (duration = fade-in + fade-out).
    // Put it on a camera rig's child so that following code can move the parent.
    static Tween CameraShake(Transform& target, CameraShakeOptions options = {});

    // Opacity of a component that is fadeable.
    template <class T>
        requires std::derived_from<T, Component> && std::derived_from<T, IFadeable>
    static Tween Fade(T& target, float to, float duration)
    {
        return Fade(static_cast<Component&>(target), static_cast<IFadeable&>(target), to, duration);
    }
    // Opacity of something owned by `owner` (a material of a renderer...); it
    // must live as long as its owner.
    static Tween Fade(Component& owner, IFadeable& fadeable, float to, float duration);
    static Tween Fade(GameObject& owner, IFadeable& fadeable, float to, float duration);

    // Any float, fed to `setter` every frame; bound to `owner`.
    static Tween Float(Component& owner, float from, float to, float duration, std::function<void(float)> setter);
    static Tween Float(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter);

    // Moves through `points` (world positions) at constant speed, from the
    // first point, facing along the path unless told otherwise. An empty list
    // makes no tween.
    static Tween Path(Transform& target, std::span<const Vec3> points, float duration, PathOptions options = {});

    // Tweens of this object (or tweens driving one of its components); the
    // number killed. With `complete`, each jumps to its end and calls back.
    static int Kill(const GameObject& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    // Tweens bound to this component only.
    static int Kill(const Component& target, bool complete = false);
    static int KillById(uint64_t id, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const GameObject& target);
    static bool IsTweening(const Transform& target);
    // Running tweens in every scene.
    static size_t Count();
};

} // namespace zk
