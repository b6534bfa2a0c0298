/*
 * Runs coroutines whose frames come from size-bucketed free lists and whose waits are checked on
 * each tick. An awaiter stores its wait in the promise through SuspendFor; Tick asks Due about
 * each entry and calls Resume when the wait is over. Kill marks an entry dead and gives up its
 * frame, but the entry itself stays in _entries until the outermost Tick ends, so indices hold
 * during the walk.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace zk {

// ---- frame allocator ---------------------------------------------------------
namespace {
constexpr std::size_t kBucket = 64;
constexpr std::size_t kBuckets = 32; // frames up to 2 KiB are recycled

// The link is written into the freed block itself, so the lists need no memory of their own.
struct FreeNode {
    FreeNode* Next;
};
std::array<FreeNode*, kBuckets>& FreeLists()
{
    static std::array<FreeNode*, kBuckets> lists{};
    return lists;
}
std::size_t BucketOf(std::size_t size) { return (size + kBucket - 1) / kBucket; }
} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    std::size_t b = BucketOf(size);
    if (b < kBuckets) {
        FreeNode*& head = FreeLists()[b];
        if (head) {
            FreeNode* n = head;
            head = n->Next;
            return n;
        }
        // The whole bucket is allocated, so the block later fits any frame of that bucket: 100
        // bytes fall in bucket 2 and get 128.
        return ::operator new(b * kBucket);
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept
{
    std::size_t b = BucketOf(size);
    if (b < kBuckets) {
        auto* n = static_cast<FreeNode*>(p);
        n->Next = FreeLists()[b];
        FreeLists()[b] = n;
        return;
    }
    ::operator delete(p);
}

void Routine::promise_type::unhandled_exception() noexcept
{
    Log::Error("routine threw an exception; stopping the game");
    std::abort();
}

Routine& Routine::operator=(Routine&& o) noexcept
{
    if (this != &o) {
        if (_h)
            _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (_h)
        _h.destroy();
}

void detail::SuspendFor(Routine::promise_type& p, WaitKind kind, double seconds)
{
    p.Kind = kind;
    p.SuspendFrame = Time::FrameCount();
    // Cleared for every wait; WaitUntilAwaiter sets its own predicate after this call.
    p.Predicate = nullptr;
    p.PredicateContext = nullptr;
    if (kind == WaitKind::ScaledTime)
        p.WakeAt = Time::Seconds() + seconds;
    else if (kind == WaitKind::RealTime)
        p.WakeAt = Time::UnscaledSeconds() + seconds;
}

// ---- scheduler ---------------------------------------------------------------
RoutineScheduler::~RoutineScheduler()
{
    for (auto& e : _entries)
        if (!e.Dead && e.Coro)
            e.Coro.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, HandleId owner, std::string_view name)
{
    if (!routine.Valid())
        return {};
    Entry e;
    e.Coro = routine.Release();
    e.Owner = owner;
    e.Name.assign(name);
    e.Id = _nextId++;
    if (owner.Generation != 0) {
        if (owner.Index >= _liveByOwner.size())
            _liveByOwner.resize(owner.Index + 1, 0);
        ++_liveByOwner[owner.Index];
        e.Counted = true;
    }
    RoutineHandle h{e.Id};
    // Stored before the first resume, so the routine can already be found and stopped while it
    // runs.
    _entries.push_back(std::move(e));
    Resume(_entries.size() - 1);
    return h;
}

void RoutineScheduler::Resume(size_t index)
{
    // A copy of the handle, since a routine that starts another can make _entries reallocate.
    Routine::Handle coro = _entries[index].Coro;
    _entries[index].Resuming = true;
    coro.resume();
    // The routine may have started others: look the entry up again.
    Entry& e = _entries[index];
    e.Resuming = false;
    // A routine that stopped itself is dead here but keeps its frame; clearing Dead lets Kill get
    // past its early return. Counted is already false then, so the owner's count drops only once.
    if (coro.done() || e.Dead) {
        e.Dead = false; // let Kill do the work once
        Kill(index);
    }
}

void RoutineScheduler::Kill(size_t index)
{
    Entry& e = _entries[index];
    if (e.Dead)
        return;
    e.Dead = true;
    _hasDead = true;
    if (e.Counted) {
        --_liveByOwner[e.Owner.Index];
        e.Counted = false;
    }
    if (e.Resuming)
        return; // destroyed by Resume once the routine is back
    e.Coro.destroy();
    e.Coro = {};
}

bool RoutineScheduler::Due(const Entry& e) const
{
    const auto& p = e.Coro.promise();
    if (Time::FrameCount() <= p.SuspendFrame)
        return false;
    switch (p.Kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::ScaledTime:
        // The margin stops rounding in the clock from delaying a wake by a frame.
        return Time::Seconds() + 1e-6 >= p.WakeAt;
    case WaitKind::RealTime:
        return Time::UnscaledSeconds() + 1e-6 >= p.WakeAt;
    case WaitKind::Until:
        return p.Predicate && p.Predicate(p.PredicateContext);
    }
    return false;
}

void RoutineScheduler::Tick()
{
    ++_tickDepth;
    // Routines started during the walk lie past count and are left to a later Tick.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].Dead || _entries[i].Resuming)
            continue;
        if (Due(_entries[i]))
            Resume(i);
    }
    --_tickDepth;
    // Only the outermost Tick erases; an inner one would shift the entries under the loops above
    // it.
    if (_tickDepth == 0 && _hasDead) {
        std::erase_if(_entries, [](const Entry& e) { return e.Dead && !e.Resuming; });
        _hasDead = false;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const
{
    for (auto& e : _entries)
        if (e.Id == h.Id)
            return !e.Dead;
    return false;
}

bool RoutineScheduler::IsRunning(HandleId owner, std::string_view name) const
{
    for (auto& e : _entries)
        if (!e.Dead && e.Owner == owner && e.Name == name)
            return true;
    return false;
}

void RoutineScheduler::Stop(RoutineHandle h)
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].Id == h.Id) {
            Kill(i);
            return;
        }
}

void RoutineScheduler::StopNamed(HandleId owner, std::string_view name)
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i].Dead && _entries[i].Owner == owner && _entries[i].Name == name)
            Kill(i);
}

void RoutineScheduler::StopOwned(HandleId owner)
{
    // The count goes by slot index alone, so a nonzero count may belong to another object that
    // held the slot; the loop compares the full handle. An owner of generation 0 is not counted,
    // so it takes the walk each time.
    if (owner.Generation != 0 && (owner.Index >= _liveByOwner.size() || _liveByOwner[owner.Index] == 0))
        return;
    for (size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i].Dead && _entries[i].Owner == owner)
            Kill(i);
}

void RoutineScheduler::StopAll()
{
    // Kill passes over entries that are already dead; the list itself shrinks when a Tick next
    // ends.
    for (size_t i = 0; i < _entries.size(); ++i)
        Kill(i);
}

size_t RoutineScheduler::Count() const
{
    size_t n = 0;
    for (auto& e : _entries)
        n += e.Dead ? 0 : 1;
    return n;
}

} // namespace zk
