#pragma once
// A zarvok's card for the interface: its picture, drawn from its model the
// first time the card is shown, with its name under it.

#include "scenes/UiBuild.h"

#include <string>

namespace zarvok::ui {

std::string ZarvokName(int32_t id);

// `shown` false leaves the card hidden for the screen to show when it wants;
// either way the picture is only drawn once the card is on screen.
zk::GameObject& ZarvokCard(zk::GameObject& parent, const std::string& name, int32_t id, Vec2 size, Vec2 position,
                           bool shown = true);

} // namespace zarvok::ui
