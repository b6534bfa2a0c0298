/*
 * Builds people from boxes, balls, cylinders and rods laid out for one figure 1.75 high and scaled
 * to the kind's height, then merged into meshes cached by kind and paint. BuildCitizen brings kind
 * and paint into range, picks the colours and goes one of two ways. The baked way makes one
 * whole-body part moved by the clips of CitizenClips; the rigged way makes an upper body and two
 * legs moved by the states of CitizenController. Clips and controller are each created on first
 * use and then shared by all citizens, so they hold nothing that belongs to one person.
 */
#include "scenes/models/CitizenModels.h"

#include "platform/core/Random.h"

#include "scenes/models/ModelKit.h"

#include <cmath>
#include <string>

namespace zarvok::models {

namespace {

using zk::PartPose;
using zk::PoseContext;
using namespace zk::PoseMath;

// Hat colours more than hats: it is also the hair of Elder and Office, the Child's balloon and the
// Runner's headband.
struct Paint {
    Vec4 Top, Bottom, Hat;
};

const Vec4 Skins[] = {Rgb(0xf1c27d), Rgb(0xc68642), Rgb(0x8d5524)};

// Rows follow the order of CitizenKind and columns are the paint index, so a new kind needs its
// row at the same place as its enumerator.
const Paint Paints[CitizenKindCount][CitizenPaintCount] = {
    {{Rgb(0xff6d00), Rgb(0x1e4f91), Rgb(0xffd600)}, {Rgb(0xffab00), Rgb(0x37474f), Rgb(0xffd600)}, {Rgb(0xc6ff00), Rgb(0x1e4f91), Rgb(0xff6d00)}},
    {{Rgb(0xe53935), Rgb(0x1565c0), Rgb(0xfdd835)}, {Rgb(0x43a047), Rgb(0x6d4c41), Rgb(0xe53935)}, {Rgb(0x8e24aa), Rgb(0x263238), Rgb(0x00bcd4)}},
    {{Rgb(0x8d6e63), Rgb(0x5d4037), Rgb(0xeeeeee)}, {Rgb(0x7986cb), Rgb(0x424242), Rgb(0xe0e0e0)}, {Rgb(0xa1887f), Rgb(0x3e2723), Rgb(0xbdbdbd)}},
    {{Rgb(0xff4081), Rgb(0xd7ccc8), Rgb(0xfff9c4)}, {Rgb(0x00e5ff), Rgb(0xbcaaa4), Rgb(0xf5f5dc)}, {Rgb(0xffea00), Rgb(0xa1887f), Rgb(0xffffff)}},
    {{Rgb(0x263238), Rgb(0x263238), Rgb(0x212121)}, {Rgb(0x37474f), Rgb(0x37474f), Rgb(0x4e342e)}, {Rgb(0x4a148c), Rgb(0x212121), Rgb(0x212121)}},
    {{Rgb(0xd50000), Rgb(0x212121), Rgb(0xffffff)}, {Rgb(0x00c853), Rgb(0x1a237e), Rgb(0xffffff)}, {Rgb(0x2962ff), Rgb(0x212121), Rgb(0xff1744)}},
};

float KindHeight(CitizenKind k)
{
    switch (k) {
    case CitizenKind::Child: return 1.15f;
    case CitizenKind::Elder: return 1.6f;
    default: return 1.75f;
    }
}

// Upper body (and, for baked people, the legs too). Feet at y = 0, facing +Z.
void AddPerson(zk::ModelBuilder& b, CitizenKind kind, const Paint& p, Vec4 skin, bool withLegs)
{
    // All sizes below are written for a height of 1.75. For a Child s is 1.15 / 1.75, about 0.66,
    // so the head's centre at 1.6 lands near 1.05.
    const float s = KindHeight(kind) / 1.75f;
    auto at = [s](float x, float y, float z) { return Vec3(x, y, z) * s; };
    // The stoop works twice: as the angle that turns each piece, and as the factor that pushes
    // pieces forward the higher they sit. At 15 the torso moves 0.3 and the head 0.6 before
    // scaling; at 0 both effects vanish.
    const float stoop = kind == CitizenKind::Elder ? 15.0f : 0.0f;
    const Quat lean = Euler(stoop, 0, 0);
    if (withLegs)
        for (float x : {-0.13f, 0.13f}) {
            // The leg spans 0 to 0.84, which is the hip height that LegMesh and the rigged branch
            // of BuildCitizen use as well; change the three together.
            AddBox(b, at(x, 0.42f, 0), Vec3(0.18f, 0.84f, 0.22f) * s, p.Bottom);
            AddBox(b, at(x, 0.04f, 0.05f), Vec3(0.2f, 0.08f, 0.32f) * s, Rgb(0x212121));
        }
    // Torso, shoulders seen from above, arms.
    AddBox(b, at(0, 1.12f, 0.02f * stoop), Vec3(0.5f, 0.62f, 0.3f) * s, p.Top, lean);
    AddBall(b, at(0, 1.4f, 0.03f * stoop), Vec3(0.56f, 0.22f, 0.32f) * s, p.Top, lean);
    for (float x : {-0.31f, 0.31f}) {
        AddBox(b, at(x, 1.1f, 0.02f * stoop), Vec3(0.13f, 0.56f, 0.15f) * s, p.Top, lean);
        AddBall(b, at(x, 0.8f, 0.02f * stoop + 0.02f), Vec3(0.12f) * s, skin);
    }
    // This point already carries the scale, so whatever hangs on the head adds an offset
    // multiplied by s.
    const Vec3 head = at(0, 1.6f, 0.04f * stoop);
    AddBall(b, head, Vec3(0.3f, 0.32f, 0.3f) * s, skin);
    AddBall(b, head + Vec3(0.07f, 0.03f, 0.14f) * s, Vec3(0.05f) * s, Rgb(0x212121));
    AddBall(b, head + Vec3(-0.07f, 0.03f, 0.14f) * s, Vec3(0.05f) * s, Rgb(0x212121));
    switch (kind) {
    case CitizenKind::Worker: // hard hat and a reflective band
        AddBall(b, head + Vec3(0, 0.1f, 0) * s, Vec3(0.36f, 0.2f, 0.38f) * s, p.Hat);
        b.Add(UnitCylinder(), head + Vec3(0, 0.07f, 0.02f) * s, zk::IdentityQuat(), Vec3(0.42f, 0.03f, 0.44f) * s, p.Hat);
        AddBox(b, at(0, 1.05f, 0), Vec3(0.52f, 0.07f, 0.32f) * s, Rgb(0xe0e0e0));
        break;
    case CitizenKind::Child: // cap with a peak, and a balloon
        AddBall(b, head + Vec3(0, 0.1f, 0) * s, Vec3(0.31f, 0.16f, 0.31f) * s, p.Hat);
        AddBox(b, head + Vec3(0, 0.08f, 0.18f) * s, Vec3(0.22f, 0.03f, 0.14f) * s, p.Hat);
        // The string's ends scale with the child but its thickness does not. The balloon's centre
        // ends up near 1.48, above the 1.15 that BuildCitizen reports as Height.
        AddRod(b, at(0.33f, 0.8f, 0.02f), at(0.45f, 2.1f, 0.0f), 0.01f, Rgb(0xeeeeee));
        AddBall(b, at(0.45f, 2.25f, 0.0f), Vec3(0.32f, 0.38f, 0.32f) * s, p.Hat);
        break;
    case CitizenKind::Elder: // white hair and a cane
        AddBall(b, head + Vec3(0, 0.06f, -0.03f) * s, Vec3(0.32f, 0.24f, 0.32f) * s, p.Hat);
        AddRod(b, at(0.36f, 0.8f, 0.2f), at(0.4f, 0.0f, 0.3f), 0.025f, Rgb(0x5d4037));
        break;
    case CitizenKind::Tourist: // a wide sun hat, a camera, a backpack
        b.Add(UnitCylinder(), head + Vec3(0, 0.1f, 0) * s, zk::IdentityQuat(), Vec3(0.7f, 0.04f, 0.7f) * s, p.Hat);
        b.Add(UnitCylinder(), head + Vec3(0, 0.17f, 0) * s, zk::IdentityQuat(), Vec3(0.3f, 0.14f, 0.3f) * s, p.Hat);
        AddBox(b, at(0, 1.2f, 0.2f), Vec3(0.2f, 0.13f, 0.08f) * s, Rgb(0x212121));
        AddBox(b, at(0, 1.15f, -0.24f), Vec3(0.38f, 0.45f, 0.2f) * s, Rgb(0x558b2f));
        break;
    case CitizenKind::Office: // shirt collar, tie, hair, briefcase
        AddBox(b, at(0, 1.2f, 0.16f), Vec3(0.16f, 0.4f, 0.02f) * s, Rgb(0xfafafa));
        // The tie's front reaches 0.185 and the shirt's 0.17, so the tie shows instead of sinking
        // into the shirt.
        AddBox(b, at(0, 1.16f, 0.175f), Vec3(0.06f, 0.34f, 0.02f) * s, Rgb(0xc62828));
        AddBall(b, head + Vec3(0, 0.08f, -0.02f) * s, Vec3(0.31f, 0.2f, 0.31f) * s, p.Hat);
        AddBox(b, at(0.36f, 0.62f, 0.02f), Vec3(0.1f, 0.3f, 0.4f) * s, Rgb(0x4e342e));
        break;
    case CitizenKind::Runner: // headband and stripes down the sides
        b.Add(UnitCylinder(), head + Vec3(0, 0.07f, 0) * s, zk::IdentityQuat(), Vec3(0.32f, 0.06f, 0.32f) * s, p.Hat);
        for (float x : {-0.26f, 0.26f})
            AddBox(b, at(x, 1.1f, 0), Vec3(0.02f, 0.6f, 0.16f) * s, Rgb(0xffffff));
        break;
    }
}

// Makes the same leg and shoe as AddPerson, moved down by 0.84 (0.42 becomes -0.42, 0.04 becomes
// -0.8), so that turning the object swings the leg about the hip. One mesh serves both sides.
MeshPtr LegMesh(CitizenKind kind, const Paint& p)
{
    const float s = KindHeight(kind) / 1.75f;
    zk::ModelBuilder b;
    // Pivot at the hip: the leg hangs down from y = 0.
    AddBox(b, Vec3(0, -0.42f, 0) * s, Vec3(0.18f, 0.84f, 0.22f) * s, p.Bottom);
    AddBox(b, Vec3(0, -0.8f, 0.05f) * s, Vec3(0.2f, 0.08f, 0.32f) * s, Rgb(0x212121));
    return b.Build();
}

// The key must name everything that changes the mesh. Skin is left out because it follows from
// kind and paint.
std::string Key(const char* what, CitizenKind kind, int paint)
{
    return std::string("citizen/") + what + "/" + std::to_string(int(kind)) + "/" + std::to_string(paint);
}

} // namespace

zk::BakedClipSetPtr CitizenClips()
{
    // The order of the entries gives the clip numbers promised in the header, so Run must stay
    // second.
    static const zk::BakedClipSetPtr clips = zk::BakedClipSet::Bake(
        {"Body"},
        {
            {"Idle", 2.0f, true,
             [](const PoseContext& c, std::span<PartPose> p) {
                 // The 1 added to the wave keeps the bob from going below the ground. Rate times
                 // clip length is 1 here (0.5 * 2.0) and in Run (2.5 * 0.4), which lets the loop
                 // close; change the two numbers together.
                 p[0].Position.y = 0.015f * (1.0f + Wave(c.Time, 0.5f));
                 p[0].Rotation = zk::QuatFromEuler({0, 8.0f * Wave(c.Time, 0.5f, 0.7f), 0});
             }},
            // Two strides a cycle: a hop and a sway from foot to foot, leaning into the run.
            {"Run", 0.4f, true,
             [](const PoseContext& c, std::span<PartPose> p) {
                 // The absolute value gives two hops for each full wave, while the signed wave
                 // below sways to one side on the first hop and to the other on the second.
                 p[0].Position.y = 0.12f * std::fabs(Wave(c.Time, 2.5f));
                 p[0].Rotation = zk::QuatFromEuler({12.0f, 6.0f * Wave(c.Time, 2.5f), 7.0f * Wave(c.Time, 2.5f)});
             }},
        },
        30.0f);
    return clips;
}

zk::AnimatorControllerPtr CitizenController()
{
    static const zk::AnimatorControllerPtr controller = [] {
        // The order of the AddPart calls gives the indices used in the poses: 0 is the body, 1 the
        // left leg, 2 the right.
        auto c = std::make_shared<zk::AnimatorController>();
        c->AddPart("Body");
        c->AddPart("LegL");
        c->AddPart("LegR");
        c->AddState("Idle", [](const PoseContext& ctx, std::span<PartPose> p) {
            Shift(p[0], ctx.Rest[0], {0, 0.015f * Wave(ctx.Time, 0.5f), 0});
        });
        c->AddState("Run", [](const PoseContext& ctx, std::span<PartPose> p) {
            // One wave drives the whole stride: the legs swing up to 40 degrees in opposite
            // directions, and the body is highest when they are furthest apart.
            float s = Wave(ctx.Time, 2.0f);
            Shift(p[0], ctx.Rest[0], {0, 0.08f * std::fabs(s), 0});
            Turn(p[0], ctx.Rest[0], {10.0f, 0, 4.0f * s});
            Turn(p[1], ctx.Rest[1], {40.0f * s, 0, 0});
            Turn(p[2], ctx.Rest[2], {-40.0f * s, 0, 0});
        });
        return zk::AnimatorControllerPtr(c);
    }();
    return controller;
}

CitizenParts BuildCitizen(zk::GameObject& root, CitizenKind kind, int paint, CitizenRig rig)
{
    // Clamped before use because k indexes the paint table; a kind of 9 becomes 5.
    int k = std::clamp(int(kind), 0, CitizenKindCount - 1);
    kind = CitizenKind(k);
    // The second modulo handles negative numbers: -1 % 3 is -1, plus 3 is 2, so paint -1 means the
    // last set.
    paint = ((paint % CitizenPaintCount) + CitizenPaintCount) % CitizenPaintCount;
    const Paint& p = Paints[k][paint];
    // The three paints of a kind get three different skins; kind 3 with paint 2 gives 5 % 3 = 2.
    const Vec4 skin = Skins[(k + paint) % 3];
    const bool rigged = rig == CitizenRig::Rigged;
    CitizenParts parts;
    parts.Height = KindHeight(kind);
    MeshPtr body = CachedMesh(Key(rigged ? "upper" : "whole", kind, paint), [&] {
        zk::ModelBuilder b;
        AddPerson(b, kind, p, skin, !rigged);
        return b.Build();
    });
    zk::GameObject& bodyObject = AddPart(root, "Body", body);
    parts.Body = &bodyObject;
    if (rigged) {
        MeshPtr leg = CachedMesh(Key("leg", kind, paint), [&] { return LegMesh(kind, p); });
        // The hip sits one scaled leg length above the ground, 0.768 for an Elder, so the soles
        // rest at y = 0.
        const float hip = 0.84f * parts.Height / 1.75f;
        AddPart(root, "LegL", leg, {-0.13f * parts.Height / 1.75f, hip, 0});
        AddPart(root, "LegR", leg, {0.13f * parts.Height / 1.75f, hip, 0});
        parts.Animator = &root.AddComponent<zk::Animator>(CitizenController());
    } else {
        auto& baked = root.AddComponent<zk::BakedAnimation>(CitizenClips());
        // Each new person starts somewhere else in the loop, so a crowd does not
        // bob in step; drawn from the run's stream so that a run repeats.
        baked.Phase = zk::Random::Range(0.0f, 2.0f);
        parts.Baked = &baked;
    }
    return parts;
}

} // namespace zarvok::models
