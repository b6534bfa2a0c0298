/*
 * Attaches the visible parts of buildings, landmarks, vehicles, ground, street lamps and health
 * bars to objects made elsewhere. Most functions translate the city's data into the terms of the
 * model builders, which then make the meshes. StreetLamps is pure calculation: it turns streets
 * and footprints into lamp positions, and AddStreetLights builds the lamps from that list. City
 * footprints are two-dimensional, so their y is the world's z throughout.
 */
#include "scenes/game/Looks.h"

#include "platform/core/Cosmetic.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/BuildingModels.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/LandmarkModels.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/VehicleModels.h"

#include <cmath>

namespace zarvok {
namespace {

using zk::Vec3;
using zk::Vec4;

// A flat-coloured slab of the shared unit box.
void Slab(zk::GameObject& parent, const char* name, Vec3 position, Vec3 scale, Vec4 colour)
{
    // The size goes into the object's scale and not into the mesh, so slabs of different sizes can
    // share one box.
    zk::GameObject& o = models::AddPart(parent, name, models::UnitBoxMesh(), position, true);
    o.transform().SetLocalScale(scale);
    o.GetComponent<zk::MeshRenderer>()->SetColor(colour);
}

} // namespace

void Looks::AddBuildingVisual(zk::GameObject& building, const CityBuilding& look, bool night)
{
    // The city's styles onto the model styles, keeping heights apart.
    static const models::BuildingStyle styles[] = {models::BuildingStyle::Brick, models::BuildingStyle::Shop,
                                                   models::BuildingStyle::Apartment, models::BuildingStyle::Office,
                                                   models::BuildingStyle::Tower};
    // The table is indexed by the number of the city's style, so its order must follow that enum;
    // the modulo keeps the index within the five entries.
    models::BuildingStyle style = styles[static_cast<int>(look.Style) % 5];
    // Offices with an odd window pattern become glass: pattern 3 does, pattern 2 stays an office.
    if (look.Style == BuildingStyle::Office && look.WindowPattern % 2 == 1)
        style = models::BuildingStyle::Glass;
    const Vec3 size(look.Size.x, look.Height, look.Size.y);
    models::BuildBuilding(building, style, size, look.ColorIndex);
    // The windows get the same style, size and colour index as the walls, so that both are built
    // from the same inputs.
    if (night)
        models::BuildLitWindows(building, style, size, look.ColorIndex);
}

void Looks::AddLandmarkVisual(zk::GameObject& building, GameEnum::BuildingType type, Vec3)
{
    models::BuildLandmark(building, static_cast<int>(type));
}

void Looks::AddVehicleVisual(zk::GameObject& vehicle, std::string_view kind, Vec3, int paint)
{
    // Any kind other than bus or truck is drawn as a car.
    models::VehicleKind k = kind == "bus"     ? models::VehicleKind::Bus
                            : kind == "truck" ? models::VehicleKind::Truck
                                              : models::VehicleKind::Car;
    models::BuildVehicle(vehicle, k, paint);
}

void Looks::AddGroundVisual(zk::GameObject& ground, const CityLayout& city)
{
    models::CityGroundLayout layout;
    // The extra 40 is 20 on each side, equal to the margin of the ground's collider in the level
    // builder; change both together, or the visible ground and the solid ground will differ.
    layout.Size = zk::Vec2(city.Width + 40.0f, city.Depth + 40.0f);
    for (const CityStreet& s : city.Streets) {
        // A street rectangle as its centre line along its long side.
        const bool alongX = s.Size.x >= s.Size.y;
        const float half = (alongX ? s.Size.x : s.Size.y) * 0.5f;
        zk::Vec2 c(s.Center.x, s.Center.z);
        zk::Vec2 d = alongX ? zk::Vec2(half, 0.0f) : zk::Vec2(0.0f, half);
        // A street 100 by 8 at the origin becomes a line from (-50, 0) to (50, 0) with width 8.
        layout.Streets.push_back({c - d, c + d, alongX ? s.Size.y : s.Size.x});
    }
    models::BuildCityGround(ground, layout);
}

namespace {

// Tests a ground point against a rectangle grown by the margin on all sides; a point exactly on
// the grown edge is outside.
bool Inside(zk::Vec2 p, Vec3 centre, zk::Vec2 size, float margin)
{
    return std::abs(p.x - centre.x) < size.x * 0.5f + margin && std::abs(p.y - centre.z) < size.y * 0.5f + margin;
}

} // namespace

std::vector<models::StreetLamp> Looks::StreetLamps(const CityLayout& city)
{
    constexpr float KerbGap = 0.5f; // from the road's edge to the post
    constexpr float Reach = 1.4f;   // from the post out over the road
    std::vector<models::StreetLamp> lamps;
    for (size_t si = 0; si < city.Streets.size(); ++si) {
        const CityStreet& s = city.Streets[si];
        const bool alongX = s.Size.x >= s.Size.y;
        const float length = alongX ? s.Size.x : s.Size.y;
        const float half = (alongX ? s.Size.y : s.Size.x) * 0.5f;
        const zk::Vec2 along = alongX ? zk::Vec2(1, 0) : zk::Vec2(0, 1);
        const zk::Vec2 across = alongX ? zk::Vec2(0, 1) : zk::Vec2(1, 0);
        const zk::Vec2 centre(s.Center.x, s.Center.z);
        int k = 0;
        // Starts half a spacing in: a street 66 long gets lamps at 11, 33 and 55. One of 11 or
        // less gets none.
        for (float t = LampSpacing * 0.5f; t < length; t += LampSpacing, ++k) {
            // Sides alternate along the street, and adding the street's index makes the next
            // street start on the other side. Blocked places still count, so a gap does not
            // disturb the pattern.
            const float side = (k + int(si)) % 2 ? 1.0f : -1.0f;
            const zk::Vec2 foot = centre + along * (t - length * 0.5f) + across * (side * (half + KerbGap));
            bool blocked = false;
            // The lamp's own street must be skipped: the foot is 0.5 from its edge, within the 1.5
            // margin, so it would block all its lamps.
            for (size_t oi = 0; oi < city.Streets.size() && !blocked; ++oi)
                blocked = oi != si && Inside(foot, city.Streets[oi].Center, city.Streets[oi].Size, 1.5f);
            for (const CityBuilding& b : city.Buildings) {
                if (blocked)
                    break;
                blocked = Inside(foot, b.Center, b.Size, 0.3f);
            }
            for (const CityLandmarkSite& l : city.LandmarkSites) {
                if (blocked)
                    break;
                blocked = Inside(foot, l.Center, l.Size, 0.3f);
            }
            // The arm points back towards the road: 1.4 long from a post 0.5 outside, it ends 0.9
            // over the roadway.
            if (!blocked)
                lamps.push_back({Vec3(foot.x, 0.0f, foot.y), across * (-side * Reach)});
        }
    }
    return lamps;
}

zk::GameObject& Looks::AddStreetLights(zk::GameObject& root, const CityLayout& city)
{
    zk::GameObject& lights = root.scene().CreateObject("StreetLights", &root.transform());
    lights.AddComponent<zk::Cosmetic>();
    models::BuildStreetLights(lights, StreetLamps(city));
    return lights;
}

zk::GameObject* Looks::AddHealthBarVisual(zk::GameObject& holder)
{
    Slab(holder, "Frame", Vec3(0.0f), Vec3(3.2f, 0.4f, 0.05f), Vec4(0.1f, 0.1f, 0.1f, 1));
    zk::GameObject& bar = models::AddEmpty(holder, "BarPivot");
    // Shifted by -0.03 so that its front face lies before the frame's, at -0.055 against -0.025,
    // and is not hidden by it. The pivot is returned, not the slab, so scaling it to 1 means full
    // width whatever the slab's own scale.
    Slab(bar, "Bar", Vec3(0.0f, 0.0f, -0.03f), Vec3(3.0f, 0.3f, 0.05f), Vec4(0.9f, 0.15f, 0.15f, 1));
    return &bar;
}

} // namespace zarvok
