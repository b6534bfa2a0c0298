#pragma once
// What an Animator plays, shared by every instance of a model: the parts it
// moves, named bool parameters and triggers, named states with their pose
// functions, and the transitions between states. Built once, read-only after.
//
// Transitions are tried in the order added, from the current state (or from
// any state); the first whose conditions all hold is taken, and the triggers
// it tested are used up. A transition from any state never leads back into
// the state it leaves.

#include "platform/anim/Pose.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class AnimatorController {
public:
    static constexpr int AnyState = -1;
    static constexpr int None = -1;

    enum class ParameterKind { Bool, Trigger };
    struct Parameter {
        std::string Name;
        ParameterKind Kind = ParameterKind::Bool;
        bool Default = false;
    };
    struct State {
        std::string Name;
        PoseFunction Pose;
    };
    struct Condition {
        int Parameter = None;
        bool Value = true; // a bool must equal it; a trigger must be set
    };
    struct Transition {
        int From = AnyState;
        int To = None;
        std::vector<Condition> When;
        float Fade = 0.15f; // seconds of cross-fade
    };

    // Path of a part below the animated object ("Body/Head"); "" is the object itself.
    int AddPart(std::string path);
    int AddBool(std::string name, bool defaultValue = false);
    int AddTrigger(std::string name);
    // The first state added is where every animator starts.
    int AddState(std::string name, PoseFunction pose);
    void AddTransition(Transition transition);
    // Shorthand: from -> to when every (parameter name, value) holds.
    void AddTransition(std::string_view from, std::string_view to,
                       std::initializer_list<std::pair<std::string_view, bool>> when, float fade = 0.15f);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    const std::vector<std::string>& Parts() const { return _parts; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }

private:
    std::vector<std::string> _parts;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace zk
