#pragma once
// Shared tools of the procedural models: a mesh cache (each model mesh is
// built once and shared by every instance, so that a crowd is a handful of
// instanced draws), unit primitives to scale into parts, and helpers that add
// a part object with its renderer below a model's root.

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelBuilder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zarvok::models {

using zk::MeshPtr;
using zk::Quat;
using zk::Vec3;
using zk::Vec4;

// The mesh stored under `key`, built by `build` the first time it is asked for.
MeshPtr CachedMesh(const std::string& key, const std::function<MeshPtr()>& build);
// Forgets the meshes nothing but the cache holds any more (those of a scene
// that was unloaded); returns how many. Every level builds its own city, so
// without this a long session kept every city it ever played.
size_t DropUnusedMeshes();
size_t CachedMeshCount();

// Unit-sized primitives (box 1x1x1, sphere of diameter 1, cylinder and cone of
// diameter 1 and height 1), low-poly so that scaled parts stay cheap.
const zk::Mesh& UnitBox();
const MeshPtr& UnitBoxMesh(); // the same box, for renderers that share it
const zk::Mesh& UnitSphere();
const zk::Mesh& UnitCylinder();
const zk::Mesh& UnitCone();
const zk::Mesh& UnitOctagon(); // an eight-sided cylinder, for posts and towers
const zk::Mesh& UnitDome();    // the top half of a sphere, base at y = 0
const zk::Mesh& UnitPyramid(); // four-sided, its base the unit square
// A flat ring facing both up and down.
MeshPtr DoubleSidedRing(float inner, float outer, int segments);

// 0xRRGGBB to a colour.
constexpr Vec4 Rgb(uint32_t hex, float alpha = 1.0f)
{
    return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, alpha};
}
Vec4 Shade(Vec4 c, float factor); // darker below 1, lighter above
Quat Euler(float x, float y, float z);

// A child of `parent` with a renderer of `mesh` at a local position.
zk::GameObject& AddPart(zk::GameObject& parent, std::string name, const MeshPtr& mesh, Vec3 position = Vec3(0.0f),
                        bool unlit = false, bool castShadows = true);
zk::GameObject& AddEmpty(zk::GameObject& parent, std::string name, Vec3 position = Vec3(0.0f));

// Shorthands for common part shapes in a ModelBuilder.
void AddBox(zk::ModelBuilder& b, Vec3 center, Vec3 size, Vec4 color, Quat rotation = zk::IdentityQuat());
void AddBall(zk::ModelBuilder& b, Vec3 center, Vec3 size, Vec4 color, Quat rotation = zk::IdentityQuat());
// A cone from `base` toward `tip`, `radius` wide at its base.
void AddSpike(zk::ModelBuilder& b, Vec3 base, Vec3 tip, float radius, Vec4 color);
// A cylinder between two points.
void AddRod(zk::ModelBuilder& b, Vec3 from, Vec3 to, float radius, Vec4 color, bool octagon = false);

} // namespace zarvok::models
