#pragma once
// The built-in player's hands on the level's popup screens: it taps the
// mission screen away as soon as it opens, as a player does, so that play
// goes on at full speed. Lives beside the AutoPilot for the whole run.

#include "platform/core/Component.h"

namespace zarvok {

class AutoPilotScreens : public zk::Component {
protected:
    void Update() override;
};

} // namespace zarvok
