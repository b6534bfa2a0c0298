/*
 * Turns commented JSON into named citizen, vehicle and plane kinds. LoadLevelKindsFile reads the
 * text and passes it to ParseLevelKinds, which checks each section and field and adds what it
 * finds wrong to the caller's `errors`. The result is all or nothing: one new error and no table
 * is returned. The Find methods then look kinds up by name.
 */
#include "level/LevelKinds.h"

#include "platform/json/JsonFields.h"
#include "vocab/GameEnumNames.h"

namespace zarvok {

using zk::json::JsonFields;

// The pointer leads into this object's own map, so it must not be kept longer than the LevelKinds;
// an unknown name gives nullptr. The other two lookups work the same way.
const CitizenKind* LevelKinds::FindCitizen(std::string_view name) const
{
    auto it = Citizens.find(name);
    return it == Citizens.end() ? nullptr : &it->second;
}

const VehicleKind* LevelKinds::FindVehicle(std::string_view name) const
{
    auto it = Vehicles.find(name);
    return it == Vehicles.end() ? nullptr : &it->second;
}

const PlaneKind* LevelKinds::FindPlane(std::string_view name) const
{
    auto it = Planes.find(name);
    return it == Planes.end() ? nullptr : &it->second;
}

std::optional<LevelKinds> ParseLevelKinds(std::string_view text, std::vector<std::string>& errors)
{
    // The caller's list may already hold errors from elsewhere, so success is judged by growth:
    // two before and two after still counts as a clean parse.
    const size_t before = errors.size();
    auto json = zk::json::ParseJsonWithComments(text, "kinds", errors);
    if (!json)
        return std::nullopt;
    if (!json->is_object()) {
        errors.push_back("kinds: the file must hold one object");
        return std::nullopt;
    }
    LevelKinds kinds;
    JsonFields root(*json, "kinds", "", errors);
    root.OnlyKeys({"RivalTemplateCount", "Citizens", "Vehicles", "Planes"});
    kinds.RivalTemplateCount = root.Int("RivalTemplateCount", 1, 1000);

    // Runs `read` on each named kind of one section. A missing section and an empty one are the
    // same error, so every section needs at least one kind.
    auto each = [&](std::string_view section, auto&& read) {
        auto it = json->find(section);
        if (it == json->end() || !it->is_object() || it->empty()) {
            errors.push_back("kinds: " + std::string(section) + ": missing or empty (an object of named kinds)");
            return;
        }
        for (auto k = it->begin(); k != it->end(); ++k) {
            if (!k->is_object()) {
                errors.push_back("kinds: " + std::string(section) + "." + k.key() + ": must be an object");
                // A bad entry is skipped, not fatal, so the remaining kinds are still checked in
                // the same run.
                continue;
            }
            // The prefix places a field within the file: for a kind "Van" under "Vehicles" it is
            // "Vehicles.Van.".
            read(k.key(), JsonFields(*k, "kinds", std::string(section) + "." + k.key() + ".", errors));
        }
    };

    each("Citizens", [&](const std::string& name, const JsonFields& f) {
        // A new field needs its key in this list as well as a read below.
        f.OnlyKeys({"Id", "AnimatorType", "Count", "Speed", "RadiusMovement", "DistanceForFlee", "MultiplierFlee"});
        CitizenKind c;
        // The name is stored in the kind as well as being its key, so a kind found by lookup still
        // knows its name.
        c.Name = name;
        c.Id = f.Int("Id", 0, 1 << 20);
        c.AnimatorType = f.Enum<leveldata::EnemyAnimatorType>("AnimatorType", leveldata::ParseEnemyAnimatorType,
                                                              leveldata::EnemyAnimatorTypeNames());
        c.Count = f.Int("Count", 1, 1000);
        c.Speed = f.Float("Speed", 0.01f, 100.0f);
        c.RadiusMovement = f.Float("RadiusMovement", 0.0f, 1000.0f);
        c.DistanceForFlee = f.Float("DistanceForFlee", 0.0f, 1000.0f);
        c.MultiplierFlee = f.Float("MultiplierFlee", 0.0f, 100.0f);
        kinds.Citizens.emplace(name, c);
    });
    each("Vehicles", [&](const std::string& name, const JsonFields& f) {
        f.OnlyKeys({"MaxHealth", "Length", "Width", "Height"});
        VehicleKind v;
        v.Name = name;
        v.MaxHealth = f.Int("MaxHealth", 0, 1 << 24);
        v.Length = f.Float("Length", 0.1f, 20.0f);
        v.Width = f.Float("Width", 0.1f, 10.0f);
        v.Height = f.Float("Height", 0.1f, 10.0f);
        kinds.Vehicles.emplace(name, v);
    });
    each("Planes", [&](const std::string& name, const JsonFields& f) {
        f.OnlyKeys({"Count", "TimeEndPath"});
        PlaneKind p;
        p.Name = name;
        p.Count = f.Int("Count", 1, 1000);
        p.TimeEndPath = f.Float("TimeEndPath", 0.5f, 600.0f);
        kinds.Planes.emplace(name, p);
    });

    // Checked only after all three sections, so the caller gets their problems together.
    if (errors.size() != before)
        return std::nullopt;
    return kinds;
}

std::optional<LevelKinds> LoadLevelKindsFile(const std::string& path, std::vector<std::string>& errors)
{
    auto text = zk::json::ReadTextFile(path, errors);
    if (!text)
        return std::nullopt;
    return ParseLevelKinds(*text, errors);
}

} // namespace zarvok
