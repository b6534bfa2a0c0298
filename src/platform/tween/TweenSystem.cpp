/*
 * Advances pooled tweens once a frame and writes their values to their targets. Create takes a
 * slot and appends a running entry; PostUpdate walks the entries in creation order, lets Begin
 * capture the start value, turns elapsed time into an eased fraction and hands it to Apply. Finish
 * frees a slot and raises its generation, so old handles and entries go stale at once, while
 * Compact removes those entries later. Callbacks may make or kill tweens during a walk, so walks
 * fix their length beforehand and _stepping holds compaction back.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace zk {

using detail::TweenKind;
using detail::TweenSlot;

namespace {

// Float ticks summed in double land a hair either side of a whole duration.
constexpr double kEndSlack = 1e-5;

// Function-local, so the list exists before the first system registers itself, whatever the order
// of static initialization.
std::vector<TweenSystem*>& Registry()
{
    static std::vector<TweenSystem*> systems;
    return systems;
}
// Starts at 1 because serial 0 marks a default-made handle that belongs to no system.
uint32_t g_nextSerial = 1;

// Valid only for kinds whose target is a game object. Fade and Float tweens may be bound to a
// component and must not come through here.
Transform& TransformOf(Object& target) { return static_cast<GameObject&>(target).transform(); }

// Not clamped: an ease that overshoots to 1.1 takes a 0 to 10 tween to 11.
float Mix(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

TweenSystem::TweenSystem(Scene& /*scene*/) : _serial(g_nextSerial++)
{
    Registry().push_back(this);
}

// Once the system is off the list, FromSerial returns null for its serial, so a handle that
// outlives the system never leads to freed memory.
TweenSystem::~TweenSystem() { std::erase(Registry(), this); }

TweenSystem* TweenSystem::FromSerial(uint32_t serial)
{
    if (serial == 0)
        return nullptr;
    for (TweenSystem* s : Registry())
        if (s->_serial == serial)
            return s;
    return nullptr;
}

// A view of the live registry: making or destroying a system can invalidate it, so do not keep it
// across code that may do so.
std::span<TweenSystem* const> TweenSystem::All() { return Registry(); }

