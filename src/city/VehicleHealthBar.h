#pragma once
// A vehicle's health bar: with a full health of 0 or less it keeps its fill.

#include "city/HealthBar.h"

namespace zarvok {

class VehicleHealthBar : public HealthBar {
public:
    VehicleHealthBar() : HealthBar(true) {}
};

} // namespace zarvok
