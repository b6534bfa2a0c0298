/*
 * Builds a car, bus or truck body from boxes and cylinders and hangs it below a root object. The
 * paint number is first wrapped into range, then kind and paint form the cache key, and the shape
 * is modelled only if that key has no mesh yet. Vehicles of the same kind and paint therefore
 * share one mesh, while each gets a body object of its own.
 */
#include "scenes/models/VehicleModels.h"

#include "scenes/models/ModelKit.h"

#include <string>

namespace zarvok::models {

namespace {

const Vec4 Glass = Rgb(0x263d52);
const Vec4 Tyre = Rgb(0x1c1c1c);
const Vec4 Hub = Rgb(0xb0bec5);
const Vec4 Lamp = Rgb(0xfff8e1);
const Vec4 Rear = Rgb(0xd50000);

const Vec4 CarPaints[VehiclePaintCount] = {Rgb(0xd32f2f), Rgb(0xffc107), Rgb(0x1976d2), Rgb(0xeceff1), Rgb(0x388e3c)};
const Vec4 BusPaints[VehiclePaintCount] = {Rgb(0xf9a825), Rgb(0xc62828), Rgb(0x1565c0), Rgb(0x2e7d32), Rgb(0xef6c00)};
const Vec4 TruckPaints[VehiclePaintCount] = {Rgb(0x1565c0), Rgb(0xe65100), Rgb(0x455a64), Rgb(0x6a1b9a), Rgb(0x00838f)};

void Wheels(zk::ModelBuilder& b, float halfWidth, std::initializer_list<float> axles, float radius)
{
    // The cylinder stands along y, so a quarter turn about z lays its axis across the vehicle; its
    // y scale of 0.3 becomes the tyre's width. Centring it at y = radius rests the tyre on the
    // ground. The hub is half as wide across and sits 4% further out, which lets its face show: on
    // a car 0.85 becomes 0.884.
    for (float z : axles)
        for (float x : {-halfWidth, halfWidth}) {
            b.Add(UnitCylinder(), {x, radius, z}, Euler(0, 0, 90), {radius * 2, 0.3f, radius * 2}, Tyre);
            b.Add(UnitCylinder(), {x * 1.04f, radius, z}, Euler(0, 0, 90), {radius, 0.3f, radius}, Hub);
        }
}

MeshPtr Car(Vec4 paint, bool taxi)
{
    zk::ModelBuilder b;
    AddBox(b, {0, 0.6f, 0}, {1.8f, 0.6f, 4.0f}, paint);
    AddBox(b, {0, 1.1f, -0.2f}, {1.6f, 0.5f, 2.1f}, Glass);
    AddBox(b, {0, 1.38f, -0.2f}, {1.5f, 0.08f, 1.9f}, paint); // the roof, which is what one sees from above
    AddBox(b, {0, 0.6f, 2.0f}, {1.7f, 0.18f, 0.04f}, Rgb(0x9e9e9e));
    for (float x : {-0.6f, 0.6f}) {
        AddBox(b, {x, 0.7f, 2.0f}, {0.35f, 0.16f, 0.05f}, Lamp);
        AddBox(b, {x, 0.7f, -2.0f}, {0.35f, 0.16f, 0.05f}, Rear);
    }
    if (taxi) {
        AddBox(b, {0, 1.5f, -0.2f}, {0.6f, 0.2f, 0.3f}, Rgb(0x212121));
        // Alternates white and black patches from z = -1.25 to 1.25. They span x = 0.90 to 0.92,
        // so they start at the body's side face and stand out from it.
        for (int i = 0; i < 6; ++i)
            AddBox(b, {0.91f, 0.6f, -1.25f + 0.5f * float(i)}, {0.02f, 0.12f, 0.25f}, Rgb(i % 2 ? 0x212121 : 0xffffff));
    }
    Wheels(b, 0.85f, {1.25f, -1.25f}, 0.36f);
    return b.Build();
}

MeshPtr Bus(Vec4 paint)
{
    zk::ModelBuilder b;
    AddBox(b, {0, 1.65f, 0}, {2.5f, 2.7f, 10.0f}, paint);
    // Slightly wider than the 2.5 body, so the glass stands 0.02 proud on each side instead of
    // flickering in the same plane.
    AddBox(b, {0, 2.1f, 0}, {2.54f, 0.9f, 9.2f}, Glass);        // window band
    AddBox(b, {0, 3.05f, 0}, {2.3f, 0.1f, 9.6f}, Rgb(0xeeeeee)); // roof
    for (int i = 0; i < 3; ++i)                                  // roof vents
        AddBox(b, {0, 3.15f, -3.0f + 3.0f * float(i)}, {1.0f, 0.15f, 0.9f}, Rgb(0x9e9e9e));
    AddBox(b, {0, 2.0f, 5.0f}, {2.3f, 1.3f, 0.04f}, Glass);
    AddBox(b, {0, 2.95f, 5.0f}, {1.8f, 0.3f, 0.05f}, Rgb(0xffab00)); // route sign
    for (float x : {-0.85f, 0.85f})
        AddBox(b, {x, 0.75f, 5.0f}, {0.4f, 0.2f, 0.05f}, Lamp);
    Wheels(b, 1.2f, {3.3f, -3.0f}, 0.55f);
    return b.Build();
}

MeshPtr Truck(Vec4 paint)
{
    zk::ModelBuilder b;
    AddBox(b, {0, 1.4f, 2.7f}, {2.3f, 2.0f, 2.2f}, paint);       // cab
    AddBox(b, {0, 1.8f, 3.81f}, {2.1f, 0.9f, 0.04f}, Glass);
    AddBox(b, {0, 2.45f, 2.6f}, {2.1f, 0.1f, 1.9f}, Shade(paint, 1.2f));
    AddBox(b, {0, 0.65f, -0.4f}, {2.0f, 0.3f, 7.6f}, Rgb(0x424242)); // chassis
    AddBox(b, {0, 2.05f, -1.2f}, {2.4f, 2.6f, 5.8f}, Rgb(0xf5f5f5)); // cargo box
    AddBox(b, {0, 3.37f, -1.2f}, {2.2f, 0.05f, 5.4f}, Shade(paint, 1.4f));
    AddBox(b, {1.21f, 2.0f, -1.2f}, {0.02f, 0.7f, 5.0f}, paint); // side stripe
    AddBox(b, {-1.21f, 2.0f, -1.2f}, {0.02f, 0.7f, 5.0f}, paint);
    for (float x : {-0.8f, 0.8f})
        AddBox(b, {x, 0.8f, 3.8f}, {0.4f, 0.2f, 0.05f}, Lamp);
    Wheels(b, 1.1f, {2.7f, -1.8f, -3.1f}, 0.55f);
    return b.Build();
}

} // namespace

VehicleParts BuildVehicle(zk::GameObject& root, VehicleKind kind, int paint)
{
    // In C++ the remainder keeps the sign of the dividend, hence the second step: -1 gives -1,
    // then 4; 7 gives 2, then 2. The result indexes the paint tables directly.
    paint = ((paint % VehiclePaintCount) + VehiclePaintCount) % VehiclePaintCount;
    VehicleParts parts;
    MeshPtr mesh;
    // The key must name everything that alters the mesh, or two different vehicles would share one
    // shape.
    std::string key = "vehicle/" + std::to_string(int(kind)) + "/" + std::to_string(paint);
    switch (kind) {
    case VehicleKind::Bus:
        mesh = CachedMesh(key, [paint] { return Bus(BusPaints[paint]); });
        // Sizes are written by hand, not measured from the mesh, so reshaping a vehicle means
        // updating its size as well.
        parts.Size = {2.5f, 3.2f, 10.0f};
        break;
    case VehicleKind::Truck:
        mesh = CachedMesh(key, [paint] { return Truck(TruckPaints[paint]); });
        parts.Size = {2.4f, 3.4f, 7.8f};
        break;
    case VehicleKind::Car:
    default:
        mesh = CachedMesh(key, [paint] { return Car(CarPaints[paint], paint == 1); });
        parts.Size = {1.9f, 1.5f, 4.1f};
        break;
    }
    parts.Body = &AddPart(root, "Body", mesh);
    return parts;
}

} // namespace zarvok::models
