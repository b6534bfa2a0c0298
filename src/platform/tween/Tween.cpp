/*
 * Carries out calls on a tween handle, which refers to its tween by system serial, slot index and
 * generation. Calls look the slot up anew; when none is found, setters do nothing and queries
 * return zero or false. Setters write into the slot and return the handle, so they can be chained.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

#include <cmath>

namespace zk {

using detail::TweenKind;

uint64_t TweenIdOf(std::string_view text)
{
    uint64_t h = 1469598103934665603ULL;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the high bits
    // of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // Id() returns 0 for a handle without a slot, so no text may hash to that value.
    return h == 0 ? 1 : h;
}

TweenSystem* Tween::System() const { return TweenSystem::FromSerial(_system); }

detail::TweenSlot* Tween::Slot() const
{
    TweenSystem* system = System();
    return system ? system->Find(_slot, _generation) : nullptr;
}

bool Tween::IsActive() const
{
    detail::TweenSlot* s = Slot();
    // A slot that is found but has no Target counts as inactive, although the setters still write
    // to it.
    return s && s->Target;
}

Tween& Tween::SetEase(Ease ease)
{
    if (detail::TweenSlot* s = Slot()) {
        s->EaseType = ease;
        // Keys of an earlier curve stay in the slot; clearing the flag puts them out of use.
        s->UseCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve)
{
    if (detail::TweenSlot* s = Slot()) {
        if (curve.Empty()) {
            Log::Warning("tween: an empty easing curve was given; easing linearly instead");
            s->EaseType = Ease::Linear;
            s->UseCurve = false;
        } else {
            // The keys are copied, so the caller's curve need not outlive this call.
            s->Curve.Assign(curve);
            s->UseCurve = true;
        }
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (detail::TweenSlot* s = Slot())
        s->Delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (detail::TweenSlot* s = Slot()) {
        // Negative counts are stored as -1 and 0 becomes 1. CompletedLoops caps its result only
        // for positive counts.
        s->Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->Loop = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    if (detail::TweenSlot* s = Slot())
        s->Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(uint64_t id)
{
    if (detail::TweenSlot* s = Slot())
        s->Id = id;
    return *this;
}

Tween& Tween::SetId(std::string_view id) { return SetId(TweenIdOf(id)); }

Tween& Tween::SetFrom(Vec3 from)
{
    detail::TweenSlot* s = Slot();
    if (!s)
        return *this;
    switch (s->Kind) {
    case TweenKind::Move:
    case TweenKind::LocalMove:
    case TweenKind::LocalScale: s->From = from; break;
    case TweenKind::Rotate:
    case TweenKind::LocalRotate: s->FromRotation = QuatFromEuler(from); break;
    default: Log::Error("tween: SetFrom(Vec3) applies to moves, scales and rotations only"); return *this;
    }
    // Reached only when the kind matched; otherwise the slot is left unchanged. The start value
    // and flag are both stored before ApplyFrom runs.
    s->HasFrom = true;
    System()->ApplyFrom(_slot);
    return *this;
}

Tween& Tween::SetFrom(float from)
{
    detail::TweenSlot* s = Slot();
    if (!s)
        return *this;
    switch (s->Kind) {
    case TweenKind::LocalMoveAxis:
    case TweenKind::Fade:
    case TweenKind::Float: s->From.x = from; break;
    default: Log::Error("tween: SetFrom(float) applies to single-axis moves, fades and value tweens only"); return *this;
    }
    s->HasFrom = true;
    System()->ApplyFrom(_slot);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    // A second call replaces the earlier callback rather than adding to it.
    if (detail::TweenSlot* s = Slot())
        s->Completed = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete)
{
    // KillSlot gets only the index, so the generation has to be checked here first.
    if (TweenSystem* system = System())
        if (system->Find(_slot, _generation))
            system->KillSlot(_slot, complete);
}

uint64_t Tween::Id() const
{
    detail::TweenSlot* s = Slot();
    return s ? s->Id : 0;
}

float Tween::Duration() const
{
    detail::TweenSlot* s = Slot();
    return s ? s->Duration : 0.0f;
}

int Tween::CompletedLoops() const
{
    detail::TweenSlot* s = Slot();
    if (!s || !s->Started || s->Duration <= 0.0f)
        return 0;
    // The small addition counts a pass that rounding left just short. Delay 0.5, duration 2 and
    // elapsed 4.5 make 2 passes; during the delay the quotient is negative and the result 0.
    double passes = std::floor((s->Elapsed - s->Delay) / s->Duration + 1e-5);
    if (s->Loops > 0 && passes > s->Loops)
        passes = s->Loops;
    return passes > 0.0 ? static_cast<int>(passes) : 0;
}

} // namespace zk
