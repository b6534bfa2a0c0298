#pragma once
// Runs the tweens of one scene, after Update and the routines of each frame.
// Tween state lives in pooled slots: once the pool has grown to the number of
// tweens the game runs at once, making, running and ending tweens touches no
// heap (callbacks are stored when a tween is made; keep their captures small).
//
// A tween is bound to its target object through a weak handle and is dropped
// silently when the target is destroyed. Tweens keep running on inactive
// objects. Leaving a scene drops its tweens without calling their callbacks.

#include "platform/core/Scene.h"
#include "platform/tween/TweenSlot.h"

#include <deque>
#include <span>
#include <vector>

namespace zk {

class TweenSystem final : public SceneService {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void PostUpdate() override;
    void OnSceneUnload() override;

    // Makes an inactive-until-next-frame tween in a fresh slot; the caller
    // fills in its kind-specific fields.
    Tween Create(detail::TweenKind kind, Object& target, const GameObject& owner, float duration);

    // Number of tweens killed. `target` matches the tween's target object or
    // the game object it belongs to.
    int Kill(HandleId target, bool complete);
    int KillById(uint64_t id, bool complete);
    int KillAll(bool complete);
    bool HasTweens(HandleId target) const;
    size_t ActiveCount() const;
    // Grows the pool ahead of time.
    void Reserve(size_t slots);

    // Engine internals for Tween handles.
    detail::TweenSlot* Find(uint32_t slot, uint32_t generation);
    detail::TweenSlot* Resolve(const Tween& t) { return t._system == _serial ? Find(t._slot, t._generation) : nullptr; }
    void KillSlot(uint32_t slot, bool complete);
    // Puts the target at the tween's start value now (SetFrom).
    void ApplyFrom(uint32_t slot);
    static TweenSystem* FromSerial(uint32_t serial);
    static std::span<TweenSystem* const> All();

private:
    struct Running {
        uint32_t Slot;
        uint32_t Generation;
    };
    // The slot still holds the tween this entry was made for.
    bool Live(const Running& r) const;
    // Kills every live tween `pred(slot)` accepts; tweens made while it runs are spared.
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    void Begin(detail::TweenSlot& s, Object& target);
    void Apply(detail::TweenSlot& s, Object& target, float eased);
    // Ends the slot; runs its callback when `callback` is set.
    void Finish(uint32_t index, bool callback);
    void ApplyEnd(detail::TweenSlot& s, Object& target);
    // Drops finished entries from the running list (not during a walk).
    void Compact();

    uint32_t _serial;
    std::deque<detail::TweenSlot> _slots; // stable addresses while callbacks add tweens
    std::vector<uint32_t> _free;
    std::vector<Running> _running; // creation order: later tweens win on a shared property
    bool _hasDead = false;
    int _stepping = 0;
};

} // namespace zk
