/*
 * Builds ten landmark buildings in code, each merged into a single mesh from coloured boxes, rods,
 * spikes and balls. BuildLandmark checks the number and asks CachedMesh for that landmark's mesh.
 * Only when none is stored does one of the shape functions run, filling a fresh ModelBuilder. The
 * mesh is then hung under the root as "Body" and measured. The shape functions share no state and
 * take nothing but the builder, so they draw the same geometry on each run, in local space with
 * the ground at y = 0.
 */
#include "scenes/models/LandmarkModels.h"

#include "platform/core/Log.h"
#include "platform/render/Primitives.h"
#include "scenes/models/ModelKit.h"

#include <cmath>
#include <string>

namespace zarvok::models {

namespace {

// One full turn in radians. Positions use sin for x and cos for z, so angle 0 points along +Z and
// a quarter turn along +X; the same angle in degrees serves as the yaw.
constexpr float Tau = 6.2831853f;

// The field and stands are ovals, longer along z than x, so every ring has two radii and its slabs
// must be turned to the oval's own direction, not simply by their angle round the centre.
void StadiumBowl(zk::ModelBuilder& b)
{
    const Vec4 concrete = Rgb(0xd6d3cc), seats[] = {Rgb(0xc62828), Rgb(0x1565c0), Rgb(0xf9f9f9)};
    // Oval field with its markings.
    b.Add(UnitCylinder(), {0, 0.1f, 0}, zk::IdentityQuat(), {22.0f, 0.2f, 32.0f}, Rgb(0x3f9b3f));
    AddBox(b, {0, 0.22f, 0}, {12.0f, 0.04f, 20.0f}, Rgb(0x4caf50));
    AddBox(b, {0, 0.25f, 0}, {12.0f, 0.03f, 0.2f}, Rgb(0xffffff));
    b.Add(*zk::Primitives::Ring(2.0f, 2.2f, 24), {0, 0.26f, 0});
    for (float z : {-10.0f, 10.0f})
        AddBox(b, {0, 0.25f, z}, {12.2f, 0.03f, 0.2f}, Rgb(0xffffff));
    // Tiers of seats rising outward round the oval: 40 slanted slabs per tier.
    const int segments = 40;
    for (int tier = 0; tier < 4; ++tier) {
        // Each tier is 2.2 wider on both radii and 1.6 higher than the last: 12.5 by 17.5 at y = 1
        // for the first, 19.1 by 24.1 at y = 5.8 for the fourth.
        float rx = 12.5f + 2.2f * float(tier), rz = 17.5f + 2.2f * float(tier);
        float y = 1.0f + 1.6f * float(tier);
        for (int i = 0; i < segments; ++i) {
            float a = Tau * (float(i) + 0.5f) / float(segments);
            Vec3 p(std::sin(a) * rx, y, std::cos(a) * rz);
            // This is the oval's outward normal: an oval with radii rx and rz has normal (sin a /
            // rx, cos a / rz), multiplied here by rx * rz to avoid the divisions. Using the angle
            // itself would leave slabs skewed wherever the oval is not round.
            float yaw = glm::degrees(std::atan2(std::sin(a) * rz, std::cos(a) * rx));
            // The longer radius gives the widest spacing found anywhere on the oval, and 15% more
            // makes neighbours overlap. For the first tier that is 6.283 * 17.5 / 40 * 1.15, about
            // 3.16.
            float arc = Tau * std::max(rx, rz) / float(segments) * 1.15f;
            // Colours run in blocks of five slabs and shift by one on each tier: slabs 0 to 4 are
            // red on the first tier and blue on the second.
            AddBox(b, p, {arc, 0.6f, 2.4f}, seats[(i / 5 + tier) % 3], Euler(-28, yaw, 0));
            // The support reaches from 0.2 below the ground to 0.2 under the slab's centre, so
            // both of its ends are buried and no gap shows.
            AddBox(b, p - Vec3(0, y * 0.5f + 0.2f, 0), {arc, y, 2.0f}, concrete, Euler(0, yaw, 0));
        }
    }
    // Outer wall and roof rim, and four floodlight masts.
    for (int i = 0; i < segments; ++i) {
        float a = Tau * (float(i) + 0.5f) / float(segments);
        // One yaw, taken from an oval of 19.5 by 24.5, serves both the wall panel and its roof
        // piece so that they stay aligned with each other.
        float yaw = glm::degrees(std::atan2(std::sin(a) * 24.5f, std::cos(a) * 19.5f));
        AddBox(b, {std::sin(a) * 21.5f, 4.5f, std::cos(a) * 26.5f}, {3.6f, 9.0f, 0.8f}, concrete, Euler(0, yaw, 0));
        AddBox(b, {std::sin(a) * 20.5f, 9.2f, std::cos(a) * 25.5f}, {3.6f, 0.4f, 3.0f}, Rgb(0xeceff1),
               Euler(-10, yaw, 0));
    }
    for (int c = 0; c < 4; ++c) {
        // The half step puts the masts on the diagonals, at 45, 135, 225 and 315 degrees, instead
        // of at the middle of the sides.
        float a = Tau * (float(c) + 0.5f) / 4.0f;
        Vec3 base(std::sin(a) * 21.0f, 0, std::cos(a) * 26.0f);
        AddRod(b, base, base + Vec3(0, 16, 0), 0.3f, Rgb(0x9e9e9e));
        AddBox(b, base + Vec3(0, 16.5f, 0), {3.0f, 1.5f, 0.6f}, Rgb(0xfffde7), Euler(-30, glm::degrees(a), 0));
    }
}

// Everything hangs on half(y), the distance from the axis to a leg's centre line: 9.6 at the
// ground, about 7.1 at y = 8 and 0.63 at y = 46. Keep y at or below 48, because beyond that pow
// gets a negative base with a fractional exponent and returns NaN.
void LatticeTower(zk::ModelBuilder& b)
{
    const Vec4 iron = Rgb(0x8d6e4a), dark = Rgb(0x5d4630);
    // Four legs curve in from a wide square base to a slim spire.
    auto half = [](float y) { return 9.0f * std::pow(1.0f - y / 48.0f, 1.8f) + 0.6f; };
    // Heights where the leg segments meet. They must rise and stay within the range of half(); ten
    // heights give nine segments, and closer spacing at the bottom follows the stronger curve
    // there.
    const float levels[] = {0, 4, 8, 12, 17, 22, 28, 34, 40, 46};
    for (size_t i = 0; i + 1 < std::size(levels); ++i) {
        float y0 = levels[i], y1 = levels[i + 1], h0 = half(y0), h1 = half(y1);
        for (int c = 0; c < 4; ++c) {
            // The two low bits of c pick the corner: 0 is (-x, -z), 1 is (+x, -z), 2 is (-x, +z)
            // and 3 is (+x, +z). The other landmarks use the same scheme.
            float sx = (c & 1) ? 1.0f : -1.0f, sz = (c & 2) ? 1.0f : -1.0f;
            // Each segment starts exactly where the one below ended, since both use half() at the
            // shared height. The radius falls from 0.55 to 0.23 over the nine segments.
            AddRod(b, {sx * h0, y0, sz * h0}, {sx * h1, y1, sz * h1}, 0.55f - 0.04f * float(i), iron, true);
        }
        // Cross bracing on each face.
        for (int f = 0; f < 4; ++f) {
            Vec3 a0, a1, b0, b1;
            // Faces 0 and 1 lie at -z and +z, faces 2 and 3 at -x and +x. Each pair of rods runs
            // from one leg's lower end to the other leg's upper end, so the X lies in the sloping
            // face and meets the legs.
            if (f < 2) {
                float s = f ? 1.0f : -1.0f;
                a0 = {-h0, y0, s * h0}, a1 = {h1, y1, s * h1}, b0 = {h0, y0, s * h0}, b1 = {-h1, y1, s * h1};
            } else {
                float s = f == 3 ? 1.0f : -1.0f;
                a0 = {s * h0, y0, -h0}, a1 = {s * h1, y1, h1}, b0 = {s * h0, y0, h0}, b1 = {s * h1, y1, -h1};
            }
            AddRod(b, a0, a1, 0.14f, dark);
            AddRod(b, b0, b1, 0.14f, dark);
        }
    }
    // Arches between the legs at the bottom, two platforms, the top.
    for (int f = 0; f < 4; ++f) {
        float yaw = 90.0f * float(f);
        // The quaternion is needed twice: applied to the position it carries the piece round to
        // its face, and passed as the rotation it turns the piece about its own centre. Leaving
        // out either one would misplace or misalign three of the four sides.
        Quat q = Euler(0, yaw, 0);
        for (int k = 0; k < 6; ++k) {
            float t = (float(k) + 0.5f) / 6.0f;
            float x = -7.0f + 14.0f * t;
            float y = 4.0f - 3.0f * (1.0f - std::pow(2.0f * t - 1.0f, 2.0f)) + 0.5f;
            AddBox(b, q * Vec3(x, y + 1.5f, half(4.0f)), {2.4f, 0.4f, 0.4f}, dark, q);
        }
    }
    // The platform sizes come from half(), so they follow the legs if the curve changes. Here the
    // width is about 15.7, which overhangs the leg centre lines by 0.75 on each side.
    AddBox(b, {0, 8.3f, 0}, {2 * half(8) + 1.5f, 0.8f, 2 * half(8) + 1.5f}, Rgb(0x6d5238));
    AddBox(b, {0, 22.3f, 0}, {2 * half(22) + 1.2f, 0.6f, 2 * half(22) + 1.2f}, Rgb(0x6d5238));
    AddBox(b, {0, 46.5f, 0}, {2.0f, 1.4f, 2.0f}, Rgb(0xbcaaa4));
    AddRod(b, {0, 47, 0}, {0, 52, 0}, 0.2f, dark);
}

// Built from the ground up, facing +Z. The eleven bars of the base all pass through the centre,
// and because eleven is odd no bar's end falls on another's, which gives a star of 22 blunt
// points.
void TorchStatue(zk::ModelBuilder& b)
{
    const Vec4 copper = Rgb(0x6fb5a0), stone = Rgb(0xc9b99a), flame = Rgb(0xffb300);
    // A star-shaped fort base, a stepped plinth, then the robed figure.
    for (int k = 0; k < 11; ++k)
        AddBox(b, {0, 1.0f, 0}, {6.0f, 2.0f, 22.0f}, Shade(stone, 0.9f), Euler(0, 360.0f / 11.0f * float(k), 0));
    // Its top at 2.2 stands just above the bars at 2.0, so the grass covers the middle where they
    // cross.
    b.Add(UnitOctagon(), {0, 1.1f, 0}, zk::IdentityQuat(), {15.0f, 2.2f, 15.0f}, Rgb(0x7cb342));
    AddBox(b, {0, 4.0f, 0}, {8.0f, 4.0f, 8.0f}, stone);
    AddBox(b, {0, 7.5f, 0}, {6.0f, 3.0f, 6.0f}, Shade(stone, 1.1f));
    AddBox(b, {0, 9.4f, 0}, {6.6f, 0.8f, 6.6f}, stone);
    // Robe: a tall cone over a column, folds as narrow cones around it.
    b.Add(UnitCone(), {0, 15.5f, 0}, zk::IdentityQuat(), {5.0f, 11.0f, 5.0f}, copper);
    b.Add(UnitCylinder(), {0, 15.0f, 0}, zk::IdentityQuat(), {2.6f, 10.0f, 2.6f}, copper);
    for (int k = 0; k < 5; ++k) {
        float a = Tau * float(k) / 5.0f;
        AddSpike(b, {std::sin(a) * 1.5f, 10.0f, std::cos(a) * 1.5f}, {std::sin(a) * 0.8f, 19.0f, std::cos(a) * 0.8f}, 0.6f,
                 Shade(copper, 0.85f));
    }
    AddBall(b, {0, 20.6f, 0}, {1.9f, 2.3f, 1.9f}, copper);                // shoulders
    AddBall(b, {0, 22.3f, 0.1f}, {1.5f, 1.8f, 1.6f}, Shade(copper, 1.05f)); // head
    for (int k = 0; k < 7; ++k) {                                         // the spiked crown
        // Seven spikes span six gaps, so dividing by 6 puts the outer ones exactly at -1.4 and 1.4
        // radians and the middle one straight ahead on +Z.
        float a = -1.4f + 2.8f * float(k) / 6.0f;
        Vec3 base(std::sin(a) * 0.7f, 23.0f, std::cos(a) * 0.7f);
        AddSpike(b, base, base + Vec3(std::sin(a) * 1.3f, 0.7f, std::cos(a) * 1.3f), 0.2f, copper);
    }
    // Raised right arm with the torch, tablet in the left.
    AddRod(b, {0.9f, 20.8f, 0}, {1.6f, 26.5f, 0.3f}, 0.45f, copper);
    // The handle starts 0.2 below the end of the arm, and the flame further down starts 0.1 below
    // the top of the cup, so the joints stay closed.
    AddRod(b, {1.6f, 26.3f, 0.3f}, {1.7f, 27.8f, 0.3f}, 0.35f, Shade(copper, 0.8f));
    b.Add(UnitCylinder(), {1.7f, 28.0f, 0.3f}, zk::IdentityQuat(), {1.3f, 0.4f, 1.3f}, Rgb(0xd4a017));
    AddSpike(b, {1.7f, 28.1f, 0.3f}, {1.7f, 30.2f, 0.3f}, 0.6f, flame);
    AddBox(b, {-1.3f, 18.8f, 0.5f}, {0.5f, 2.6f, 1.6f}, copper, Euler(0, 0, 15));
}

// Fourteen floors of 3 units are stacked from y = 1 to y = 43, each sized from its relative height
// t. The spine and mast are placed separately with fixed numbers, so changing the floor count
// means adjusting those as well.
void SailHotel(zk::ModelBuilder& b)
{
    const Vec4 white = Rgb(0xf4f7fa), glass = Rgb(0x9ec9e6), steel = Rgb(0xb0bec5);
    // An island, a curved glass face spanning two wings, a mast and a helipad.
    b.Add(UnitCylinder(), {0, 0.3f, -2.0f}, zk::IdentityQuat(), {22.0f, 0.6f, 26.0f}, Rgb(0xe8d5a3));
    const int floors = 14;
    for (int i = 0; i < floors; ++i) {
        // Runs from 0 on the lowest floor to 1 on the top one; this needs at least two floors, or
        // it divides by zero.
        float t = float(i) / float(floors - 1);
        float y = 1.0f + 3.0f * float(i);
        // The sail bellies forward in the middle and narrows to the top.
        float depth = 14.0f * (1.0f - 0.85f * t * t);
        // Clamping at 1 stops the sine at zero instead of letting it turn negative. The bulge
        // peaks at t of about 0.42 and is gone from t = 0.83 upward; only 0.3 of it is applied, so
        // the glass moves forward by at most 1.2.
        float front = 4.0f * std::sin(3.14159f * std::min(t * 1.2f, 1.0f));
        // Subtracting half the depth pins the front near z = 4 while the depth shrinks from 14 to
        // 2.1, so the building tapers from the back and not from both sides.
        AddBox(b, {0, y + 1.5f, 4.0f - depth * 0.5f + front * 0.3f}, {0.8f + 8.0f * (1.0f - t), 3.0f, depth}, glass);
        AddBox(b, {-4.5f * (1.0f - t) - 0.4f, y + 1.5f, 4.0f - depth * 0.5f}, {0.9f, 3.0f, depth + 0.4f}, white);
        AddBox(b, {4.5f * (1.0f - t) + 0.4f, y + 1.5f, 4.0f - depth * 0.5f}, {0.9f, 3.0f, depth + 0.4f}, white);
        AddBox(b, {0, y + 1.5f, 4.2f + front * 0.3f - depth * 0.02f}, {8.0f * (1.0f - t) + 1.0f, 0.3f, 0.3f}, white);
    }
    // The curved spine at the back rising above the top.
    for (int i = 0; i < 10; ++i) {
        // Neighbouring rods share an end point, because t1 of one equals t0 of the next. The curve
        // goes from z = -6 at the foot, back to -8 halfway up, and forward to z = 2 at y = 51,
        // where it meets the mast.
        float t0 = float(i) / 10.0f, t1 = float(i + 1) / 10.0f;
        auto spine = [](float t) { return Vec3(0, 1.0f + 50.0f * t, -6.0f - 4.0f * std::sin(3.14159f * t) + 8.0f * t * t); };
        AddRod(b, spine(t0), spine(t1), 0.8f, white, true);
    }
    AddRod(b, {0, 44, 2.0f}, {0, 54, 2.5f}, 0.3f, steel);
    b.Add(UnitCylinder(), {3.5f, 36.0f, 4.0f}, zk::IdentityQuat(), {6.0f, 0.4f, 6.0f}, Rgb(0xcfd8dc)); // helipad
    // Lies 0.05 above the pad's top at 36.2, so the painted ring does not flicker against it.
    b.Add(*zk::Primitives::Ring(2.2f, 2.5f, 20), {3.5f, 36.25f, 4.0f}, zk::IdentityQuat(), Vec3(1), Rgb(0xffca28));
}

// A wing is made of nested boxes that all start at the axis and stand on the ground. The taller a
// box, the shorter its reach, so the steps appear where a low, long box ends and a higher one
// carries on.
void SteppedNeedle(zk::ModelBuilder& b)
{
    const Vec4 glass = Rgb(0x8fb4c9), steel = Rgb(0xdfe6ea);
    // Three wings round a core, each stepping back in turn as the tower rises.
    const int steps = 9;
    for (int w = 0; w < 3; ++w) {
        Quat q = Euler(0, 120.0f * float(w), 0);
        for (int s = 0; s < steps; ++s) {
            float h = 6.0f + 4.0f * float(s);
            // The reach works out to 10.5 - s: 10.5 for the lowest box, which is 6 high, and 2.5
            // for the last, which is 38 high.
            float reach = 9.0f * (1.0f - float(s) / float(steps)) + 1.5f;
            // The first and last boxes are kept on every wing, and between them one in three,
            // offset by the wing number. Wing 0 keeps s = 0, 3, 6, 8, wing 1 keeps 0, 2, 5, 8 and
            // wing 2 keeps 0, 1, 4, 7, 8, which makes the steps climb in a spiral.
            if (s > 0 && (s + w) % 3 != 0 && s != steps - 1)
                continue;
            AddBox(b, q * Vec3(0, h * 0.5f, reach * 0.5f), {3.6f, h, reach}, glass, q);
        }
        // Bands sit at 6 + 4 * s, the same heights as the box tops, but are drawn for skipped
        // boxes too. They are 0.2 wider than the wing so that they show on its sides.
        for (int s = 0; s < steps; ++s) // silver bands where the wings step
            AddBox(b, q * Vec3(0, 4.0f + 4.0f * float(s) + 2.0f, 2.0f), {3.8f, 0.3f, 4.0f}, steel, q);
    }
    for (int s = 0; s < 6; ++s) { // the core, narrowing
        // The radius drops from 4.2 to 1.45 over six blocks of 8 units that end at y = 48, where
        // the mast begins.
        float r = 4.2f - 0.55f * float(s);
        b.Add(UnitOctagon(), {0, 8.0f * float(s) + 4.0f, 0}, zk::IdentityQuat(), {r * 2, 8.0f, r * 2},
              Shade(glass, 1.0f + 0.05f * float(s)));
    }
    AddRod(b, {0, 48, 0}, {0, 60, 0}, 0.9f, steel, true);
    AddRod(b, {0, 60, 0}, {0, 68, 0}, 0.35f, steel, true);
    b.Add(UnitOctagon(), {0, 0.2f, 0}, zk::IdentityQuat(), {26.0f, 0.4f, 26.0f}, Rgb(0x607d8b));
}

// The tower's stages stack end to end: shaft to 26, clock stage to 32, belfry to 35, spire to 43,
// finial to 46. A change in one height has to be carried through the centres of all stages above
// it. The hall ends at x = -3, flush with the shaft.
void ClockTower(zk::ModelBuilder& b)
{
    const Vec4 stone = Rgb(0xcfb684), dark = Rgb(0x8a744c), roof = Rgb(0x4d5a5e), face = Rgb(0xfafafa);
    // The long hall beside the tower, with pinnacles along its ridge.
    AddBox(b, {-11.0f, 5.0f, 0}, {16.0f, 10.0f, 9.0f}, stone);
    b.Add(UnitPyramid(), {-11.0f, 11.5f, 0}, zk::IdentityQuat(), {17.0f, 3.0f, 9.2f}, roof);
    for (int i = 0; i < 7; ++i)
        for (float z : {-4.6f, 4.6f})
            AddSpike(b, {-18.0f + 2.3f * float(i), 10.0f, z}, {-18.0f + 2.3f * float(i), 12.5f, z}, 0.3f, dark);
    for (int i = 0; i < 6; ++i) // tall windows of the hall
        for (float z : {-4.55f, 4.55f})
            AddBox(b, {-17.0f + 2.4f * float(i), 5.0f, z}, {1.0f, 5.0f, 0.2f}, Rgb(0x455a64));
    // The tower: a square shaft with ribs, the clock stage, the belfry and the spire.
    AddBox(b, {0, 13.0f, 0}, {6.0f, 26.0f, 6.0f}, stone);
    for (int c = 0; c < 4; ++c) {
        float sx = (c & 1) ? 1.0f : -1.0f, sz = (c & 2) ? 1.0f : -1.0f;
        AddBox(b, {sx * 3.0f, 13.0f, sz * 3.0f}, {0.6f, 26.0f, 0.6f}, dark);
    }
    AddBox(b, {0, 29.0f, 0}, {7.0f, 6.0f, 7.0f}, stone);
    for (int f = 0; f < 4; ++f) {
        Quat q = Euler(0, 90.0f * float(f), 0);
        // The rightmost rotation applies first: the disc, whose axis is Y, is tipped to face +Z
        // and then turned to its side of the tower. Swapping the two would tip the side faces
        // about the wrong axis.
        Quat upright = q * Euler(90, 0, 0);
        b.Add(UnitCylinder(), q * Vec3(0, 29.0f, 3.55f), upright, {4.8f, 0.15f, 4.8f}, face);
        // Disc, ring and hands sit at growing distances from the wall at 3.5 (3.55, 3.65, 3.7,
        // 3.72), so each shows in front of the one before.
        b.Add(*zk::Primitives::Ring(2.2f, 2.5f, 24), q * Vec3(0, 29.0f, 3.65f), upright, Vec3(1), Rgb(0xd4a017));
        AddBox(b, q * Vec3(0, 29.8f, 3.7f), {0.25f, 1.8f, 0.1f}, Rgb(0x212121), q);                       // hour hand
        AddBox(b, q * Vec3(0.6f, 29.0f, 3.72f), {1.4f, 0.2f, 0.1f}, Rgb(0x212121), q * Euler(0, 0, 30)); // minute hand
    }
    AddBox(b, {0, 33.5f, 0}, {6.0f, 3.0f, 6.0f}, Shade(stone, 0.9f));
    b.Add(UnitPyramid(), {0, 39.0f, 0}, zk::IdentityQuat(), {6.4f, 8.0f, 6.4f}, roof);
    for (int c = 0; c < 4; ++c) {
        float sx = (c & 1) ? 1.0f : -1.0f, sz = (c & 2) ? 1.0f : -1.0f;
        AddSpike(b, {sx * 3.0f, 35.0f, sz * 3.0f}, {sx * 3.0f, 38.5f, sz * 3.0f}, 0.35f, roof);
    }
    AddRod(b, {0, 43, 0}, {0, 46, 0}, 0.12f, Rgb(0xd4a017));
}

// `base` is the centre of the drum's underside, `drum` its height and `r` the dome's radius;
// everything above the drum scales with r. With base y = 6, r = 2.2 and drum = 6, the drum ends at
// 12, the ball's top is at 15.96 and the finial's tip at 19.7.
void OnionDome(zk::ModelBuilder& b, Vec3 base, float r, float drum, Vec4 color, Vec4 drumColor)
{
    b.Add(UnitOctagon(), base + Vec3(0, drum * 0.5f, 0), zk::IdentityQuat(), {r * 1.5f, drum, r * 1.5f}, drumColor);
    // The centre is only 0.8 r above the drum, so the ball sinks 0.2 r into it instead of
    // balancing on one point.
    AddBall(b, base + Vec3(0, drum + r * 0.8f, 0), {r * 2.0f, r * 2.0f, r * 2.0f}, color);
    // Starts inside the ball, whose top is at 1.8 r, so ball and cone blend into one onion
    // outline.
    AddSpike(b, base + Vec3(0, drum + r * 1.5f, 0), base + Vec3(0, drum + r * 2.9f, 0), r * 0.5f, color);
    AddRod(b, base + Vec3(0, drum + r * 2.8f, 0), base + Vec3(0, drum + r * 3.5f, 0), 0.08f, Rgb(0xffd54f));
}

void DomedFortress(zk::ModelBuilder& b)
{
    const Vec4 brick = Rgb(0xb23a2e), top = Rgb(0x7d2219), green = Rgb(0x2e7d32);
    const float half = 16.0f;
    b.Add(UnitBox(), {0, 0.1f, 0}, zk::IdentityQuat(), {2 * half, 0.2f, 2 * half}, Rgb(0x9e9e9e));
    for (int f = 0; f < 4; ++f) { // walls with battlements
        Quat q = Euler(0, 90.0f * float(f), 0);
        AddBox(b, q * Vec3(0, 3.0f, half), {2 * half, 6.0f, 1.6f}, brick, q);
        // Twelve blocks spaced 2.7 apart run from -14.7 to 15.0. Count and spacing are fitted to a
        // half width of 16 and do not follow if `half` changes.
        for (int m = 0; m < 12; ++m)
            AddBox(b, q * Vec3(-half + 1.3f + 2.7f * float(m), 6.6f, half), {1.2f, 1.2f, 1.8f}, top, q);
    }
    for (int c = 0; c < 4; ++c) { // corner towers with green tent roofs
        float sx = (c & 1) ? 1.0f : -1.0f, sz = (c & 2) ? 1.0f : -1.0f;
        b.Add(UnitOctagon(), {sx * half, 5.0f, sz * half}, zk::IdentityQuat(), {4.0f, 10.0f, 4.0f}, brick);
        b.Add(UnitCone(), {sx * half, 12.5f, sz * half}, zk::IdentityQuat(), {4.6f, 5.0f, 4.6f}, green);
    }
    // A gate tower in the middle of the front wall.
    AddBox(b, {0, 7.0f, half}, {5.0f, 14.0f, 5.0f}, brick);
    // The front is +Z, the side that the f = 0 wall stands on.
    b.Add(UnitPyramid(), {0, 17.0f, half}, zk::IdentityQuat(), {4.95f, 6.0f, 4.95f}, green);
    AddBall(b, {0, 20.3f, half}, Vec3(0.8f), Rgb(0xe53935));
    // The cathedral in the yard: a cluster of onion domes on drums, each painted differently.
    AddBox(b, {0, 3.0f, -2.0f}, {12.0f, 6.0f, 10.0f}, Rgb(0xf1e3c8));
    OnionDome(b, {0, 6.0f, -2.0f}, 2.2f, 6.0f, Rgb(0xffb300), Rgb(0xf1e3c8));
    const Vec4 domes[] = {Rgb(0x43a047), Rgb(0x1e88e5), Rgb(0xe53935), Rgb(0x8e24aa)};
    for (int c = 0; c < 4; ++c) {
        float sx = (c & 1) ? 1.0f : -1.0f, sz = (c & 2) ? 1.0f : -1.0f;
        OnionDome(b, {sx * 4.0f, 6.0f, -2.0f + sz * 3.5f}, 1.4f, 3.0f, domes[c], Rgb(0xffccbc));
        // The bands are flattened balls, the lowest 2.85 wide against the dome's 2.8 so that it
        // just stands out. The 9.0 is the base height 6 plus the drum height 3 passed to
        // OnionDome, so these numbers must change together with that call.
        for (int s = 0; s < 4; ++s) // twisted stripes: bands round each dome
            AddBall(b, {sx * 4.0f, 9.0f + 1.1f + 0.5f * float(s), -2.0f + sz * 3.5f},
                    {2.85f - 0.35f * float(s), 0.25f, 2.85f - 0.35f * float(s)}, Rgb(0xfafafa));
    }
    AddBox(b, {-9.0f, 2.5f, 8.0f}, {6.0f, 5.0f, 6.0f}, Rgb(0xfff8e1)); // palace wing
    AddBox(b, {-9.0f, 5.2f, 8.0f}, {6.2f, 0.4f, 6.2f}, green);
}

void PagodaTower(zk::ModelBuilder& b)
{
    const Vec4 glass = Rgb(0x5b8f7b), trim = Rgb(0xc8e6c9), gold = Rgb(0xd4a017);
    // A podium, then eight segments that each flare outward toward their tops.
    AddBox(b, {0, 4.0f, 0}, {18.0f, 8.0f, 18.0f}, Shade(glass, 0.85f));
    AddBox(b, {0, 8.2f, 0}, {19.0f, 0.4f, 19.0f}, trim);
    AddBox(b, {0, 11.0f, 0}, {8.0f, 6.0f, 8.0f}, glass);
    for (int s = 0; s < 8; ++s) {
        // Segments start 5 units apart, the first on top of the neck at y = 14, the last ending
        // near y = 54.
        float y = 14.0f + 5.0f * float(s);
        for (int k = 0; k < 4; ++k) { // a stack of widening slices makes each segment flare
            // Widths go 7.0, 7.6, 8.2, 8.8 with a slightly lighter shade each time, and the next
            // segment drops back to 7.0, which makes the stepped outline.
            float w = 7.0f + 0.6f * float(k);
            AddBox(b, {0, y + 1.25f * float(k) + 0.6f, 0}, {w, 1.25f, w}, Shade(glass, 1.0f + 0.04f * float(k)));
        }
        AddBox(b, {0, y + 5.05f, 0}, {9.4f, 0.2f, 9.4f}, trim);
        for (int c = 0; c < 4; ++c) { // ornaments on the corners
            float sx = (c & 1) ? 1.0f : -1.0f, sz = (c & 2) ? 1.0f : -1.0f;
            AddBall(b, {sx * 4.6f, y + 4.9f, sz * 4.6f}, Vec3(0.5f), gold);
        }
    }
    AddBox(b, {0, 56.0f, 0}, {5.0f, 3.0f, 5.0f}, glass);
    AddRod(b, {0, 57.5f, 0}, {0, 70.0f, 0}, 0.6f, trim, true);
    AddRod(b, {0, 70.0f, 0}, {0, 75.0f, 0}, 0.2f, trim);
}

void LeaningTower(zk::ModelBuilder& b)
{
    const Vec4 marble = Rgb(0xf3efe4), shadow = Rgb(0xc9c1ae), roof = Rgb(0xa1887f);
    // Drawn upright here and tilted as a whole below; the lawn stays level.
    const Quat tilt = Euler(0, 0, -5.5f);
    // Swings a point of the upright design about the ground centre. Each piece is also given
    // `tilt` as its own rotation; without it the floors would stay level and only shift sideways.
    // The tip, 36.2 up, moves about 3.5 sideways.
    auto at = [&](Vec3 p) { return tilt * p; };
    b.Add(UnitCylinder(), {0, 0.05f, 0}, zk::IdentityQuat(), {20.0f, 0.1f, 20.0f}, Rgb(0x7cb342));
    b.Add(UnitCylinder(), at({0, 4.0f, 0}), tilt, {7.6f, 8.0f, 7.6f}, marble);
    for (int s = 0; s < 7; ++s) {
        float y = 8.0f + 3.2f * float(s);
        b.Add(UnitCylinder(), at({0, y + 1.6f, 0}), tilt, {6.6f, 3.2f, 6.6f}, shadow); // the core behind the arcade
        b.Add(UnitCylinder(), at({0, y + 0.15f, 0}), tilt, {8.0f, 0.3f, 8.0f}, marble);
        for (int c = 0; c < 14; ++c) { // the arcade's columns
            float a = Tau * float(c) / 14.0f;
            // The columns stand at radius 3.75 and are 0.2 thick in radius, while the core ends at
            // 3.3. The gap of 0.25 and the core's darker colour make the arcade look open.
            Vec3 p(std::sin(a) * 3.75f, y + 1.6f, std::cos(a) * 3.75f);
            b.Add(UnitCylinder(), at(p), tilt, {0.4f, 3.0f, 0.4f}, marble);
        }
    }
    b.Add(UnitCylinder(), at({0, 31.0f, 0}), tilt, {8.0f, 0.3f, 8.0f}, marble);
    b.Add(UnitCylinder(), at({0, 33.0f, 0}), tilt, {5.0f, 4.0f, 5.0f}, marble); // the bell chamber
    b.Add(UnitCone(), at({0, 35.6f, 0}), tilt, {5.4f, 1.2f, 5.4f}, roof);
}

void StoneRing(zk::ModelBuilder& b)
{
    const Vec4 stone = Rgb(0x9e9a92), dark = Rgb(0x7a766e);
    b.Add(UnitCylinder(), {0, 0.05f, 0}, zk::IdentityQuat(), {30.0f, 0.1f, 30.0f}, Rgb(0x8bc34a));
    b.Add(*zk::Primitives::Ring(13.5f, 15.0f, 40), {0, 0.12f, 0}, zk::IdentityQuat(), Vec3(1), Rgb(0x689f38));
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        float a = Tau * float(i) / float(count);
        float yaw = glm::degrees(a);
        Vec3 p(std::sin(a) * 10.0f, 0, std::cos(a) * 10.0f);
        // Stones 5 and 11 lie on their sides. The `continue` also skips the lintel test, so
        // nothing is laid over a fallen stone's place.
        if (i == 5 || i == 11) { // fallen stones
            AddBox(b, p + Vec3(0, 0.6f, 0), {1.8f, 1.2f, 4.2f}, dark, Euler(0, yaw + 70.0f, 8));
            continue;
        }
        // Shade and lean come from the index, not from random numbers, so the stones look
        // irregular yet come out the same on each build.
        AddBox(b, p + Vec3(0, 2.6f, 0), {2.4f, 5.2f, 1.2f}, Shade(stone, 0.9f + 0.04f * float(i % 4)),
               Euler(0, yaw + 90.0f, float(i % 3) - 1.0f));
        // Stones are paired even with next odd; 4 and 10 are left out because their partners have
        // fallen. That leaves lintels after stones 0, 2, 6, 8, 12 and 14, each centred halfway to
        // the next stone, for example at 56.25 degrees for stone 2.
        if (i % 2 == 0 && i != 4 && i != 10) { // a lintel across to the next stone
            float b2 = Tau * (float(i) + 0.5f) / float(count);
            AddBox(b, {std::sin(b2) * 10.0f, 5.6f, std::cos(b2) * 10.0f}, {4.6f, 0.9f, 1.3f}, stone,
                   Euler(0, glm::degrees(b2) + 90.0f, 0));
        }
    }
    for (int i = 0; i < 5; ++i) { // the inner horseshoe of great pairs
        // Spreads five positions over -1.2 to 1.2 radians, about 69 degrees either side of +Z,
        // which leaves the horseshoe open toward -Z.
        float a = -1.2f + 2.4f * float(i) / 4.0f;
        Vec3 p(std::sin(a) * 5.0f, 0, std::cos(a) * 5.0f);
        AddBox(b, p + Vec3(0, 3.3f, 0), {3.0f, 6.6f, 1.5f}, dark, Euler(0, glm::degrees(a) + 90.0f, 0));
        AddBox(b, p + Vec3(0, 7.0f, 0), {3.4f, 0.9f, 1.6f}, stone, Euler(0, glm::degrees(a) + 90.0f, 0));
    }
    AddBox(b, {0, 0.4f, 0}, {3.0f, 0.8f, 1.4f}, dark, Euler(0, 20, 0)); // the altar stone
}

} // namespace

