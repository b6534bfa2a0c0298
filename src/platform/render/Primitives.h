#pragma once
// Procedural meshes for content built in code. Every primitive is centred on
// the origin (the plane and the ring lie in the XZ plane facing +Y) and has
// outward normals and UVs in [0, 1].

#include "platform/render/Mesh.h"

namespace zk::Primitives {

MeshPtr Box(Vec3 size = Vec3(1.0f));
// Axis along Y, with caps.
MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
// Base at -height/2, apex at +height/2.
MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
MeshPtr Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
// `height` is the whole length, caps included; below 2 * radius it becomes a sphere.
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int capRings = 4);
MeshPtr Plane(Vec2 size = Vec2(1.0f), int subdivisions = 1);
MeshPtr Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);

} // namespace zk::Primitives
