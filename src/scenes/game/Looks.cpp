#include "scenes/game/Looks.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/BuildingModels.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/LandmarkModels.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/VehicleModels.h"

namespace zarvok {
namespace {

using zk::Vec3;
using zk::Vec4;

// A flat-coloured slab of the shared unit box.
void Slab(zk::GameObject& parent, const char* name, Vec3 position, Vec3 scale, Vec4 colour)
{
    zk::GameObject& o = models::AddPart(parent, name, models::UnitBoxMesh(), position, true);
    o.transform().SetLocalScale(scale);
    o.GetComponent<zk::MeshRenderer>()->SetColor(colour);
}

} // namespace

void Looks::AddBuildingVisual(zk::GameObject& building, const CityBuilding& look)
{
    // The city's styles onto the model styles, keeping heights apart.
    static const models::BuildingStyle styles[] = {models::BuildingStyle::Brick, models::BuildingStyle::Shop,
                                                   models::BuildingStyle::Apartment, models::BuildingStyle::Office,
                                                   models::BuildingStyle::Tower};
    models::BuildingStyle style = styles[static_cast<int>(look.Style) % 5];
    if (look.Style == BuildingStyle::Office && look.WindowPattern % 2 == 1)
        style = models::BuildingStyle::Glass;
    models::BuildBuilding(building, style, Vec3(look.Size.x, look.Height, look.Size.y), look.ColorIndex);
}

void Looks::AddLandmarkVisual(zk::GameObject& building, GameEnum::BuildingType type, Vec3)
{
    models::BuildLandmark(building, static_cast<int>(type));
}

void Looks::AddVehicleVisual(zk::GameObject& vehicle, std::string_view kind, Vec3, int paint)
{
    models::VehicleKind k = kind == "bus"     ? models::VehicleKind::Bus
                            : kind == "truck" ? models::VehicleKind::Truck
                                              : models::VehicleKind::Car;
    models::BuildVehicle(vehicle, k, paint);
}

void Looks::AddGroundVisual(zk::GameObject& ground, const CityLayout& city)
{
    models::CityGroundLayout layout;
    layout.Size = zk::Vec2(city.Width + 40.0f, city.Depth + 40.0f);
    for (const CityStreet& s : city.Streets) {
        // A street rectangle as its centre line along its long side.
        const bool alongX = s.Size.x >= s.Size.y;
        const float half = (alongX ? s.Size.x : s.Size.y) * 0.5f;
        zk::Vec2 c(s.Center.x, s.Center.z);
        zk::Vec2 d = alongX ? zk::Vec2(half, 0.0f) : zk::Vec2(0.0f, half);
        layout.Streets.push_back({c - d, c + d, alongX ? s.Size.y : s.Size.x});
    }
    models::BuildCityGround(ground, layout);
}

zk::GameObject* Looks::AddHealthBarVisual(zk::GameObject& holder)
{
    Slab(holder, "Frame", Vec3(0.0f), Vec3(3.2f, 0.4f, 0.05f), Vec4(0.1f, 0.1f, 0.1f, 1));
    zk::GameObject& bar = models::AddEmpty(holder, "BarPivot");
    Slab(bar, "Bar", Vec3(0.0f, 0.0f, -0.03f), Vec3(3.0f, 0.3f, 0.05f), Vec4(0.9f, 0.15f, 0.15f, 1));
    return &bar;
}

} // namespace zarvok
