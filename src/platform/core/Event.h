#pragma once
// Multicast event. Listeners are called in the order they were added. A
// listener added with an owner is dropped once that owner is destroyed, so an
// event never calls into a destroyed component. Listeners added or removed
// while the event is being raised take effect from the next Invoke.

#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <deque>

namespace zk {

struct ListenerId {
    uint32_t Value = 0;
    explicit operator bool() const { return Value != 0; }
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(const Object& owner, Fn fn) { return Add(owner.Handle(), true, std::move(fn)); }
    // For listeners that are not scene objects (static systems, tests).
    ListenerId AddListener(Fn fn) { return Add({}, false, std::move(fn)); }
    void RemoveListener(ListenerId id)
    {
        for (auto& l : _listeners)
            if (l.Id == id.Value)
                l.Removed = true;
        _dirty = true;
        Compact();
    }
    void RemoveAllListeners()
    {
        for (auto& l : _listeners)
            l.Removed = true;
        _dirty = true;
        Compact();
    }

    void Invoke(Args... args)
    {
        ++_depth;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            Listener& l = _listeners[i];
            if (l.Removed)
                continue;
            if (l.Owned && !Object::Resolve(l.Owner)) {
                l.Removed = true;
                _dirty = true;
                continue;
            }
            // A deque keeps `l` in place if the callback adds listeners.
            l.Callback(args...);
        }
        --_depth;
        Compact();
    }

    size_t ListenerCount() const
    {
        size_t n = 0;
        for (auto& l : _listeners)
            if (!l.Removed && (!l.Owned || Object::Resolve(l.Owner)))
                ++n;
        return n;
    }

private:
    struct Listener {
        uint32_t Id;
        HandleId Owner;
        bool Owned;
        bool Removed;
        Fn Callback;
    };
    ListenerId Add(HandleId owner, bool owned, Fn fn)
    {
        uint32_t id = ++_nextId;
        _listeners.push_back({id, owner, owned, false, std::move(fn)});
        return {id};
    }
    void Compact()
    {
        if (_depth > 0 || !_dirty)
            return;
        std::erase_if(_listeners, [](const Listener& l) { return l.Removed; });
        _dirty = false;
    }

    std::deque<Listener> _listeners;
    uint32_t _nextId = 0;
    int _depth = 0;
    bool _dirty = false;
};

} // namespace zk
