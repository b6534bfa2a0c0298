/*
 * Runs a state machine over a controller's states and writes the resulting pose to the bound
 * parts. Each Advance first takes at most one transition, then moves the clocks, then evaluates
 * the current state's pose, blended with the previous state's during a fade. Parameters live in
 * one array indexed like the controller's list, where a bool keeps its value and a trigger stays
 * set until a transition uses it or it is cleared. Every state change goes through Enter.
 */
#include "platform/anim/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace zk {

Animator::Animator(AnimatorControllerPtr controller) : _controller(std::move(controller))
{
    // A null controller is replaced by an empty one, so the other methods can use _controller
    // without a test.
    if (!_controller)
        _controller = std::make_shared<AnimatorController>();
    // One value is pushed per parameter to keep the indexes equal. Triggers start unset whatever
    // their default says.
    for (const auto& p : _controller->Parameters())
        _values.push_back(p.Kind == AnimatorController::ParameterKind::Bool && p.Default ? 1 : 0);
    // The first state in the list is the starting state; with no states at all, Advance does
    // nothing.
    _state = _controller->States().empty() ? AnimatorController::None : 0;
}

void Animator::Awake()
{
    Rebind();
}

void Animator::Rebind()
{
    const auto& paths = _controller->Parts();
    _binding.Bind(transform(), paths, "Animator");
    // Both buffers get one entry per part, because Evaluate copies the rest pose into them without
    // resizing.
    _pose.assign(paths.size(), PartPose{});
    _fromPose.assign(paths.size(), PartPose{});
}

void Animator::Update()
{
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float seconds)
{
    if (_state == AnimatorController::None)
        return;
    // Advance is public and may run before Awake has bound the parts.
    if (!_binding.Bound())
        Rebind();
    float dt = seconds * Speed;
    // Transitions come before the clock moves, so a state entered now is posed at dt in this same
    // call, not at 0.
    TryTransitions();
    _time += dt;
    if (IsFading()) {
        _fromTime += dt;
        // The fade runs on unscaled seconds while the state clocks follow Speed: at Speed 2 a 0.2
        // s fade still lasts 0.2 s, in which both states advance 0.4 s.
        _fadeTime += seconds;
        if (_fadeTime >= _fadeLength)
            _fadeFrom = AnimatorController::None;
    }
    Evaluate();
}

void Animator::TryTransitions()
{
    const auto& params = _controller->Parameters();
    for (const auto& t : _controller->Transitions()) {
        // A transition from any state is skipped when its target is already current, or a bool
        // that stays true would restart that state on every call. Other transitions must start at
        // the current state.
        if (t.From == AnimatorController::AnyState ? t.To == _state : t.From != _state)
            continue;
        bool pass = true;
        for (const auto& c : t.When) {
            bool v = _values[size_t(c.Parameter)] != 0;
            // A trigger condition only asks whether the trigger is set and ignores c.Value; a bool
            // must equal c.Value. A transition with no conditions passes at once.
            pass = pass && (params[size_t(c.Parameter)].Kind == AnimatorController::ParameterKind::Trigger
                                ? v
                                : v == c.Value);
        }
        if (!pass)
            continue;
        // Triggers are used up only once the whole transition passes, so one whose other
        // conditions fail stays pending for a later call.
        for (const auto& c : t.When)
            if (params[size_t(c.Parameter)].Kind == AnimatorController::ParameterKind::Trigger)
                _values[size_t(c.Parameter)] = 0;
        Enter(t.To, t.Fade);
        return; // one transition per frame
    }
}

void Animator::Enter(int state, float fade)
{
    // The old state's clock is saved before _time is reset, so it keeps moving while it fades out.
    // A new fade begun during another one starts from the state that was fading in and drops the
    // older one; a fade of 0 ends any fade in progress.
    if (fade > 0.0f && _state != AnimatorController::None) {
        _fadeFrom = _state;
        _fromTime = _time;
        _fadeTime = 0.0f;
        _fadeLength = fade;
    } else {
        _fadeFrom = AnimatorController::None;
    }
    _state = state;
    _time = 0.0f;
}

