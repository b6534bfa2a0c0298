#pragma once
// Base of everything a scene owns (objects and components), and the weak
// handles that other objects keep to them.
//
// Every Object takes a slot in one handle table. A Ref<T> stores the slot
// index and the slot's generation; when the object is destroyed the slot's
// generation moves on, so every Ref to it compares empty from then on.

#include <cstdint>
#include <type_traits>

namespace zk {

struct HandleId {
    uint32_t Index = 0;
    uint32_t Generation = 0; // 0 never names a live object
    bool operator==(const HandleId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId Handle() const { return _handle; }
    // Looks a live object up by its handle; nullptr when it is gone.
    static Object* Resolve(HandleId id);
    static uint32_t LiveCount();

private:
    HandleId _handle;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object)
            _id = static_cast<const Object*>(object)->Handle();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : _id(other.Id())
    {
    }

    T* Get() const
    {
        Object* o = Object::Resolve(_id);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        // Two empty handles are equal whatever they once named.
        T* a = Get();
        U* b = other.Get();
        if (!a || !b)
            return !a && !b;
        return static_cast<const Object*>(a) == static_cast<const Object*>(b);
    }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { _id = {}; }
    HandleId Id() const { return _id; }

private:
    HandleId _id;
};

} // namespace zk
