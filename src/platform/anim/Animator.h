#pragma once
// Plays an AnimatorController on its object: named bool parameters and
// triggers drive the transitions between states; Play jumps to a state by
// name. Every frame the current state's pose function (cross-faded from the
// previous state for the transition's fade) moves the bound parts.
//
// Parts are bound when the animator wakes (after the whole build when made
// inside a ConstructionScope) or on Rebind(). Unknown parameter and state
// names are logged once per animator and otherwise ignored. Buffers are
// sized at binding, so playing never allocates.

#include "platform/anim/AnimatorController.h"
#include "platform/anim/PartBinding.h"
#include "platform/core/Component.h"

#include <string_view>
#include <vector>

namespace zk {

class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller);

    const AnimatorController& Controller() const { return *_controller; }

    // By name (a short linear search) or by the controller's index.
    void SetBool(std::string_view name, bool value);
    void SetBool(int parameter, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int parameter) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int parameter);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to the state at once, restarting it; pending triggers are cleared.
    void Play(std::string_view state);
    void Play(int state);
    // Moves to the state over `fade` seconds.
    void CrossFade(std::string_view state, float fade);

    int CurrentState() const { return _state; }
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Seconds spent in the current state (times Speed).
    float StateTime() const { return _time; }
    bool IsFading() const { return _fadeFrom != AnimatorController::None; }

    float Speed = 1.0f;
    bool UnscaledTime = false;

    // Finds the controller's parts again and takes their current poses as rest.
    void Rebind();
    const PartBinding& Parts() const { return _binding; }
    // Advances by `seconds` and poses the parts (Update does this each frame).
    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(int state, float fade);
    void TryTransitions();
    void Evaluate();
    int Lookup(std::string_view name, bool isState) const;
    void WarnUnknown(std::string_view what, std::string_view name) const;

    AnimatorControllerPtr _controller;
    PartBinding _binding;
    std::vector<uint8_t> _values; // per parameter: bool value or trigger set
    std::vector<PartPose> _pose;
    std::vector<PartPose> _fromPose;
    int _state = 0;
    float _time = 0.0f;
    int _fadeFrom = AnimatorController::None;
    float _fromTime = 0.0f;
    float _fadeTime = 0.0f;
    float _fadeLength = 0.0f;
    mutable bool _warned = false;
};

} // namespace zk