void Animator::Evaluate()
{
    const auto& states = _controller->States();
    std::span<const PartPose> rest = _binding.Rest();
    // Starting from the rest pose means a part the state does not touch returns to rest and does
    // not keep its last position.
    std::copy(rest.begin(), rest.end(), _pose.begin());
    PoseContext ctx{_time, rest, this};
    if (const auto& f = states[size_t(_state)].Pose)
        f(ctx, _pose);
    if (IsFading()) {
        std::copy(rest.begin(), rest.end(), _fromPose.begin());
        PoseContext from{_fromTime, rest, this};
        if (const auto& f = states[size_t(_fadeFrom)].Pose)
            f(from, _fromPose);
        // The weight is the share of the new state: 0.05 s into a 0.2 s fade gives 0.25, so the
        // old pose still counts for three quarters.
        float w = _fadeLength > 0.0f ? Clamp01(_fadeTime / _fadeLength) : 1.0f;
        for (size_t i = 0; i < _pose.size(); ++i)
            _pose[i] = Blend(_fromPose[i], _pose[i], w);
    }
    _binding.Apply(_pose);
}

int Animator::Lookup(std::string_view name, bool isState) const
{
    int i = isState ? _controller->FindState(name) : _controller->FindParameter(name);
    // The missing index is still returned; callers reject it with their range checks.
    if (i == AnimatorController::None)
        WarnUnknown(isState ? "state" : "parameter", name);
    return i;
}

void Animator::WarnUnknown(std::string_view what, std::string_view name) const
{
    // One flag covers states, parameters and wrong kinds alike, so after a first mistake a
    // different one on this animator goes unlogged.
    if (_warned)
        return;
    _warned = true;
    Log::Warning("Animator on \"" + gameObject().Name() + "\": no " + std::string(what) + " \"" + std::string(name) +
                 "\" (further unknown names on this animator are not logged)");
}

void Animator::SetBool(std::string_view name, bool value)
{
    SetBool(Lookup(name, false), value);
}

void Animator::SetBool(int p, bool value)
{
    if (p < 0 || p >= int(_values.size()))
        return;
    // Without the kind check a bool call could set a trigger, which the next matching transition
    // would then use up.
    if (_controller->Parameters()[size_t(p)].Kind != AnimatorController::ParameterKind::Bool) {
        WarnUnknown("bool", _controller->Parameters()[size_t(p)].Name);
        return;
    }
    _values[size_t(p)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const
{
    return GetBool(Lookup(name, false));
}

bool Animator::GetBool(int p) const
{
    return p >= 0 && p < int(_values.size()) && _values[size_t(p)] != 0 &&
           _controller->Parameters()[size_t(p)].Kind == AnimatorController::ParameterKind::Bool;
}

void Animator::SetTrigger(std::string_view name)
{
    SetTrigger(Lookup(name, false));
}

void Animator::SetTrigger(int p)
{
    if (p < 0 || p >= int(_values.size()))
        return;
    if (_controller->Parameters()[size_t(p)].Kind != AnimatorController::ParameterKind::Trigger) {
        WarnUnknown("trigger", _controller->Parameters()[size_t(p)].Name);
        return;
    }
    _values[size_t(p)] = 1;
}

void Animator::ResetTrigger(std::string_view name)
{
    int p = Lookup(name, false);
    // A parameter of another kind is ignored here without a warning, unlike in SetTrigger.
    if (p >= 0 && _controller->Parameters()[size_t(p)].Kind == AnimatorController::ParameterKind::Trigger)
        _values[size_t(p)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    // The lookup goes directly to the controller, so asking about an unknown name does not spend
    // the single warning.
    int p = _controller->FindParameter(name);
    return p >= 0 && _controller->Parameters()[size_t(p)].Kind == AnimatorController::ParameterKind::Trigger &&
           _values[size_t(p)] != 0;
}

void Animator::Play(std::string_view state)
{
    Play(Lookup(state, true));
}

void Animator::Play(int state)
{
    if (state < 0 || state >= int(_controller->States().size()))
        return;
    const auto& params = _controller->Parameters();
    // Triggers set before the jump must not carry over, or one could leave the new state on the
    // next Advance. Bools keep their values.
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Kind == AnimatorController::ParameterKind::Trigger)
            _values[i] = 0;
    Enter(state, 0.0f);
}

void Animator::CrossFade(std::string_view state, float fade)
{
    int s = Lookup(state, true);
    // Pending triggers are kept here, unlike in Play. Fading to the current state restarts it and
    // blends it with its own earlier position.
    if (s >= 0)
        Enter(s, fade);
}

const std::string& Animator::CurrentStateName() const
{
    // The method returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return _state == AnimatorController::None ? none : _controller->States()[size_t(_state)].Name;
}

bool Animator::IsInState(std::string_view name) const
{
    return _state != AnimatorController::None && _controller->States()[size_t(_state)].Name == name;
}

} // namespace zk
