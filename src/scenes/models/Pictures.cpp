/*
 * Assembles a rocket from scaled primitives in a temporary scene, renders it to pixels and keeps
 * them as a sprite. The work happens on the first request; later requests share the same sprite.
 */
#include "scenes/models/Pictures.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Primitives.h"
#include "platform/render/Snapshot.h"
#include "scenes/models/ModelKit.h"

namespace zarvok::models {
namespace {

constexpr int RocketWidth = 160;
constexpr int RocketHeight = 320;

void Part(zk::Scene& studio, zk::GameObject& root, zk::MeshPtr mesh, zk::Vec3 at, zk::Quat turn, zk::Vec3 scale,
          zk::Vec4 color, bool unlit = false)
{
    zk::GameObject& o = studio.CreateObject("Part", &root.transform());
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalRotation(turn);
    o.transform().SetLocalScale(scale);
    zk::Material m;
    m.Color = color;
    m.Unlit = unlit;
    o.AddComponent<zk::MeshRenderer>(std::move(mesh), m);
}

} // namespace

std::shared_ptr<zk::Sprite> RocketPicture()
{
    // The local static runs the lambda once. The scene and its parts die when the lambda returns,
    // and only the sprite stays.
    static const std::shared_ptr<zk::Sprite> picture = [] {
        zk::Scene studio("Picture");
        zk::GameObject& root = studio.CreateObject("Rocket");
        root.SetActive(false);
        const zk::Vec4 hull(0.86f, 0.88f, 0.92f, 1.0f);
        const zk::Vec4 red(0.85f, 0.25f, 0.18f, 1.0f);
        // The unit-high hull is stretched to 2.6 about its centre at 1.3, so it stands on y = 0.
        // The nose is 0.9 high, and 3.05 - 0.45 = 2.6 puts its base on the hull's top; change the
        // two together.
        Part(studio, root, zk::Primitives::Cylinder(0.5f, 1.0f, 24), {0, 1.3f, 0}, zk::IdentityQuat(), {1, 2.6f, 1}, hull);
        Part(studio, root, zk::Primitives::Cone(0.5f, 1.0f, 24), {0, 3.05f, 0}, zk::IdentityQuat(), {1, 0.9f, 1}, red);
        // A flattened ball whose front reaches 0.42 + 0.1 = 0.52, just proud of the hull's radius
        // of 0.5.
        Part(studio, root, zk::Primitives::Sphere(0.5f, 16, 12), {0, 1.75f, 0.42f}, zk::IdentityQuat(),
             {0.42f, 0.42f, 0.2f}, zk::Vec4(0.3f, 0.7f, 1.0f, 1.0f));
        for (float side : {-1.0f, 1.0f})
            Part(studio, root, zk::Primitives::Box(), {side * 0.58f, 0.3f, 0}, Euler(0, 0, side * -20.0f),
                 {0.32f, 0.7f, 0.12f}, red);
        Part(studio, root, zk::Primitives::Box(), {0, 0.3f, -0.55f}, Euler(20, 0, 0), {0.12f, 0.7f, 0.32f}, red);
        zk::SnapshotView view;
        view.From = {0.25f, 0.2f, 1.0f};
        const std::vector<uint8_t> px = zk::Snapshot(root, RocketWidth, RocketHeight, view);
        return zk::Sprite::FromPixels(RocketWidth, RocketHeight, px.data());
    }();
    return picture;
}

} // namespace zarvok::models
