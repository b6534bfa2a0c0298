#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Blink(...) {
//       co_await Wait(0.5f);          // scaled seconds (frozen at time scale 0)
//       co_await WaitRealtime(0.5f);  // unscaled seconds
//       co_await NextFrame();
//       co_await WaitUntil([&] { return done; });
//   }
//
// A routine is started on a component (Component::StartRoutine) or on a
// stand-alone RoutineScheduler. It runs at once up to its first wait, and is
// resumed by its scheduler once per frame at the earliest. Every wait lasts at
// least until the next frame. Frames come from a small free-list so that
// starting routines in steady play does not touch the heap.

#include "platform/core/Object.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

enum class WaitKind : uint8_t { NextFrame, ScaledTime, RealTime, Until };

class Routine {
public:
    struct promise_type {
        WaitKind Kind = WaitKind::NextFrame;
        double WakeAt = 0.0;
        uint64_t SuspendFrame = 0;
        bool (*Predicate)(void*) = nullptr;
        void* PredicateContext = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_h); }
    // Hands the coroutine over to a scheduler.
    Handle Release()
    {
        Handle h = _h;
        _h = {};
        return h;
    }

private:
    Handle _h;
};

namespace detail {
void SuspendFor(Routine::promise_type& p, WaitKind kind, double seconds);
}

struct WaitAwaiter {
    WaitKind Kind;
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::SuspendFor(h.promise(), Kind, Seconds); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return {WaitKind::ScaledTime, seconds}; }
inline WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0f}; }

template <class F>
struct WaitUntilAwaiter {
    F Predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept
    {
        detail::SuspendFor(h.promise(), WaitKind::Until, 0.0);
        h.promise().Predicate = [](void* ctx) { return static_cast<bool>((*static_cast<F*>(ctx))()); };
        h.promise().PredicateContext = &Predicate;
    }
    void await_resume() const noexcept {}
};

template <class F>
WaitUntilAwaiter<F> WaitUntil(F predicate)
{
    return {std::move(predicate)};
}

// 0 is the empty handle.
struct RoutineHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Holds running routines and resumes the ones whose wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. The handle is empty if the
    // routine was empty; IsRunning is false if it already finished.
    RoutineHandle Start(Routine routine, HandleId owner = {}, std::string_view name = {});
    bool IsRunning(RoutineHandle h) const;
    bool IsRunning(HandleId owner, std::string_view name) const;
    void Stop(RoutineHandle h);
    void StopNamed(HandleId owner, std::string_view name);
    void StopOwned(HandleId owner);
    void StopAll();
    // Resumes every routine whose wait is over, in start order.
    void Tick();
    size_t Count() const;

private:
    struct Entry {
        Routine::Handle Coro;
        HandleId Owner;
        std::string Name;
        uint64_t Id = 0;
        bool Resuming = false;
        bool Dead = false;
        bool Counted = false; // in _liveByOwner
    };
    void Resume(size_t index);
    void Kill(size_t index);
    bool Due(const Entry& e) const;

    std::vector<Entry> _entries;
    // Live routines per owner slot (HandleId::Index, whatever the generation):
    // every component that is disabled asks to stop its routines, and most
    // have none, so StopOwned skips the walk over all routines for them.
    std::vector<uint32_t> _liveByOwner;
    uint64_t _nextId = 1;
    int _tickDepth = 0;
    bool _hasDead = false;
};

} // namespace zk
