#pragma once
// The built-in player's finger on the screens: it presses a button by path,
// as a tap, once that button has been there for a reaction time. Shared by
// the level's screen pilot and the career's menu pilot.

#include "platform/core/Object.h"

#include <string>
#include <utility>

namespace zk {
class GameObject;
}

namespace zarvok {

class PilotFinger {
public:
    static constexpr float ReactionSeconds = 0.6f;

    // `who` starts the log lines ("autoplay", "career"). With `forgetAfterPress`
    // the same button reached for again waits a whole reaction time from then
    // (a second upgrade step), not from the press before.
    PilotFinger(std::string who, bool forgetAfterPress) : _who(std::move(who)), _forget(forgetAfterPress) {}

    // Once a tick: the reaction time runs.
    void Tick(float seconds) { _since += seconds; }
    // Something covers the screen (an ad): the reaction starts again.
    void Wait() { _since = 0.0f; }
    // Presses `button` once the reaction time has passed since it was first
    // reached for; true when pressed.
    bool Press(zk::GameObject* button);

private:
    std::string _who;
    bool _forget;
    float _since = 0.0f;
    zk::Ref<zk::GameObject> _aim; // the button being reached for
};

} // namespace zarvok
