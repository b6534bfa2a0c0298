#pragma once
// The zarvok's animation controller as the game drives it: bool flags,
// triggers and play-by-state. It keeps the requested state so that game
// logic and tests read back what the model was told; the skeletal player
// that draws it hooks in through Bind when the animation module arrives.

#include "platform/core/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zarvok {

class DinoAnimator : public zk::Component {
public:
    static constexpr std::string_view IsBite = "IsBite";
    static constexpr std::string_view IsRun = "IsRun";
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view Idle = "Idle";

    void SetBool(std::string_view name, bool value);
    // False for a flag never set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    // How many times the trigger was fired.
    int TriggerCount(std::string_view name) const;
    void Play(std::string_view state);
    // The last state played; empty before any.
    std::string_view State() const { return _state; }

    // A renderer-side player that wants every change as it happens.
    struct Sink {
        std::function<void(std::string_view, bool)> OnBool;
        std::function<void(std::string_view)> OnTrigger;
        std::function<void(std::string_view)> OnPlay;
    };
    void Bind(Sink sink) { _sink = std::move(sink); }

private:
    static constexpr int MaxParameters = 8;
    struct Parameter {
        std::string Name;
        bool Value = false;
        int Triggers = 0;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    Parameter* FindOrAdd(std::string_view name);

    std::array<Parameter, MaxParameters> _parameters{};
    int _count = 0;
    std::string _state;
    Sink _sink;
};

} // namespace zarvok
