#pragma once
// A picture on the win screen of one zarvok to unlock by level.

#include "framework/MonoBase.h"

#include <cstdint>

namespace zarvok {

class DinoReward : public MonoBase {
public:
    // Roster id of the zarvok shown.
    int32_t Id = 0;
};

} // namespace zarvok
