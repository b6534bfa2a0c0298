#pragma once
// Tags carried by scene objects, compared by triggers and overlap tests.

namespace zarvok {

struct Tags {
    Tags() = delete;

    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Building = "Building";
    static constexpr const char* Player = "Player";
    static constexpr const char* Rival = "Rival";
    static constexpr const char* Vehicle = "Vehicle";
    static constexpr const char* ItemSupport = "ItemSupport";
    static constexpr const char* ItemBonus = "ItemBonus";
    static constexpr const char* Plane = "Plane";
};

} // namespace zarvok
