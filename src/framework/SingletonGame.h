#pragma once
// The one component of its kind in a scene, reached through Instance().
// The first call finds it among the active objects of the loaded scenes or,
// when there is none, creates an object "(singleton) <Type>" that holds it.
// The cache empties itself when the object is destroyed, so the first call
// after a scene change finds the new scene's instance.

#include "framework/MonoBase.h"
#include "framework/TypeName.h"
#include "platform/core/SceneManager.h"

namespace zarvok {

template <class T>
class SingletonGame : public MonoBase {
public:
    static T& Instance()
    {
        if (T* cached = _instance.Get())
            return *cached;
        if (T* found = zk::FindObjectOfType<T>()) {
            _instance = found;
            return *found;
        }
        auto& go = zk::SceneManager::Active().CreateObject("(singleton) " + TypeNameOf<T>());
        T& created = go.template AddComponent<T>();
        _instance = &created;
        return created;
    }
    // True when an instance is cached or present, without creating one.
    static bool Exists()
    {
        if (_instance)
            return true;
        if (T* found = zk::FindObjectOfType<T>()) {
            _instance = found;
            return true;
        }
        return false;
    }

private:
    static inline zk::Ref<T> _instance;
};

} // namespace zarvok
