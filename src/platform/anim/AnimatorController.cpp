/*
 * Fills the tables an animator plays from: parts, parameters and states, addressed by the index
 * their add call returned, and the transitions between states. Nothing is removed or reordered
 * here, so an index stays valid once given out. Parameters and states must be added before the
 * transitions that use them, because a transition is checked against the tables as they stand and
 * dropped with a warning if it fails. The overload taking names resolves them and passes the
 * result to the one taking numbers.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

namespace zk {

int AnimatorController::AddPart(std::string path)
{
    _parts.push_back(std::move(path));
    return int(_parts.size()) - 1;
}

int AnimatorController::AddBool(std::string name, bool defaultValue)
{
    _parameters.push_back({std::move(name), ParameterKind::Bool, defaultValue});
    return int(_parameters.size()) - 1;
}

int AnimatorController::AddTrigger(std::string name)
{
    _parameters.push_back({std::move(name), ParameterKind::Trigger, false});
    return int(_parameters.size()) - 1;
}

int AnimatorController::AddState(std::string name, PoseFunction pose)
{
    _states.push_back({std::move(name), std::move(pose)});
    return int(_states.size()) - 1;
}

void AnimatorController::AddTransition(Transition transition)
{
    bool ok = transition.To >= 0 && transition.To < int(_states.size()) &&
              (transition.From == AnyState || (transition.From >= 0 && transition.From < int(_states.size())));
    for (const Condition& c : transition.When)
        ok = ok && c.Parameter >= 0 && c.Parameter < int(_parameters.size());
    if (!ok) {
        Log::Warning("AnimatorController: a transition names a state or parameter that does not exist; dropped");
        return;
    }
    _transitions.push_back(std::move(transition));
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::initializer_list<std::pair<std::string_view, bool>> when, float fade)
{
    Transition t;
    t.From = from.empty() ? AnyState : FindState(from);
    t.To = FindState(to);
    t.Fade = fade;
    // AnyState and None are both -1, so an unknown source name would otherwise pass the index
    // check as a transition from any state. Only an empty name may mean that.
    bool known = (from.empty() || t.From != None) && t.To != None;
    for (auto& [name, value] : when) {
        int p = FindParameter(name);
        known = known && p != None;
        t.When.push_back({p, value});
    }
    if (!known) {
        Log::Warning("AnimatorController: transition " + std::string(from.empty() ? "any" : from) + " -> " +
                     std::string(to) + " names something unknown; dropped");
        return;
    }
    AddTransition(std::move(t));
}

// Adding does not refuse duplicate names; the search runs from the front, so the first one added
// wins, as in FindState.
int AnimatorController::FindParameter(std::string_view name) const
{
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].Name == name)
            return int(i);
    return None;
}

int AnimatorController::FindState(std::string_view name) const
{
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Name == name)
            return int(i);
    return None;
}

} // namespace zk