// Only ever grows the pool. Free slots are taken from the back of _free, hence the descending
// sort.
void TweenSystem::Reserve(size_t slots)
{
    while (_slots.size() < slots) {
        _free.push_back(static_cast<uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    // Hand out low slots first.
    std::sort(_free.begin(), _free.end(), std::greater<>());
    _running.reserve(slots);
}

// The generation is not raised here, since Finish did that when the slot was last freed. Finish
// also emptied both callbacks, so they need no reset; path, curve and shake data stay as they were
// until the tween that uses them fills them in.
Tween TweenSystem::Create(TweenKind kind, Object& target, const GameObject& owner, float duration)
{
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        // Finishing a tween must never grow the free list.
        _free.reserve(_slots.size());
    }
    TweenSlot& s = _slots[index];
    s.Alive = true;
    s.Started = false;
    s.HasFrom = false;
    s.Unscaled = false;
    s.UseCurve = false;
    s.Kind = kind;
    s.Loop = LoopType::Restart;
    s.EaseType = DefaultEase;
    s.Axis = 0;
    s.Target = Ref<Object>(&target);
    s.Owner = owner.Handle();
    s.Fadeable = nullptr;
    s.Id = 0;
    s.CreatedFrame = Time::FrameCount();
    s.Duration = duration > 0.0f ? duration : 0.0f; // NaN too
    s.Delay = 0.0f;
    s.Loops = 1;
    s.Elapsed = 0.0;
    s.From = s.To = Vec3(0.0f);
    s.FromRotation = s.ToRotation = IdentityQuat();
    s.PathOptions = {};
    // Tweens made and killed between frames leave stale entries: drop them
    // before the list would grow.
    if (_running.size() == _running.capacity())
        Compact();
    _running.push_back({index, s.Generation});
    return Tween(_serial, index, s.Generation);
}

// Checks range, life and generation, so a handle to a finished tween gives null even when its slot
// already runs another one.
TweenSlot* TweenSystem::Find(uint32_t slot, uint32_t generation)
{
    if (slot >= _slots.size())
        return nullptr;
    TweenSlot& s = _slots[slot];
    return s.Alive && s.Generation == generation ? &s : nullptr;
}

// Captures the start value once, after the delay, so a tween picks up wherever its target has
// moved in the meantime. A start value given beforehand is kept.
void TweenSystem::Begin(TweenSlot& s, Object& target)
{
    s.Started = true;
    if (s.HasFrom)
        return;
    switch (s.Kind) {
    case TweenKind::Move: s.From = TransformOf(target).Position(); break;
    case TweenKind::LocalMove:
    case TweenKind::ShakePosition: s.From = TransformOf(target).LocalPosition(); break;
    // Single values sit in the x component of From and To, whichever axis they drive.
    case TweenKind::LocalMoveAxis: s.From.x = TransformOf(target).LocalPosition()[s.Axis]; break;
    case TweenKind::LocalScale: s.From = TransformOf(target).LocalScale(); break;
    case TweenKind::Rotate: s.FromRotation = TransformOf(target).Rotation(); break;
    case TweenKind::LocalRotate:
    case TweenKind::ShakeRotation: s.FromRotation = TransformOf(target).LocalRotation(); break;
    case TweenKind::CameraShake:
        s.From = TransformOf(target).LocalPosition();
        s.FromRotation = TransformOf(target).LocalRotation();
        break;
    case TweenKind::Fade: s.From.x = s.Fadeable->Opacity(); break;
    case TweenKind::Float:
    case TweenKind::Path: break;
    }
}

// Computes each value from the stored start rather than from the last frame's result, so shakes do
// not drift. `eased` may lie outside 0 to 1.
void TweenSystem::Apply(TweenSlot& s, Object& target, float eased)
{
    switch (s.Kind) {
    case TweenKind::Move: TransformOf(target).SetPosition(s.From + (s.To - s.From) * eased); break;
    case TweenKind::LocalMove: TransformOf(target).SetLocalPosition(s.From + (s.To - s.From) * eased); break;
    case TweenKind::LocalMoveAxis: {
        Transform& t = TransformOf(target);
        // Reads the current position and replaces one component, so tweens on other axes and code
        // that moves them can work side by side.
        Vec3 p = t.LocalPosition();
        p[s.Axis] = Mix(s.From.x, s.To.x, eased);
        t.SetLocalPosition(p);
        break;
    }
    case TweenKind::LocalScale: TransformOf(target).SetLocalScale(s.From + (s.To - s.From) * eased); break;
    case TweenKind::Rotate: TransformOf(target).SetRotation(glm::slerp(s.FromRotation, s.ToRotation, eased)); break;
    case TweenKind::LocalRotate:
        TransformOf(target).SetLocalRotation(glm::slerp(s.FromRotation, s.ToRotation, eased));
        break;
    case TweenKind::ShakeRotation:
        TransformOf(target).SetLocalRotation(s.FromRotation * QuatFromEuler(s.Waypoints.Offset(eased)));
        break;
    case TweenKind::ShakePosition: TransformOf(target).SetLocalPosition(s.From + s.Waypoints.Offset(eased)); break;
    case TweenKind::CameraShake: {
        // Turns the fraction back into seconds, the unit the noise is sampled in.
        float seconds = eased * s.CameraNoise.Duration();
        Transform& t = TransformOf(target);
        t.SetLocalPosition(s.From + s.CameraNoise.PositionOffset(seconds));
        t.SetLocalRotation(s.FromRotation * QuatFromEuler(s.CameraNoise.RotationOffset(seconds)));
        break;
    }
    case TweenKind::Fade: s.Fadeable->SetOpacity(Mix(s.From.x, s.To.x, eased)); break;
    case TweenKind::Float:
        if (s.Setter)
            s.Setter(Mix(s.From.x, s.To.x, eased));
        break;
    case TweenKind::Path: {
        Transform& t = TransformOf(target);
        const float length = s.Path.Length();
        // Clamped, unlike the other kinds, so an overshooting ease stays on the path.
        const float d = std::clamp(eased, 0.0f, 1.0f) * length;
        if (!s.PathOptions.Orient) {
            t.SetPosition(s.Path.PointAtDistance(d));
            break;
        }
        Vec3 point, dir;
        // LookAhead is a fraction of the path: 0.05 on a path of length 20 looks 1 unit ahead.
        s.Path.Sample(d, s.PathOptions.LookAhead * length, point, dir);
        // A zero direction defines no rotation, so the target then keeps the one it has.
        if (glm::dot(dir, dir) > 0.0f)
            t.SetPositionAndRotation(point, LookRotation(dir, s.PathOptions.Up));
        else
            t.SetPosition(point);
        break;
    }
    }
}

// Moves the target to where the tween would finish. A tween killed during its delay has no start
// value yet, and shakes need one to settle on, so Begin may have to run first.
void TweenSystem::ApplyEnd(TweenSlot& s, Object& target)
{
    if (!s.Started)
        Begin(s, target);
    float fraction = 1.0f;
    // An even number of yoyo passes ends back at the start: with 2 loops the result is the start
    // value, with 3 the end value. Endless tweens go to the end value.
    if (s.Loop == LoopType::Yoyo && s.Loops > 0 && s.Loops % 2 == 0)
        fraction = 0.0f;
    float eased = s.UseCurve ? s.Curve.EvaluateNormalized(fraction) : EaseValue(s.EaseType, fraction);
    Apply(s, target, eased);
}

// Passes 0 straight to Apply without the ease or curve. The index is not checked, so it must come
// from a live handle.
void TweenSystem::ApplyFrom(uint32_t slot)
{
    TweenSlot& s = _slots[slot];
    if (Object* target = s.Target.Get())
        Apply(s, *target, 0.0f);
}

void TweenSystem::PostUpdate()
{
    const uint64_t frame = Time::FrameCount();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    ++_stepping;
    // Tweens made by callbacks during this walk start next frame.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a callback that makes a tween can reallocate _running. The slot
        // reference below stays valid, as a deque does not move its elements when it grows at the
        // end.
        const Running r = _running[i];
        TweenSlot& s = _slots[r.Slot];
        if (!Live(r) || s.CreatedFrame == frame)
            continue;
        // Tested before the delay, so a tween whose target is gone frees its slot even while still
        // waiting.
        Object* target = s.Target.Get();
        if (!target) {
            Finish(r.Slot, false);
            continue;
        }
        s.Elapsed += s.Unscaled ? unscaled : scaled;
        // Time past the delay counts toward the first pass: with a delay of 0.2 and 0.25 elapsed,
        // t is 0.05.
        const double t = s.Elapsed - s.Delay;
        if (t < 0.0)
            continue;
        if (!s.Started)
            Begin(s, *target);

        bool done = false;
        int pass = 0;
        float fraction = 1.0f;
        // Avoids dividing by zero. A finite tween ends on this step; an endless one holds its end
        // value until killed.
        if (s.Duration <= 0.0f) {
            done = s.Loops > 0;
            pass = done ? s.Loops - 1 : 0;
        } else if (s.Loops > 0 && t >= static_cast<double>(s.Duration) * s.Loops - kEndSlack) {
            done = true;
            pass = s.Loops - 1;
        } else {
            // For a duration of 0.5, t = 0.7 gives 1.4 passes, so pass 1 at fraction 0.4, which
            // yoyo turns into 0.6. The slack counts t = 0.499995 as a finished pass; the remainder
            // is then slightly negative, hence the clamp.
            double passes = t / s.Duration;
            double whole = std::floor(passes + kEndSlack / s.Duration);
            pass = static_cast<int>(static_cast<int64_t>(whole) & 1); // only parity matters past here
            fraction = static_cast<float>(std::clamp(passes - whole, 0.0, 1.0));
        }
        if (s.Loop == LoopType::Yoyo && (pass & 1))
            fraction = 1.0f - fraction;
        const float eased = s.UseCurve ? s.Curve.EvaluateNormalized(fraction) : EaseValue(s.EaseType, fraction);
        Apply(s, *target, eased);
        if (done)
            Finish(r.Slot, true);
    }
    --_stepping;
    Compact();
}

