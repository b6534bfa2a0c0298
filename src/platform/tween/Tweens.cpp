/*
 * Makes tweens by taking a slot from the tween system of the owner's scene and filling in the
 * fields its kind needs. Each maker goes through Make, writes end values, callbacks or shake and
 * path data into the slot, and returns the handle. This must happen before control returns to the
 * frame loop, since the system steps the slot from the next frame on. Kills and queries go the
 * other way: they ask every registered system and combine the answers.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"

#include <cmath>

namespace zk {

using detail::TweenKind;
using detail::TweenSlot;

namespace {

TweenSystem& SystemOf(const GameObject& o) { return o.scene().Service<TweenSystem>(); }

// The handle to return along with direct access to the slot for filling it in. Use it only inside
// a maker: the reference does not notice when the slot is freed and reused.
struct Made {
    Tween Handle;
    TweenSlot& Slot;
};

Made Make(TweenKind kind, Object& target, GameObject& owner, float duration)
{
    TweenSystem& system = SystemOf(owner);
    Tween t = system.Create(kind, target, owner, duration);
    // Resolve cannot give null here, as Create has just made the slot live with this very
    // generation.
    return {t, *system.Resolve(t)};
}

// Binds the tween to the game object, not the transform, which is what the system's transform
// kinds expect as their target.
Made Make(TweenKind kind, Transform& target, float duration)
{
    return Make(kind, target.gameObject(), target.gameObject(), duration);
}

Tween MoveAxis(Transform& target, uint8_t axis, float to, float duration)
{
    Made m = Make(TweenKind::LocalMoveAxis, target, duration);
    m.Slot.Axis = axis;
    m.Slot.To.x = to;
    return m.Handle;
}

Tween RotateTo(TweenKind kind, Transform& target, Quat to, float duration)
{
    Made m = Make(kind, target, duration);
    // Slerp needs unit quaternions, and a caller's own may not be one.
    m.Slot.ToRotation = glm::normalize(to);
    return m.Handle;
}

// Rounds duration times jitters per second, with at least one: 0.5 s at 10 gives 5, while 0.04 s
// at 10 rounds to 0 and is raised to 1. A negative vibrato counts as 0.
int JitterCount(float duration, int vibrato)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(duration) * std::max(0, vibrato))));
}

Tween Shake(TweenKind kind, Transform& target, float duration, Vec3 strength, const ShakeOptions& options)
{
    Made m = Make(kind, target, duration);
    // Replaces the default ease, which would bunch the jitters together at one end of the shake.
    m.Slot.EaseType = Ease::Linear;
    // Uses the slot's duration, where Create has already turned negative and NaN values into 0.
    // The seed differs from shake to shake, and drawing it advances the global random sequence.
    m.Slot.Waypoints.Reset(Random::Global().NextU32(), strength, JitterCount(m.Slot.Duration, options.Vibrato),
                           options.Randomness, options.FadeOut);
    return m.Handle;
}

template <class F>
int EachSystem(F f)
{
    // By index: a completion callback may bring another scene's system to life.
    int n = 0;
    // All() is called afresh on each step, because a span taken before the loop could point to
    // freed storage once the registry grows.
    for (size_t i = 0; i < TweenSystem::All().size(); ++i)
        n += f(*TweenSystem::All()[i]);
    return n;
}

} // namespace

Tween Tweens::Move(Transform& target, Vec3 to, float duration)
{
    Made m = Make(TweenKind::Move, target, duration);
    m.Slot.To = to;
    return m.Handle;
}

Tween Tweens::LocalMove(Transform& target, Vec3 to, float duration)
{
    Made m = Make(TweenKind::LocalMove, target, duration);
    m.Slot.To = to;
    return m.Handle;
}

Tween Tweens::LocalMoveX(Transform& target, float to, float duration) { return MoveAxis(target, 0, to, duration); }
Tween Tweens::LocalMoveY(Transform& target, float to, float duration) { return MoveAxis(target, 1, to, duration); }
Tween Tweens::LocalMoveZ(Transform& target, float to, float duration) { return MoveAxis(target, 2, to, duration); }

Tween Tweens::LocalScale(Transform& target, Vec3 to, float duration)
{
    Made m = Make(TweenKind::LocalScale, target, duration);
    m.Slot.To = to;
    return m.Handle;
}

Tween Tweens::LocalScale(Transform& target, float uniform, float duration)
{
    return LocalScale(target, Vec3(uniform), duration);
}

// The angles become a quaternion first, so full turns are lost: from 0, a target of 350 degrees
// turns 10 degrees backward.
Tween Tweens::Rotate(Transform& target, Vec3 eulerDegrees, float duration)
{
    return RotateTo(TweenKind::Rotate, target, QuatFromEuler(eulerDegrees), duration);
}

Tween Tweens::Rotate(Transform& target, Quat to, float duration)
{
    return RotateTo(TweenKind::Rotate, target, to, duration);
}

Tween Tweens::LocalRotate(Transform& target, Vec3 eulerDegrees, float duration)
{
    return RotateTo(TweenKind::LocalRotate, target, QuatFromEuler(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform& target, Quat to, float duration)
{
    return RotateTo(TweenKind::LocalRotate, target, to, duration);
}

Tween Tweens::ShakeRotation(Transform& target, float duration, Vec3 strengthDegrees, ShakeOptions options)
{
    return Shake(TweenKind::ShakeRotation, target, duration, strengthDegrees, options);
}

Tween Tweens::ShakeRotation(Transform& target, float duration, float strengthDegrees, ShakeOptions options)
{
    return Shake(TweenKind::ShakeRotation, target, duration, Vec3(strengthDegrees), options);
}

Tween Tweens::ShakePosition(Transform& target, float duration, Vec3 strength, ShakeOptions options)
{
    return Shake(TweenKind::ShakePosition, target, duration, strength, options);
}

Tween Tweens::ShakePosition(Transform& target, float duration, float strength, ShakeOptions options)
{
    return Shake(TweenKind::ShakePosition, target, duration, Vec3(strength), options);
}

Tween Tweens::CameraShake(Transform& target, CameraShakeOptions options)
{
    // The length comes from the options, so the tween is made with 0 and gets its duration once
    // the noise has been reset. Apply multiplies the fraction by that same duration, and the
    // linear ease keeps the noise in step with the clock.
    Made m = Make(TweenKind::CameraShake, target, 0.0f);
    m.Slot.CameraNoise.Reset(Random::Global().NextU32(), options);
    m.Slot.Duration = m.Slot.CameraNoise.Duration();
    m.Slot.EaseType = Ease::Linear;
    return m.Handle;
}

namespace {

// `target` is the object whose life bounds the tween; `owner` the game object it belongs to.
Tween MakeFade(Object& target, GameObject& owner, IFadeable& fadeable, float to, float duration)
{
    Made m = Make(TweenKind::Fade, target, owner, duration);
    // A raw pointer, used without a null check while the target lives, so `target` must not
    // outlive the fadeable.
    m.Slot.Fadeable = &fadeable;
    m.Slot.To.x = to;
    return m.Handle;
}

Tween MakeFloat(Object& target, GameObject& owner, float from, float to, float duration,
                std::function<void(float)> setter)
{
    Made m = Make(TweenKind::Float, target, owner, duration);
    m.Slot.From.x = from;
    m.Slot.To.x = to;
    // A setter offers no current value to read, so the start value counts as given. The setter is
    // not called here but first when the tween is stepped or completed.
    m.Slot.HasFrom = true;
    m.Slot.Setter = std::move(setter);
    return m.Handle;
}

} // namespace

// Bound to the component, so the fade ends with it even if the game object lives on. A kill by
// game object still finds it through the owner.
Tween Tweens::Fade(Component& owner, IFadeable& fadeable, float to, float duration)
{
    return MakeFade(owner, owner.gameObject(), fadeable, to, duration);
}

// Target and owner are the same object here, so a kill by component does not reach this fade.
Tween Tweens::Fade(GameObject& owner, IFadeable& fadeable, float to, float duration)
{
    return MakeFade(owner, owner, fadeable, to, duration);
}

Tween Tweens::Float(Component& owner, float from, float to, float duration, std::function<void(float)> setter)
{
    return MakeFloat(owner, owner.gameObject(), from, to, duration, std::move(setter));
}

Tween Tweens::Float(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter)
{
    return MakeFloat(owner, owner, from, to, duration, std::move(setter));
}

Tween Tweens::Path(Transform& target, std::span<const Vec3> points, float duration, PathOptions options)
{
    // Checked before a slot is taken. The default handle returned is inactive, so setters chained
    // onto it do nothing.
    if (points.empty()) {
        Log::Error("tween: a path tween for '" + target.gameObject().Name() + "' was given no points");
        return {};
    }
    Made m = Make(TweenKind::Path, target, duration);
    // With an even ease and distance-based sampling, the target keeps a constant speed.
    m.Slot.EaseType = Ease::Linear;
    m.Slot.Path.Build(points, options.Closed, options.Resolution);
    m.Slot.PathOptions.Orient = options.Orient;
    // Negative values become 0, and so does NaN, because std::max returns its first argument when
    // the comparison fails.
    m.Slot.PathOptions.LookAhead = std::max(0.0f, options.LookAhead);
    m.Slot.PathOptions.Up = options.Up;
    return m.Handle;
}

int Tweens::Kill(const GameObject& target, bool complete)
{
    return EachSystem([&](TweenSystem& s) { return s.Kill(target.Handle(), complete); });
}

int Tweens::Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }

// Leaves moves, scales, rotations, shakes and paths running, since those are bound to the game
// object itself.
int Tweens::Kill(const Component& target, bool complete)
{
    return EachSystem([&](TweenSystem& s) { return s.Kill(target.Handle(), complete); });
}

int Tweens::KillById(uint64_t id, bool complete)
{
    return EachSystem([&](TweenSystem& s) { return s.KillById(id, complete); });
}

int Tweens::KillById(std::string_view id, bool complete) { return KillById(TweenIdOf(id), complete); }

// Reaches the tweens of all scenes, not just the current one; the result is the sum over their
// systems.
int Tweens::KillAll(bool complete)
{
    return EachSystem([&](TweenSystem& s) { return s.KillAll(complete); });
}

// A plain loop over the span is enough, as HasTweens runs no callbacks that could change the
// registry. Tweens still waiting out their delay count too.
bool Tweens::IsTweening(const GameObject& target)
{
    for (TweenSystem* s : TweenSystem::All())
        if (s->HasTweens(target.Handle()))
            return true;
    return false;
}

bool Tweens::IsTweening(const Transform& target) { return IsTweening(target.gameObject()); }

size_t Tweens::Count()
{
    size_t n = 0;
    for (TweenSystem* s : TweenSystem::All())
        n += s->ActiveCount();
    return n;
}

} // namespace zk
