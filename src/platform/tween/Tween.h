#pragma once
// A handle to a running tween, with the fluent setters used right after the
// tween is made:
//
//   zk::Tweens::LocalScale(panel, Vec3(1.0f), 0.3f)
//       .SetEase(zk::Ease::OutBack)
//       .SetUnscaled(true)
//       .OnComplete([this] { ... });
//
// A handle is a weak reference: once the tween has completed or been killed
// (or its target destroyed) the handle is inactive and every call on it does
// nothing. Tweens start advancing on the frame after they were made.

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zk {

enum class LoopType : uint8_t {
    Restart, // every pass runs from the start value to the end value
    Yoyo,    // passes alternate forward and backward
};

namespace detail {
struct TweenSlot;
}
class TweenSystem;

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(Ease ease);
    // Eases along a custom curve (copied), read over its own time span.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds before the tween starts moving, in the tween's own time.
    Tween& SetDelay(float seconds);
    // `loops` passes in all; -1 repeats for ever (OnComplete never runs then).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advances in real time, whatever the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    // Ids group tweens for Tweens::KillById. 0 means no id.
    Tween& SetId(uint64_t id);
    Tween& SetId(std::string_view id);
    // Start value instead of the target's value when the tween starts; it is
    // applied at once. Vector form for moves, scales and rotations (Euler
    // degrees); scalar form for single-axis moves, fades and value tweens.
    Tween& SetFrom(Vec3 from);
    Tween& SetFrom(float from);
    // Runs once, when the last pass ends (or on Kill(true)); never when the
    // tween is killed without completing or its target is destroyed.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is; with `complete`, jumps to the end value
    // and runs the completion callback first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    uint64_t Id() const;
    float Duration() const;
    // Passes finished so far.
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenSystem;
    Tween(uint32_t system, uint32_t slot, uint32_t generation)
        : _system(system), _slot(slot), _generation(generation)
    {
    }
    detail::TweenSlot* Slot() const;
    TweenSystem* System() const;

    uint32_t _system = 0;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// 64-bit FNV-1a of a text id, never 0.
uint64_t TweenIdOf(std::string_view text);

} // namespace zk
