#pragma once
// Reads the bake description of a level from JSON:
//   { "settings": { "cellSize": 0.3, "cellHeight": 0.2, "agentRadius": 0.4, "agentHeight": 2,
//                   "agentMaxClimb": 0.5, "maxSlope": 45 },          (all optional)
//     "ground":    [ { "center": [x, y, z], "size": [x, y, z], "yaw": 0 }, ... ],
//     "obstacles": [ ... the same ... ] }

#include "platform/nav/NavBake.h"

#include <string>
#include <string_view>

namespace zk {

// False with a message that names the offending entry.
bool ParseNavBakeInput(std::string_view json, NavBakeInput& out, std::string& error);

} // namespace zk
