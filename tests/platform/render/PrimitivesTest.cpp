/*
 * Checks generated meshes by their geometry instead of by stored copies: counts, bounds, winding,
 * normals and UVs. ExpectWellFormed holds the rules common to all shapes and is used by the shape
 * table, the degenerate arguments and the merged models alike. The later tests cover what happens
 * around the shapes: bad indices given to Mesh::Create, and ModelBuilder placing, tinting,
 * squashing and mirroring parts.
 */
#include "platform/core/Log.h"
#include "platform/render/Color.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Primitives.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zk;

// Every triangle faces the way its vertex normals say (front faces are
// counter-clockwise from outside: the outward normal is cross(c - a, b - a)),
// indices are in range, normals are unit and UVs inside [0, 1].
void ExpectWellFormed(const Mesh& m)
{
    const auto& v = m.Vertices();
    const auto& idx = m.Indices();
    ASSERT_EQ(idx.size() % 3, 0u);
    for (size_t t = 0; t < idx.size(); t += 3) {
        // The range checks come before the vertices are read. A failed ASSERT leaves this helper,
        // not the calling test.
        ASSERT_LT(idx[t], v.size());
        ASSERT_LT(idx[t + 1], v.size());
        ASSERT_LT(idx[t + 2], v.size());
        const MeshVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        // With a = (0,0,0), b = (1,0,0) and c = (0,1,0) this gives (0,0,-1), so that triangle
        // faces -z.
        Vec3 face = glm::cross(c.Position - a.Position, b.Position - a.Position);
        ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << t / 3;
        // The sum needs no normalising, as the dot product below is tested for its sign alone.
        Vec3 n = a.Normal + b.Normal + c.Normal;
        ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3 << " winds against its normals";
    }
    for (const MeshVertex& x : v) {
        ASSERT_NEAR(glm::length(x.Normal), 1.0f, 1e-4f);
        ASSERT_GE(x.Uv.x, -1e-5f);
        ASSERT_LE(x.Uv.x, 1.0f + 1e-5f);
        ASSERT_GE(x.Uv.y, -1e-5f);
        ASSERT_LE(x.Uv.y, 1.0f + 1e-5f);
    }
}

struct Case {
    const char* Name;
    // A function rather than a finished mesh, so the shape is built inside the running test and
    // not while the test table is set up.
    std::function<MeshPtr()> Make;
    size_t Vertices, Triangles;
    Vec3 Size;
    bool Solid; // closed and convex: normals point away from the centre
};

// gtest finds this by argument-dependent lookup and prints the name when a case fails, instead of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class PrimitiveShapes : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitiveShapes, CountsBoundsWindingAndNormals)
{
    const Case& c = GetParam();
    MeshPtr m = c.Make();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Vertices().size(), c.Vertices);
    EXPECT_EQ(m->TriangleCount(), c.Triangles);
    Vec3 size = m->LocalBounds().Size();
    EXPECT_NEAR(size.x, c.Size.x, 1e-4f);
    EXPECT_NEAR(size.y, c.Size.y, 1e-4f);
    EXPECT_NEAR(size.z, c.Size.z, 1e-4f);
    EXPECT_NEAR(glm::length(m->LocalBounds().Center()), 0.0f, 1e-4f) << "centred on the origin";
    ExpectWellFormed(*m);
    if (c.Solid) {
        for (const MeshVertex& v : m->Vertices()) {
            // A vertex at the centre has no outward direction to compare with.
            if (glm::length(v.Position) > 1e-4f) {
                EXPECT_GT(glm::dot(v.Normal, v.Position), -1e-4f) << c.Name << " normal points inward";
            }
        }
    }
    for (const MeshVertex& v : m->Vertices())
        EXPECT_LE(glm::length(v.Position - m->LocalBounds().Center()), m->BoundingRadius() + 1e-4f);
}

// Rings repeat their first vertex to close the UV seam, so 8 segments take 9 vertices. The sphere
// has 5 * 9 = 45 vertices and 2 * 16 + 2 * 8 = 48 triangles; the capsule has 10 * 9 = 90 and 7 *
// 16 + 2 * 8 = 128. Eight segments also reach the full radius on both x and z, which the expected
// sizes need. The closing lambda names each test after its shape, and gtest requires those names
// to be unique.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveShapes,
    ::testing::Values(Case{"Box", [] { return Primitives::Box({2, 3, 4}); }, 24, 12, {2, 3, 4}, true},
                      Case{"Plane", [] { return Primitives::Plane({6, 2}, 4); }, 25, 32, {6, 0, 2}, false},
                      // side 2x9, two caps of 1 + 9
                      Case{"Cylinder", [] { return Primitives::Cylinder(1, 3, 8); }, 38, 32, {2, 3, 2}, true},
                      Case{"Cone", [] { return Primitives::Cone(1, 2, 8); }, 28, 16, {2, 2, 2}, true},
                      // 5 rings of 9; the pole rows give one triangle per segment
                      Case{"Sphere", [] { return Primitives::Sphere(1, 8, 4); }, 45, 48, {2, 2, 2}, true},
                      Case{"Capsule", [] { return Primitives::Capsule(0.5f, 3, 8, 4); }, 90, 128, {1, 3, 1}, true},
                      Case{"Ring", [] { return Primitives::Ring(0.5f, 1, 8); }, 18, 16, {2, 0, 2}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.Name); });

