#pragma once
// A building's health bar.

#include "city/HealthBar.h"

namespace zarvok {

class BuildingHealthBar : public HealthBar {
public:
    BuildingHealthBar() : HealthBar(false) {}
};

} // namespace zarvok