// Keeps the order of the remaining entries, which decides the winner when two tweens drive one
// property. Inside a walk it would shift entries under the loop's index, so it waits for the
// outermost walk to end.
void TweenSystem::Compact()
{
    if (!_hasDead || _stepping != 0)
        return;
    std::erase_if(_running, [this](const Running& r) { return !Live(r); });
    _hasDead = false;
}

// The callback is moved out and the slot fully released before the call, so the callback can make
// a new tween in this very slot. Raising the generation cuts off every old handle.
void TweenSystem::Finish(uint32_t index, bool callback)
{
    TweenSlot& s = _slots[index];
    if (!s.Alive)
        return;
    s.Alive = false;
    ++s.Generation;
    s.Target.Reset();
    s.Fadeable = nullptr;
    s.Setter = nullptr;
    std::function<void()> completed = std::move(s.Completed);
    s.Completed = nullptr;
    _free.push_back(index);
    _hasDead = true;
    // The slot may be reused by the callback: touch nothing of it from here.
    if (callback && completed)
        completed();
}

void TweenSystem::KillSlot(uint32_t slot, bool complete)
{
    TweenSlot& s = _slots[slot];
    if (!s.Alive)
        return;
    Object* target = s.Target.Get();
    if (complete && target)
        ApplyEnd(s, *target);
    // The callback runs only if the target was still there to receive the end value.
    Finish(slot, complete && target);
}

