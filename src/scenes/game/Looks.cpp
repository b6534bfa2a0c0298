#include "scenes/game/Looks.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

#include <array>

namespace zarvok {
namespace {

using zk::Vec3;
using zk::Vec4;

const zk::MeshPtr& UnitBox()
{
    static const zk::MeshPtr mesh = zk::Primitives::Box(Vec3(1.0f));
    return mesh;
}

const zk::MeshPtr& UnitCylinder()
{
    static const zk::MeshPtr mesh = zk::Primitives::Cylinder(0.5f, 1.0f, 16);
    return mesh;
}

const std::array<Vec4, 8> kFacadeColours = {
    Vec4(0.86f, 0.80f, 0.70f, 1), Vec4(0.70f, 0.74f, 0.80f, 1), Vec4(0.82f, 0.62f, 0.52f, 1),
    Vec4(0.62f, 0.70f, 0.62f, 1), Vec4(0.90f, 0.86f, 0.62f, 1), Vec4(0.60f, 0.62f, 0.70f, 1),
    Vec4(0.78f, 0.70f, 0.82f, 1), Vec4(0.92f, 0.92f, 0.90f, 1),
};

zk::GameObject& Part(zk::GameObject& parent, const char* name, const zk::MeshPtr& mesh, Vec3 position, Vec3 scale,
                     Vec4 colour, bool unlit = false)
{
    zk::GameObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    o.AddComponent<zk::MeshRenderer>(mesh, zk::Material{colour, 0, unlit});
    return o;
}

} // namespace

void Looks::AddBuildingVisual(zk::GameObject& building, const CityBuilding& look)
{
    const Vec3 size(look.Size.x, look.Height, look.Size.y);
    Vec4 facade = kFacadeColours[static_cast<size_t>(look.ColorIndex) % kFacadeColours.size()];
    Part(building, "Model", UnitBox(), Vec3(0.0f, size.y * 0.5f, 0.0f), size, facade);
    // A roof slab in a darker shade reads the footprint from above.
    Vec4 roof(facade.x * 0.6f, facade.y * 0.6f, facade.z * 0.6f, 1.0f);
    Part(building, "Roof", UnitBox(), Vec3(0.0f, size.y + 0.1f, 0.0f), Vec3(size.x * 0.8f, 0.2f, size.z * 0.8f), roof);
}

void Looks::AddLandmarkVisual(zk::GameObject& building, GameEnum::BuildingType type, Vec3 size)
{
    // Each landmark its own colour and a tall centre piece, so that it stands out from the blocks.
    const int t = static_cast<int>(type);
    Vec4 colour(0.55f + 0.04f * static_cast<float>(t % 5), 0.45f + 0.05f * static_cast<float>(t % 4),
                0.35f + 0.06f * static_cast<float>(t % 3), 1.0f);
    Part(building, "Base", UnitBox(), Vec3(0.0f, 0.5f, 0.0f), Vec3(size.x, 1.0f, size.z), colour * 0.8f);
    Part(building, "Model", UnitCylinder(), Vec3(0.0f, size.y * 0.5f, 0.0f), Vec3(size.x * 0.5f, size.y, size.z * 0.5f),
         colour);
}

void Looks::AddVehicleVisual(zk::GameObject& vehicle, std::string_view kind, Vec3 size)
{
    Vec4 colour = kind == "bus" ? Vec4(0.95f, 0.75f, 0.15f, 1) : kind == "truck" ? Vec4(0.3f, 0.45f, 0.8f, 1)
                                                                                : Vec4(0.85f, 0.2f, 0.2f, 1);
    Part(vehicle, "Model", UnitBox(), Vec3(0.0f, size.y * 0.5f, 0.0f), size, colour);
}

void Looks::AddGroundVisual(zk::GameObject& ground, const CityLayout& city)
{
    Part(ground, "Grass", UnitBox(), Vec3(0.0f, -0.05f, 0.0f), Vec3(city.Width + 40.0f, 0.1f, city.Depth + 40.0f),
         Vec4(0.42f, 0.62f, 0.36f, 1));
    for (const CityStreet& s : city.Streets)
        Part(ground, "Street", UnitBox(), Vec3(s.Center.x, 0.01f, s.Center.z), Vec3(s.Size.x, 0.02f, s.Size.y),
             Vec4(0.32f, 0.32f, 0.35f, 1));
}

zk::GameObject* Looks::AddHealthBarVisual(zk::GameObject& holder)
{
    Part(holder, "Frame", UnitBox(), Vec3(0.0f), Vec3(3.2f, 0.4f, 0.05f), Vec4(0.1f, 0.1f, 0.1f, 1), true);
    zk::GameObject& bar = holder.scene().CreateObject("BarPivot", &holder.transform());
    zk::GameObject& fill = Part(bar, "Bar", UnitBox(), Vec3(0.0f, 0.0f, -0.03f), Vec3(3.0f, 0.3f, 0.05f),
                                Vec4(0.9f, 0.15f, 0.15f, 1), true);
    (void)fill;
    return &bar;
}

} // namespace zarvok