// Repeated calls with one type give each root its own "Body" object but share the mesh, so editing
// that mesh would change all of them.
LandmarkParts BuildLandmark(zk::GameObject& root, int type)
{
    // Must come before the cache lookup: the switch has no default, so a bad number would
    // otherwise store an empty model under its key.
    if (type < 1 || type > LandmarkCount) {
        zk::Log::Warning("BuildLandmark: no landmark of type " + std::to_string(type));
        return {};
    }
    // The key holds only the type, so anything else that should alter the shape has to be added to
    // it. The lambda runs only if the key is not stored yet.
    MeshPtr mesh = CachedMesh("landmark/" + std::to_string(type), [type] {
        zk::ModelBuilder b;
        switch (LandmarkShape(type)) {
        case LandmarkShape::StadiumBowl: StadiumBowl(b); break;
        case LandmarkShape::LatticeTower: LatticeTower(b); break;
        case LandmarkShape::TorchStatue: TorchStatue(b); break;
        case LandmarkShape::SailHotel: SailHotel(b); break;
        case LandmarkShape::SteppedNeedle: SteppedNeedle(b); break;
        case LandmarkShape::ClockTower: ClockTower(b); break;
        case LandmarkShape::DomedFortress: DomedFortress(b); break;
        case LandmarkShape::PagodaTower: PagodaTower(b); break;
        case LandmarkShape::LeaningTower: LeaningTower(b); break;
        case LandmarkShape::StoneRing: StoneRing(b); break;
        }
        return b.Build();
    });
    LandmarkParts parts;
    parts.Body = &AddPart(root, "Body", mesh);
    const zk::Bounds& bounds = mesh->LocalBounds();
    // Measured in the mesh's own space, so it includes lawns and base plates but not any scale set
    // on the root.
    parts.Footprint = bounds.Size();
    return parts;
}

} // namespace zarvok::models