bool TweenSystem::Live(const Running& r) const
{
    const TweenSlot& s = _slots[r.Slot];
    return s.Alive && s.Generation == r.Generation;
}

template <class Pred>
int TweenSystem::KillWhere(Pred pred, bool complete)
{
    int killed = 0;
    // A counter rather than a flag, because a callback run by PostUpdate can start a kill of its
    // own, and the inner walk's end must not allow compaction yet.
    ++_stepping;
    // Tweens made by completion callbacks during this walk are not killed.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        const Running r = _running[i];
        if (Live(r) && pred(_slots[r.Slot])) {
            KillSlot(r.Slot, complete);
            ++killed;
        }
    }
    --_stepping;
    return killed;
}

int TweenSystem::Kill(HandleId target, bool complete)
{
    // A game object's handle also matches tweens bound to its components, through Owner; a
    // component's handle matches only tweens bound to that component.
    return KillWhere([target](const TweenSlot& s) { return s.Target.Id() == target || s.Owner == target; }, complete);
}

int TweenSystem::KillById(uint64_t id, bool complete)
{
    // 0 means no id, so matching it would kill every tween that was never given one.
    if (id == 0)
        return 0;
    return KillWhere([id](const TweenSlot& s) { return s.Id == id; }, complete);
}

int TweenSystem::KillAll(bool complete)
{
    return KillWhere([](const TweenSlot&) { return true; }, complete);
}

bool TweenSystem::HasTweens(HandleId target) const
{
    for (const Running& r : _running) {
        const TweenSlot& s = _slots[r.Slot];
        // Testing Target leaves out tweens whose object is gone but whose slot PostUpdate has yet
        // to free.
        if (Live(r) && (s.Target.Id() == target || s.Owner == target) && s.Target)
            return true;
    }
    return false;
}

size_t TweenSystem::ActiveCount() const
{
    size_t n = 0;
    for (const Running& r : _running) {
        if (Live(r) && _slots[r.Slot].Target)
            ++n;
    }
    return n;
}

void TweenSystem::OnSceneUnload() { KillAll(false); }

} // namespace zk
