#pragma once
// Base of every behaviour attached to a GameObject.
//
// Hook order for one component:
//   Awake        once, when the component is created (for objects built inside a
//                ConstructionScope: when the scope closes, after every component
//                of the build exists), whether or not the object is active
//   OnEnable     each time it becomes active and enabled (right after Awake if it is)
//   Start        once, before its first Update, at the start of the next frame
//   Update       every frame while active and enabled
//   LateUpdate   every frame, after every Update and after routines and tweens
//   OnDisable    each time it stops being active and enabled (also before destruction)
//   OnDestroy    once, at the end of the frame in which Destroy was asked
// Trigger hooks are called by the physics after its step, before Update.
// A component's routines stop when it is disabled or destroyed.

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string_view>

namespace zk {

class GameObject;
class Transform;
class Collider; // physics

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroying() const { return _destroyQueued || _destroying; }
    bool HasStarted() const { return _started; }

    // Runs `routine` owned by this component. Refused (empty handle, logged)
    // when the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the older routine of that name on this component first.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnCollisionExit(Collider&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ConstructionScope;
    void RunAwake();
    void Refresh(); // calls OnEnable/OnDisable when the live state changes

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyQueued = false;
    bool _destroying = false;
    bool _destroyed = false;
};

// While a scope is open, Awake of new components is held back until the
// outermost scope closes, so that a builder can set every tuning value
// before any Awake runs (as scene data is loaded before Awake).
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    static bool Open();
    static void Defer(Component& c);
};

} // namespace zk
