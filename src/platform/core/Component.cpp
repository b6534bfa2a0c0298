/*
 * Folds a component's flags and its object's activity into one live state, and calls the enable
 * and disable hooks only when that state flips. SetEnabled, RunAwake and the owning object all go
 * through Refresh for this. Routines run in the scene under the component's handle and start only
 * while it is live. Construction scopes share one depth counter and one list of components
 * awaiting Awake.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <vector>

namespace zk {

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Refresh();
}

void Component::RunAwake()
{
    // Makes a repeated call harmless: a scope opened and closed inside an Awake walks the shared
    // list again from its start.
    if (_awake || _destroying)
        return;
    _awake = true;
    Awake();
    Refresh();
}

void Component::Refresh()
{
    bool want = _awake && !_destroying && _enabled && _gameObject->ActiveInHierarchy();
    if (want == _live)
        return;
    // Set before the hooks run, so that a hook which calls SetEnabled compares against the new
    // state and does not repeat this transition.
    _live = want;
    if (want) {
        // A component switched off and on again before its Start must not be queued twice.
        if (!_started && !_startQueued) {
            _startQueued = true;
            _gameObject->scene().QueueStart(*this);
        }
        OnEnable();
    } else {
        // The live flag is already false, so OnDisable cannot start a routine that would outlast
        // this stop.
        _gameObject->scene().Routines().StopOwned(Handle());
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_live) {
        Log::Error("StartRoutine refused: component on '" + _gameObject->Name() + "' is not active");
        return {};
    }
    return _gameObject->scene().Routines().Start(std::move(routine), Handle());
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine)
{
    if (!_live) {
        Log::Error("StartRoutine refused: component on '" + _gameObject->Name() + "' is not active");
        return {};
    }
    auto& r = _gameObject->scene().Routines();
    r.StopNamed(Handle(), name);
    return r.Start(std::move(routine), Handle(), name);
}

void Component::StopRoutine(std::string_view name) { _gameObject->scene().Routines().StopNamed(Handle(), name); }
void Component::StopRoutine(RoutineHandle h) { _gameObject->scene().Routines().Stop(h); }
void Component::StopAllRoutines() { _gameObject->scene().Routines().StopOwned(Handle()); }
bool Component::IsRoutineRunning(std::string_view name) const
{
    return _gameObject->scene().Routines().IsRunning(Handle(), name);
}

// ---- construction scope --------------------------------------------------------
namespace {
int g_scopeDepth = 0;
std::vector<Ref<Component>>& Deferred()
{
    static std::vector<Ref<Component>> list;
    return list;
}
} // namespace

ConstructionScope::ConstructionScope() { ++g_scopeDepth; }

ConstructionScope::~ConstructionScope()
{
    if (--g_scopeDepth > 0)
        return;
    // Awake may build more objects; those join the end of the list.
    auto& list = Deferred();
    for (size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i].Get())
            c->RunAwake();
    list.clear();
}

bool ConstructionScope::Open() { return g_scopeDepth > 0; }
void ConstructionScope::Defer(Component& c) { Deferred().push_back(Ref<Component>(c)); }

} // namespace zk
