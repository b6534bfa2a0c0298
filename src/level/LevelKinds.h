#pragma once
// The catalogue of things a level can name: citizen, vehicle and plane kinds
// with their template values, and how many rival templates exist. Read from
// content/levels/kinds.json; the level tables refer to kinds by name.

#include "vocab/GameEnum.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

struct CitizenKind {
    std::string Name;
    int Id = 0;
    GameEnum::EnemyAnimatorType AnimatorType = GameEnum::EnemyAnimatorType::Baked;
    int Count = 1;
    float Speed = 1.0f;
    float RadiusMovement = 0.0f;
    float DistanceForFlee = 0.0f;
    float MultiplierFlee = 0.0f;
};

struct VehicleKind {
    std::string Name;
    int MaxHealth = 0;
    float Length = 0.0f; // along its facing
    float Width = 0.0f;
    float Height = 0.0f;
};

struct PlaneKind {
    std::string Name;
    int Count = 1;
    float TimeEndPath = 1.0f;
};

struct LevelKinds {
    std::map<std::string, CitizenKind, std::less<>> Citizens;
    std::map<std::string, VehicleKind, std::less<>> Vehicles;
    std::map<std::string, PlaneKind, std::less<>> Planes;
    int RivalTemplateCount = 0;

    const CitizenKind* FindCitizen(std::string_view name) const;
    const VehicleKind* FindVehicle(std::string_view name) const;
    const PlaneKind* FindPlane(std::string_view name) const;
};

// Every problem is appended to `errors` as one line naming the kind and the
// field; nothing is returned when there is any.
std::optional<LevelKinds> ParseLevelKinds(std::string_view text, std::vector<std::string>& errors);
std::optional<LevelKinds> LoadLevelKindsFile(const std::string& path, std::vector<std::string>& errors);

} // namespace zarvok
