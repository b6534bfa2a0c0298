/*
 * Turns a creature's look into six part meshes and a rig that tells where the parts join. Requests
 * for meshes enter through ZarvokPartMesh, which asks the cache first; only on a miss does it
 * fetch the look, derive the rig and run the matching builder. Each part is modelled around its
 * own joint at the origin, so rig positions and builder lengths have to agree. Some torso and tail
 * measures are repeated by hand in several functions and must be changed together.
 */
#include "scenes/models/ZarvokMeshes.h"

#include <cmath>
#include <string>

namespace zarvok::models {

namespace {

const Vec4 EyeWhite = Rgb(0xfdfdf5);
const Vec4 Pupil = Rgb(0x151515);
const Vec4 Tooth = Rgb(0xfffbe6);
const Vec4 Tongue = Rgb(0xd84343);

bool Quad(const ZarvokLook& l)
{
    return l.Frame == ZarvokFrame::Quadruped;
}

// Height of the top of the torso above the hips at depth z.
float BackHeight(const ZarvokLook& l, float z)
{
    // Follows the upper half of the torso ellipsoid in BuildBody: 1.65 is half its length of 3.3,
    // 0.72 about half its height of 1.45. At z = 0 the back is 1.07 high. Beyond the ends the
    // clamp keeps the root real and the result stays at 0.35. If the torso ball changes, this must
    // follow.
    if (Quad(l)) {
        float u = z / 1.65f;
        return 0.35f + 0.72f * std::sqrt(std::max(0.0f, 1.0f - u * u));
    }
    // The biped's torso is centred at z = 0.15 and pitched by 12 degrees; the 0.1 * z term
    // approximates that slope, rising toward the head.
    float u = (z - 0.15f) / 1.35f;
    return 0.45f + 0.1f * z + 0.76f * std::sqrt(std::max(0.0f, 1.0f - u * u));
}

void AddBackFeature(zk::ModelBuilder& b, const ZarvokLook& l)
{
    // Both ranges stop short of the torso's ends, where the back curves away steeply.
    const float zFrom = Quad(l) ? -1.2f : -0.85f, zTo = Quad(l) ? 1.1f : 0.95f;
    switch (l.Back) {
    case ZarvokBack::None:
        break;
    case ZarvokBack::Spikes:
        for (int i = 0; i < 6; ++i) {
            float z = zFrom + (zTo - zFrom) * float(i) / 5.0f;
            // Half a sine wave makes the row swell in the middle: 0.35 at both ends, about 0.54
            // for the third and fourth spikes.
            float h = 0.35f + 0.2f * std::sin(3.1416f * float(i) / 5.0f);
            // Sinks the base into the skin so that no gap shows on the curved back.
            float y = BackHeight(l, z) - 0.08f;
            AddSpike(b, {0, y, z}, {0, y + h, z - 0.15f}, 0.17f, l.Accent);
        }
        break;
    case ZarvokBack::Plates:
        for (int i = 0; i < 6; ++i) {
            float z = zFrom + (zTo - zFrom) * float(i) / 5.0f;
            // Plates alternate sides in a zigzag; the 45 degree pitch stands each square slab on a
            // corner, and the roll leans it outward.
            float side = (i % 2 == 0) ? 0.18f : -0.18f;
            float s = 0.45f + 0.25f * std::sin(3.1416f * float(i) / 5.0f);
            float y = BackHeight(l, z);
            AddBox(b, {side, y + s * 0.3f, z}, {0.16f, s, s}, l.Accent, Euler(45, 0, side > 0 ? -12.0f : 12.0f));
        }
        break;
    case ZarvokBack::Sail: {
        float y = BackHeight(l, 0.1f);
        AddBall(b, {0, y + 0.55f, 0.05f}, {0.2f, 1.5f, 2.3f}, l.Accent);
        for (int i = 0; i < 5; ++i) { // the sail's spines
            float z = -0.8f + 0.4f * float(i);
            // Each spine starts inside the back and follows the sail's arched edge: its tip is 0.6
            // above the sail's centre at z = 0 but only about 0.3 at z = 0.8.
            AddRod(b, {0, BackHeight(l, z) - 0.1f, z}, {0, y + 0.55f + 0.6f * std::cos(z * 1.3f), z * 1.05f}, 0.05f,
                   Shade(l.Accent, 0.6f));
        }
        break;
    }
    case ZarvokBack::Knobs:
        for (int r = 0; r < 4; ++r)
            for (int c = -1; c <= 1; ++c) {
                float z = zFrom + (zTo - zFrom) * (float(r) + 0.5f) / 4.0f;
                float x = float(c) * 0.55f * l.Bulk;
                // The outer columns sit 0.18 lower, since BackHeight gives the height along the
                // middle only and the flanks fall away.
                float y = BackHeight(l, z) - 0.12f - std::fabs(float(c)) * 0.18f;
                AddBall(b, {x, y + 0.05f, z}, {0.38f, 0.3f, 0.38f}, l.Accent);
            }
        break;
    }
}

MeshPtr BuildBody(const ZarvokLook& l, const ZarvokRig& rig)
{
    zk::ModelBuilder b;
    const float w = l.Bulk;
    if (Quad(l)) {
        AddBall(b, {0, 0.35f, 0}, {1.9f * w, 1.45f, 3.3f}, l.Skin);
        // The belly ball is narrower and lower than the torso, so it stays hidden above and shows
        // only underneath: its bottom is at -0.5, the skin's at -0.375.
        AddBall(b, {0, 0.05f, 0.1f}, {1.6f * w, 1.1f, 2.8f}, l.Belly);
        float r = l.Neck > 0.0f ? 0.34f : 0.45f;
        AddBall(b, {0, 0.45f, 1.35f}, {1.1f * w, 1.0f, 1.0f}, l.Skin);
        // Ends exactly at the rig's head joint, so the neck meets the head at whatever length the
        // look asks for.
        AddRod(b, {0, 0.45f, 1.3f}, rig.Head, r, l.Skin);
        if (l.Neck > 0.0f) // a paler throat down the long neck
            AddRod(b, {0, 0.3f, 1.45f}, rig.Head + Vec3(0, -0.2f, 0.05f), r * 0.8f, l.Belly);
    } else {
        AddBall(b, {0, 0.45f, 0.15f}, {1.5f * w, 1.55f, 2.7f}, l.Skin, Euler(-12, 0, 0));
        AddBall(b, {0, 0.22f, 0.4f}, {1.25f * w, 1.15f, 2.2f}, l.Belly, Euler(-12, 0, 0));
        // The lower limit on width keeps slim looks from getting a thread-like chest: a Bulk of
        // 0.75 is treated as 0.85 here.
        AddBall(b, {0, 1.0f, 1.1f}, {0.9f * std::max(w, 0.85f), 1.3f, 1.0f}, l.Skin, Euler(-30, 0, 0));
    }
    if (l.Stripes)
        for (int i = 0; i < 4; ++i) {
            float z = (Quad(l) ? -1.0f : -0.7f) + 0.5f * float(i);
            // The box is 0.16 high and centred 0.05 below the back, leaving 0.03 showing along the
            // middle.
            AddBox(b, {0, BackHeight(l, z) - 0.05f, z}, {1.1f * w, 0.16f, 0.2f}, l.Accent);
        }
    AddBackFeature(b, l);
    return b.Build();
}

MeshPtr BuildHead(const ZarvokLook& l)
{
    zk::ModelBuilder b;
    const float s = l.HeadSize;
    // Scales positions about the head's joint. Sizes and radii need their own factor s, or a large
    // head would get small features.
    auto at = [s](float x, float y, float z) { return Vec3(x, y, z) * s; };
    AddBall(b, at(0, 0.15f, 0.45f), Vec3(0.95f, 0.75f, 1.35f) * s, l.Skin);
    AddBox(b, at(0, 0.05f, 0.95f), Vec3(0.7f, 0.42f, 0.6f) * s, Shade(l.Skin, 0.92f));
    for (float side : {-1.0f, 1.0f}) {
        AddBall(b, at(side * 0.36f, 0.36f, 0.58f), Vec3(0.24f) * s, EyeWhite);
        AddBall(b, at(side * 0.44f, 0.38f, 0.64f), Vec3(0.12f) * s, Pupil);
        AddBall(b, at(side * 0.16f, 0.2f, 1.25f), Vec3(0.07f) * s, Pupil); // nostril
        for (int t = 0; t < 4; ++t) {
            float z = 0.62f + 0.17f * float(t);
            // The roots start at -0.12, inside the snout box that ends at -0.16, so the teeth seem
            // to grow out of it.
            AddSpike(b, at(side * 0.29f, -0.12f, z), at(side * 0.29f, -0.3f, z + 0.04f), 0.05f * s, Tooth);
        }
    }
    switch (l.Head) {
    case ZarvokHead::None:
        break;
    case ZarvokHead::Crest:
        AddBall(b, at(0, 0.62f, 0.3f), Vec3(0.14f, 0.7f, 1.1f) * s, l.Accent, Euler(-20, 0, 0));
        break;
    case ZarvokHead::NoseHorn:
        AddSpike(b, at(0, 0.25f, 1.0f), at(0, 0.85f, 1.1f), 0.14f * s, l.Accent);
        break;
    case ZarvokHead::BrowHorns:
        for (float side : {-1.0f, 1.0f})
            AddSpike(b, at(side * 0.28f, 0.42f, 0.42f), at(side * 0.5f, 0.95f, 0.85f), 0.11f * s, l.Accent);
        break;
    case ZarvokHead::Frill:
        b.Add(UnitCylinder(), at(0, 0.55f, -0.05f), Euler(-62, 0, 0), Vec3(2.0f, 0.12f, 1.6f) * s,
              Shade(l.Skin, 1.18f));
        for (int k = 0; k < 7; ++k) { // a row of points round the frill's edge
            // Fans seven points over 2.6 radians, centred on the top: k = 3 gives a = 0, straight
            // up.
            float a = -1.3f + 2.6f * float(k) / 6.0f;
            // The base is already scaled by at(), so below only the offset to the tip is
            // multiplied by s.
            Vec3 base = at(std::sin(a) * 0.95f, 0.55f + std::cos(a) * 0.7f, -0.05f - std::cos(a) * 0.35f);
            AddSpike(b, base, base + Vec3(std::sin(a) * 0.2f, std::cos(a) * 0.2f, -0.1f) * s, 0.07f * s, l.Accent);
        }
        for (float side : {-1.0f, 1.0f})
            AddSpike(b, at(side * 0.25f, 0.45f, 0.5f), at(side * 0.3f, 0.75f, 1.35f), 0.1f * s, l.Accent);
        AddSpike(b, at(0, 0.25f, 1.05f), at(0, 0.6f, 1.25f), 0.1f * s, l.Accent);
        break;
    case ZarvokHead::CrownHorns:
        for (int k = 0; k < 5; ++k) {
            // Five horns span a little over half a circle round the back of the skull. The middle
            // one, a = 0, is rearmost at z = 0.1, and the ring stays open toward the face.
            float a = -1.6f + 3.2f * float(k) / 4.0f;
            Vec3 base = at(std::sin(a) * 0.3f, 0.45f, 0.35f - std::cos(a) * 0.25f);
            AddSpike(b, base, base + Vec3(std::sin(a) * 0.25f, 0.6f, -std::cos(a) * 0.15f) * s, 0.09f * s, l.Accent);
        }
        break;
    }
    return b.Build();
}

MeshPtr BuildJaw(const ZarvokLook& l)
{
    zk::ModelBuilder b;
    const float s = l.HeadSize;
    AddBall(b, Vec3(0, -0.1f, 0.5f) * s, Vec3(0.8f, 0.32f, 1.2f) * s, Shade(l.Belly, 0.92f));
    AddBox(b, Vec3(0, -0.01f, 0.5f) * s, Vec3(0.4f, 0.07f, 0.7f) * s, Tongue);
    for (float side : {-1.0f, 1.0f})
        for (int t = 0; t < 3; ++t) {
            float z = 0.55f + 0.18f * float(t);
            // The lower teeth stand at 0.26 from the middle, just inside the upper row at 0.29, so
            // the rows pass each other.
            AddSpike(b, Vec3(side * 0.26f, -0.03f, z) * s, Vec3(side * 0.26f, 0.13f, z + 0.03f) * s, 0.045f * s, Tooth);
        }
    return b.Build();
}

MeshPtr BuildTail(const ZarvokLook& l)
{
    zk::ModelBuilder b;
    const bool longTail = l.Tail == ZarvokTail::Long;
    const float r = (Quad(l) ? 0.55f : 0.45f) * l.Bulk * (longTail ? 0.8f : 1.0f);
    // The tip's depth is repeated as tailLength in GetZarvokRig; the two must match or the extent
    // will be wrong.
    const Vec3 tip = longTail ? Vec3(0, -0.25f, -3.6f) : Vec3(0, -0.55f, -2.6f);
    // Starts 0.15 ahead of the joint so that the cone's open-looking base is buried in the torso.
    AddSpike(b, {0, 0, 0.15f}, tip, r, l.Skin);
    if (l.Stripes)
        for (int i = 1; i <= 2; ++i) {
            Vec3 p = tip * (0.3f * float(i));
            AddBall(b, p, {r * 1.4f * (1.0f - 0.3f * float(i)), r * 0.6f, 0.18f}, l.Accent);
        }
    if (l.Tail == ZarvokTail::Club)
        AddBall(b, tip + Vec3(0, 0.05f, 0.1f), {0.75f * l.Bulk, 0.5f, 0.8f}, l.Accent);
    if (l.Tail == ZarvokTail::Spiked)
        for (float f : {0.72f, 0.88f})
            for (float side : {-1.0f, 1.0f}) {
                Vec3 p = tip * f;
                AddSpike(b, p, p + Vec3(side * 0.6f, 0.35f, -0.15f), 0.09f, l.Accent);
            }
    return b.Build();
}

MeshPtr BuildLeg(const ZarvokLook& l, const ZarvokRig& rig)
{
    zk::ModelBuilder b;
    // The hip is the origin and the sole lies at -h on both frames, so a leg hung at HipHeight
    // just touches the ground. Foot sizes do not scale with Legs; only the length above them does.
    const float h = rig.HipHeight;
    if (Quad(l)) {
        const float r = 0.3f * l.Bulk;
        AddBall(b, {0, -0.15f, 0}, {0.8f * l.Bulk, 0.95f, 0.95f}, l.Skin);
        AddRod(b, {0, -0.2f, 0}, {0, -h + 0.15f, 0}, r, l.Skin, true);
        b.Add(UnitCylinder(), {0, -h + 0.1f, 0.03f}, zk::IdentityQuat(), {2.4f * r, 0.2f, 2.4f * r}, Shade(l.Skin, 0.8f));
        for (float x : {-0.6f, 0.0f, 0.6f})
            AddBox(b, {x * r, -h + 0.08f, 1.15f * r}, {0.16f, 0.12f, 0.12f}, Tooth);
    } else {
        AddBall(b, {0, -0.3f * l.Legs, 0.1f}, {0.62f * l.Bulk, 1.1f * l.Legs, 0.85f}, l.Skin);
        AddRod(b, {0, -0.6f * l.Legs, 0.05f}, {0, -h + 0.2f, -0.15f}, 0.17f * l.Bulk, Shade(l.Skin, 0.92f));
        AddBox(b, {0, -h + 0.12f, 0.15f}, {0.44f, 0.24f, 0.75f}, Shade(l.Skin, 0.85f));
        for (float x : {-0.13f, 0.0f, 0.13f})
            AddSpike(b, {x, -h + 0.12f, 0.45f}, {x, -h + 0.04f, 0.72f}, 0.05f, Tooth);
    }
    return b.Build();
}

MeshPtr BuildArm(const ZarvokLook& l, const ZarvokRig& rig)
{
    // Four-legged frames walk on their arms, so these reuse the leg's shape, cached under the
    // arm's own key.
    if (Quad(l))
        return BuildLeg(l, rig);
    zk::ModelBuilder b;
    AddRod(b, {0, 0, 0}, {0, -0.42f, 0.3f}, 0.11f, l.Skin);
    AddBall(b, {0, -0.48f, 0.36f}, Vec3(0.22f), Shade(l.Skin, 0.9f));
    for (float x : {-0.06f, 0.06f})
        AddSpike(b, {x, -0.52f, 0.42f}, {x, -0.62f, 0.55f}, 0.035f, Tooth);
    return b.Build();
}

} // namespace

ZarvokRig GetZarvokRig(const ZarvokLook& l)
{
    ZarvokRig rig;
    const float s = l.HeadSize;
    const float w = l.Bulk;
    if (Quad(l)) {
        rig.HipHeight = 1.2f * l.Legs;
        // A long neck moves the head up and forward together: Neck = 2.2 gives y = 2.37 and z =
        // 2.91.
        rig.Head = l.Neck > 0.0f ? Vec3(0, 0.5f + l.Neck * 0.85f, 1.7f + l.Neck * 0.55f) : Vec3(0, 0.6f, 1.95f);
        rig.Tail = {0, 0.35f, -1.55f};
        rig.LegL = {-0.62f * w, rig.HipHeight, -0.95f};
        rig.LegR = {0.62f * w, rig.HipHeight, -0.95f};
        // The front joints use hip height too, because their mesh is a whole leg that has to reach
        // the ground.
        rig.ArmL = {-0.62f * w, rig.HipHeight, 0.95f};
        rig.ArmR = {0.62f * w, rig.HipHeight, 0.95f};
    } else {
        rig.HipHeight = 1.5f * l.Legs;
        rig.Head = {0, 1.35f, 1.45f};
        rig.Tail = {0, 0.35f, -1.1f};
        rig.LegL = {-0.5f * w, rig.HipHeight, -0.05f};
        rig.LegR = {0.5f * w, rig.HipHeight, -0.05f};
        rig.ArmL = {-0.55f * w, 0.45f, 1.2f};
        rig.ArmR = {0.55f * w, 0.45f, 1.2f};
    }
    // These offsets grow with HeadSize just as the head mesh does, which keeps jaw and mouth in
    // place on it.
    rig.Jaw = Vec3(0, -0.05f, 0.15f) * s;
    rig.Mouth = Vec3(0, -0.1f, 1.2f) * s;
    float tailLength = l.Tail == ZarvokTail::Long ? 3.6f : 2.6f;
    // For the first look, the front is 1.45 + 1.3 = 2.75 and the back 1.1 + 2.6 = 3.7, a length of
    // 6.45; the height is 1.5 + 1.35 + 0.8 = 3.65. The look's Size is not applied to any rig
    // value.
    float front = rig.Head.z + 1.3f * s;
    float back = -rig.Tail.z + tailLength;
    float height = rig.HipHeight + rig.Head.y + 0.8f * s;
    rig.Extent = {(Quad(l) ? 1.9f : 1.5f) * w, height, front + back};
    return rig;
}

MeshPtr ZarvokPartMesh(int id, ZarvokPart part)
{
    // Indexed by the part's value without a check, so a new part needs an entry here as well as a
    // case below.
    static const char* names[] = {"body", "head", "jaw", "tail", "leg", "arm"};
    // Done before the key is made, so a bad id shares the meshes of id 0 instead of storing copies
    // under its own number.
    if (id < 0 || id >= ZarvokCount)
        id = 0;
    std::string key = "zarvok/" + std::to_string(id) + "/" + names[int(part)];
    // Captures by value, leaving the builder independent of this call's locals.
    return CachedMesh(key, [id, part]() -> MeshPtr {
        const ZarvokLook& l = GetZarvokLook(id);
        ZarvokRig rig = GetZarvokRig(l);
        switch (part) {
        case ZarvokPart::Body: return BuildBody(l, rig);
        case ZarvokPart::Head: return BuildHead(l);
        case ZarvokPart::Jaw: return BuildJaw(l);
        case ZarvokPart::Tail: return BuildTail(l);
        case ZarvokPart::Leg: return BuildLeg(l, rig);
        case ZarvokPart::Arm: return BuildArm(l, rig);
        }
        return nullptr;
    });
}

} // namespace zarvok::models
