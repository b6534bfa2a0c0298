#pragma once
// Cars, buses and trucks: one mesh each per paint, facing +Z, wheels on y = 0.

#include "platform/core/GameObject.h"

namespace zarvok::models {

enum class VehicleKind { Car, Bus, Truck };
inline constexpr int VehiclePaintCount = 5;

struct VehicleParts {
    zk::Ref<zk::GameObject> Body;
    zk::Vec3 Size{0.0f}; // width, height, length: for the collider
};

// `paint` picks a colour (wrapped into range); paint 1 of a car is a taxi.
VehicleParts BuildVehicle(zk::GameObject& root, VehicleKind kind, int paint = 0);

} // namespace zarvok::models