TEST(Primitives, SphereVerticesLieOnTheRadiusAndFlatShapesFaceUp)
{
    MeshPtr sphere = Primitives::Sphere(2.5f, 12, 9);
    for (const MeshVertex& v : sphere->Vertices())
        EXPECT_NEAR(glm::length(v.Position), 2.5f, 1e-4f);
    for (auto m : {Primitives::Plane({3, 3}, 2), Primitives::Ring(0.2f, 1.0f, 12)})
        for (const MeshVertex& v : m->Vertices())
            EXPECT_EQ(v.Normal, Vec3(0, 1, 0));
}

TEST(Primitives, DegenerateArgumentsStillGiveUsableMeshes)
{
    // A capsule shorter than its diameter is a sphere; too few segments are raised.
    MeshPtr c = Primitives::Capsule(1.0f, 0.5f, 2, 0);
    // The height of 0.5 gives way to the diameter, 2 * 1.0.
    EXPECT_NEAR(c->LocalBounds().Size().y, 2.0f, 1e-4f);
    ExpectWellFormed(*c);
    ExpectWellFormed(*Primitives::Cylinder(1, 1, 1));
    // An inner radius beyond the outer one is clamped, not inverted.
    MeshPtr r = Primitives::Ring(2.0f, 1.0f, 6);
    // Twice the outer radius of 1; had the radii been swapped, the width would be 4.
    EXPECT_NEAR(r->LocalBounds().Size().x, 2.0f, 1e-4f);
    EXPECT_EQ(Primitives::Box({-2, 2, 2})->LocalBounds().Size(), Vec3(2, 2, 2));
}

TEST(Mesh, TrianglesWithIndicesOutOfRangeAreDroppedAndLogged)
{
    // Must exist before Create runs, or the message would be missed.
    LogCapture log;
    std::vector<MeshVertex> v(3);
    v[1].Position = {1, 0, 0};
    v[2].Position = {0, 1, 0};
    // With three vertices, index 7 is out of range and drops the second triangle. The trailing 2,
    // 1 is no full triangle: it is left out as well, but not counted in the message.
    MeshPtr m = Mesh::Create(v, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(m->TriangleCount(), 1u);
    EXPECT_EQ(m->Indices(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(log.Contains("dropped 1 triangle"));
    EXPECT_NE(Mesh::Create({}, {})->Id(), m->Id());
}

TEST(ModelBuilder, ComposesPlacedTintedPartsIntoOneMesh)
{
    MeshPtr box = Primitives::Box();
    ModelBuilder b;
    b.Add(box, {0, 0.5f, 0}, IdentityQuat(), {2, 1, 2}, {0.5f, 0.5f, 0.5f, 1})
        .Add(Primitives::Cone(0.5f, 1, 8), {0, 1.5f, 0}, QuatFromEuler({0, 45, 0}), Vec3(1), {1, 0, 0, 1})
        .Add(MeshPtr{}); // an empty part is skipped
    MeshPtr m = b.Build();
    EXPECT_EQ(b.PartCount(), 2u);
    EXPECT_EQ(m->Vertices().size(), 24u + 28u);
    EXPECT_EQ(m->TriangleCount(), 12u + 16u);
    // The box spans y 0 to 1 and the cone, centred at 1.5 with height 1, spans 1 to 2.
    EXPECT_NEAR(m->LocalBounds().Min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(m->LocalBounds().Max.y, 2.0f, 1e-4f);
    EXPECT_NEAR(m->LocalBounds().Size().x, 2.0f, 1e-4f);
    ExpectWellFormed(*m);
    // Parts keep the order they were added in, so the first vertex carries the box's tint and the
    // last the cone's.
    EXPECT_EQ(m->Vertices().front().Color, PackRgba8({0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m->Vertices().back().Color, PackRgba8({1, 0, 0, 1}));
}

TEST(ModelBuilder, SquashedAndMirroredPartsKeepOutwardFaces)
{
    ModelBuilder b;
    b.Add(Primitives::Sphere(1, 10, 6), Vec3(0), QuatFromEuler({20, 30, 0}), {3, 0.5f, 1});
    // A negative scale on one axis turns the winding around; unless the builder swaps it back,
    // ExpectWellFormed fails on these faces.
    b.Add(Primitives::Box(), {4, 0, 0}, IdentityQuat(), {-1, 1, 1});
    MeshPtr m = b.Build();
    ExpectWellFormed(*m);
    // On a squashed sphere the normal still points away from the centre.
    for (size_t i = 0; i < 66; ++i) {
        // The sphere was added first and is centred on the origin, so its vertices lead the list
        // and each position doubles as the outward direction.
        const MeshVertex& v = m->Vertices()[i];
        EXPECT_GT(glm::dot(v.Normal, v.Position), 0.0f);
    }
}

} // namespace
