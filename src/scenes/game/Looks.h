#pragma once
// How the level's things look: the visual children that the level builder
// and the templates hang under their objects. Meshes are shared between
// instances, so that every building (or car) of a kind is drawn in one batch.

#include "city/CityLayout.h"
#include "platform/core/GameObject.h"
#include "scenes/models/StreetLights.h"
#include "vocab/GameEnum.h"

#include <string_view>
#include <vector>

namespace zarvok {

class Looks {
public:
    Looks() = delete;
    // At night about half the windows are lit.
    static void AddBuildingVisual(zk::GameObject& building, const CityBuilding& look, bool night = false);
    // `size`: footprint (x, z) and height (y) of the landmark's site.
    static void AddLandmarkVisual(zk::GameObject& building, GameEnum::BuildingType type, zk::Vec3 size);
    static void AddVehicleVisual(zk::GameObject& vehicle, std::string_view kind, zk::Vec3 size, int paint);
    static void AddGroundVisual(zk::GameObject& ground, const CityLayout& city);
    // Lamps along the streets of a night city, under one object of looks only.
    static zk::GameObject& AddStreetLights(zk::GameObject& root, const CityLayout& city);
    // Where those lamps stand: along both kerbs of every street, every
    // LampSpacing units, none on a crossing or in a building.
    static constexpr float LampSpacing = 22.0f;
    static std::vector<models::StreetLamp> StreetLamps(const CityLayout& city);
    // A frame and the filled part of a health bar; returns the filled part.
    static zk::GameObject* AddHealthBarVisual(zk::GameObject& holder);
};

} // namespace zarvok
