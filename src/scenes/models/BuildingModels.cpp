/*
 * Turns a building style, a size and a paint number into meshes made of simple shapes, one for the
 * body and one for the windows lit at night. Both public functions first pass their arguments
 * through KeyOf, then ask CachedMesh for that key and build from the adjusted values only, so
 * equal keys mean equal meshes. Buildings stand on y = 0, centred on x and z, with their front
 * towards +z. BuildLit repeats the window layout of AddWindows, so a change to one has to be made
 * in the other.
 */
#include "scenes/models/BuildingModels.h"

#include "platform/core/Cosmetic.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zarvok::models {

namespace {

// One style's colours and the measures of its facade. Walls is indexed by the paint number.
struct StyleLook {
    Vec4 Walls[BuildingPaintCount];
    // Glass has no window boxes and uses this colour for its roof slab.
    Vec4 Window;
    Vec4 Roof;
    // Also the step between balconies and between the bands of a glass building.
    float FloorHeight;
    float WindowWidth;  // of one window
    float WindowHeight;
    float Spacing;      // between window centres
};

// Indexed by the style's number, so the rows must follow the order of BuildingStyle. The zeros in
// the Glass row are never used as a window size or a divisor: Build does not call AddWindows for
// it, and BuildLit puts in values of its own.
const StyleLook Styles[BuildingStyleCount] = {
    // Office: pale stone, wide dark windows
    {{Rgb(0xd7d2c8), Rgb(0xc9d3dc), Rgb(0xe6d8c3), Rgb(0xbfc5ca)}, Rgb(0x2f4858), Rgb(0x8d9499), 3.2f, 1.8f, 1.6f, 2.6f},
    // Apartment: warm plaster, small windows, balconies
    {{Rgb(0xf2c48d), Rgb(0xe8a798), Rgb(0xf6e7a8), Rgb(0xb7d3c0)}, Rgb(0x3b4a5a), Rgb(0xa1665e), 2.9f, 1.0f, 1.2f, 2.0f},
    // Brick: red brick, white frames, pitched roof
    {{Rgb(0xa0432f), Rgb(0x8e3b2a), Rgb(0xb5653f), Rgb(0x7b4a3a)}, Rgb(0xe9eef2), Rgb(0x4e3b31), 3.0f, 0.9f, 1.4f, 1.9f},
    // Glass: curtain walls in bands
    {{Rgb(0x4f86a8), Rgb(0x5aa0a0), Rgb(0x6f7f9a), Rgb(0x3f6f8f)}, Rgb(0xa9d6ef), Rgb(0x607d8b), 3.5f, 0.0f, 0.0f, 0.0f},
    // Shop: low, bright, awnings and a sign
    {{Rgb(0xfff3e0), Rgb(0xe3f2fd), Rgb(0xfce4ec), Rgb(0xf1f8e9)}, Rgb(0x37474f), Rgb(0x9e9e9e), 3.4f, 2.4f, 1.6f, 3.2f},
    // Tower: dark stone slab with a light grid and a helipad
    {{Rgb(0x5f6b73), Rgb(0x6d5f73), Rgb(0x59706a), Rgb(0x756b5f)}, Rgb(0xffe9a8), Rgb(0x3e474d), 3.6f, 1.2f, 2.0f, 2.2f},
};

// Chosen by the same paint number as the wall; only the shop uses it.
const Vec4 Accents[BuildingPaintCount] = {Rgb(0xe53935), Rgb(0x1e88e5), Rgb(0x43a047), Rgb(0xfb8c00)};

// Windows on the four faces: rows from the first floor up, columns centred.
void AddWindows(zk::ModelBuilder& b, Vec3 size, const StyleLook& s, float firstFloor)
{
    const float depth = 0.12f;
    for (int face = 0; face < 4; ++face) {
        // Faces 0 and 1 look along +z and -z, faces 2 and 3 along +x and -x.
        const bool alongX = face < 2;
        const float faceWidth = alongX ? size.x : size.z;
        // Puts the box's centre 0.036 outside the wall. With a depth of 0.12 it sinks in by 0.024
        // and stands out by 0.096, so no gap shows behind it.
        const float offset = (alongX ? size.z : size.x) * 0.5f + depth * 0.3f;
        const float sign = face % 2 ? -1.0f : 1.0f;
        // Keeps about half a unit free at each end, and at least one column however narrow the
        // face. An office face 10 wide gives int(9 / 2.6) = 3 columns with a span of 5.2, centred
        // at -2.6, 0 and 2.6.
        int columns = std::max(1, int((faceWidth - 1.0f) / s.Spacing));
        float span = float(columns - 1) * s.Spacing;
        // A row is added only if its top stays 0.6 below the roof. An office 12 high has rows at
        // 2.2, 5.4 and 8.6; the next, at 11.8, would stick out. A low building can end up with
        // none.
        for (float y = firstFloor + s.FloorHeight * 0.5f; y + s.WindowHeight * 0.5f < size.y - 0.6f; y += s.FloorHeight)
            for (int c = 0; c < columns; ++c) {
                float u = -span * 0.5f + s.Spacing * float(c);
                Vec3 at = alongX ? Vec3(u, y, sign * offset) : Vec3(sign * offset, y, u);
                Vec3 dim = alongX ? Vec3(s.WindowWidth, s.WindowHeight, depth) : Vec3(depth, s.WindowHeight, s.WindowWidth);
                AddBox(b, at, dim, s.Window);
            }
    }
}

void AddRoofClutter(zk::ModelBuilder& b, Vec3 size, int paint)
{
    // Air-conditioning boxes and a water tank, placed by the paint so that neighbours differ.
    const float top = size.y;
    const float dx = size.x * 0.25f, dz = size.z * 0.25f;
    // Odd paints put this box on the +z side, even ones on the -z side.
    AddBox(b, {-dx, top + 0.35f, dz * (paint % 2 ? 1.0f : -1.0f)}, {std::min(2.0f, size.x * 0.2f), 0.7f, 1.2f},
           Rgb(0xb0bec5));
    AddBox(b, {dx * 0.4f, top + 0.3f, -dz}, {1.0f, 0.6f, 1.0f}, Rgb(0x90a4ae));
    // The tank needs both sides to be longer than 6.
    if (size.x > 6.0f && size.z > 6.0f) {
        b.Add(UnitCylinder(), {dx, top + 1.0f, dz}, zk::IdentityQuat(), {1.6f, 1.4f, 1.6f}, Rgb(0x8d6e63));
        b.Add(UnitCone(), {dx, top + 2.0f, dz}, zk::IdentityQuat(), {1.8f, 0.6f, 1.8f}, Rgb(0x6d4c41));
    }
}

// Expects the values that KeyOf returns: style and paint index the tables directly, and each side
// is at least 1.
MeshPtr Build(BuildingStyle style, Vec3 size, int paint)
{
    const StyleLook& s = Styles[int(style)];
    const Vec4 wall = s.Walls[paint];
    const Vec4 accent = Accents[paint];
    zk::ModelBuilder b;
    AddBox(b, {0, size.y * 0.5f, 0}, size, wall);
    // Inset by 0.25 on every side. The smallest side of 1 still leaves a slab 0.5 wide.
    const Vec3 roofSize(size.x - 0.5f, 0.1f, size.z - 0.5f);
    switch (style) {
    case BuildingStyle::Office:
        AddWindows(b, size, s, 0.6f);
        AddBox(b, {0, size.y + 0.05f, 0}, roofSize, s.Roof);
        AddBox(b, {0, size.y + 0.3f, size.z * 0.5f - 0.15f}, {size.x, 0.6f, 0.3f}, Shade(wall, 0.85f)); // parapet
        AddBox(b, {0, size.y + 0.3f, -size.z * 0.5f + 0.15f}, {size.x, 0.6f, 0.3f}, Shade(wall, 0.85f));
        AddBox(b, {0, 1.4f, size.z * 0.5f + 0.06f}, {2.4f, 2.8f, 0.12f}, Rgb(0x263238)); // entrance
        AddRoofClutter(b, size, paint);
        break;
    case BuildingStyle::Apartment:
        AddWindows(b, size, s, 0.4f);
        // Slabs lie on the floor lines, between the window rows. At a height of 12 they come at
        // 3.3, 6.2 and 9.1, on the front only.
        for (float y = 0.4f + s.FloorHeight; y < size.y - 1.0f; y += s.FloorHeight) // balcony slabs
            AddBox(b, {0, y, size.z * 0.5f + 0.4f}, {size.x * 0.7f, 0.15f, 0.8f}, Shade(wall, 1.15f));
        AddBox(b, {0, size.y + 0.05f, 0}, roofSize, s.Roof);
        AddRoofClutter(b, size, paint);
        break;
    case BuildingStyle::Brick: {
        AddWindows(b, size, s, 0.5f);
        // A pitched roof: a four-sided pyramid squashed to the footprint.
        float h = std::min(size.x, size.z) * 0.35f;
        // The roof overhangs the walls by 3 percent on each side, and its height follows the
        // shorter side: 10 by 8 gives 2.8.
        b.Add(UnitPyramid(), {0, size.y + h * 0.5f, 0}, zk::IdentityQuat(), {size.x * 1.06f, h, size.z * 1.06f}, s.Roof);
        // Runs from 0.1 h to 1.1 h above the walls, so its foot is buried in the slope and its top
        // clears the peak.
        AddBox(b, {size.x * 0.25f, size.y + h * 0.6f, 0}, {0.6f, h, 0.6f}, Rgb(0x5d4037)); // chimney
        AddBox(b, {0, 1.2f, size.z * 0.5f + 0.06f}, {1.3f, 2.4f, 0.12f}, Rgb(0x3e2723));
        break;
    }
    case BuildingStyle::Glass:
        for (float y = 0.3f; y < size.y - 0.5f; y += s.FloorHeight) // mullion bands between glass floors
            AddBox(b, {0, y, 0}, {size.x + 0.1f, 0.35f, size.z + 0.1f}, Shade(wall, 0.55f));
        for (int c = -1; c <= 1; c += 2) // vertical fins on the corners
            for (int d = -1; d <= 1; d += 2)
                AddBox(b, {float(c) * size.x * 0.5f, size.y * 0.5f, float(d) * size.z * 0.5f}, {0.4f, size.y, 0.4f},
                       Shade(wall, 0.5f));
        AddBox(b, {0, size.y + 0.05f, 0}, roofSize, s.Window);
        AddBox(b, {0, size.y + 0.6f, 0}, {size.x * 0.45f, 1.2f, size.z * 0.45f}, s.Roof);
        break;
    case BuildingStyle::Shop:
        // Starting at 3.2 keeps the windows above the awning. The first row is centred at 4.9 and
        // needs 5.7 plus the 0.6 margin, so a shop 6 high has no upper windows and one 7 high has
        // one row.
        AddWindows(b, size, s, 3.2f);
        AddBox(b, {0, 1.3f, size.z * 0.5f + 0.06f}, {size.x * 0.8f, 2.0f, 0.12f}, Rgb(0x90caf9)); // shop window
        AddBox(b, {0, 2.6f, size.z * 0.5f + 0.7f}, {size.x * 0.9f, 0.12f, 1.4f}, accent, Euler(-12, 0, 0));  // awning
        // On a low shop the sign moves down with the roof: at a height of 3 it is centred at 2.6
        // instead of 3.3.
        AddBox(b, {0, std::min(size.y - 0.4f, 3.3f), size.z * 0.5f + 0.1f}, {size.x * 0.6f, 0.6f, 0.1f},
               Shade(accent, 0.7f)); // sign
        AddBox(b, {0, size.y + 0.05f, 0}, roofSize, s.Roof);
        AddBox(b, {0, size.y + 0.08f, 0}, {size.x * 0.5f, 0.1f, size.z * 0.5f}, accent); // a painted roof
        break;
    case BuildingStyle::Tower:
        AddWindows(b, size, s, 0.8f);
        AddBox(b, {0, size.y + 0.05f, 0}, roofSize, s.Roof);
        // Helipad: a pale disc with an H.
        b.Add(UnitCylinder(), {0, size.y + 0.2f, 0}, zk::IdentityQuat(),
              {std::min(size.x, size.z) * 0.7f, 0.2f, std::min(size.x, size.z) * 0.7f}, Rgb(0xcfd8dc));
        {
            // Sizes the H from the same shorter side as the disc, so it stays inside: a side of 20
            // gives a disc 14 across and an H 5 long.
            float h = std::min(size.x, size.z) * 0.25f;
            AddBox(b, {-h * 0.4f, size.y + 0.32f, 0}, {h * 0.15f, 0.05f, h}, Rgb(0xffca28));
            AddBox(b, {h * 0.4f, size.y + 0.32f, 0}, {h * 0.15f, 0.05f, h}, Rgb(0xffca28));
            AddBox(b, {0, size.y + 0.32f, 0}, {h * 0.8f, 0.05f, h * 0.15f}, Rgb(0xffca28));
        }
        AddRod(b, {size.x * 0.4f, size.y, size.z * 0.4f}, {size.x * 0.4f, size.y + 4.0f, size.z * 0.4f}, 0.1f,
               Rgb(0xd32f2f));
        break;
    }
    return std::move(b).Build();
}

// Rounds to the nearest half, so that buildings of nearly the same size share a mesh: 7.3 becomes
// 7.5 and 7.2 becomes 7.0.
float Quantise(float v)
{
    return std::round(v * 2.0f) * 0.5f;
}

// Rounding comes before the range check, so 0.8 turns into 1.0 without a warning, while 0.6 turns
// into 0.5 and is raised to 1 with one. A side that is infinite or not a number becomes 1. The
// results are still multiples of a half, which the cache key relies on.
Vec3 Clamped(Vec3 size)
{
    Vec3 q(Quantise(size.x), Quantise(size.y), Quantise(size.z));
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(q[i]) || q[i] < 1.0f || q[i] > 200.0f) {
            zk::Log::Warning("BuildBuilding: size " + std::to_string(size[i]) + " out of 1..200; kept in range");
            q[i] = std::isfinite(q[i]) ? std::clamp(q[i], 1.0f, 200.0f) : 1.0f;
        }
    return q;
}

// Packs red into the lowest byte and alpha into the highest. Channels are clamped first, as a
// value above 1 would spill into the next byte.
uint32_t Rgba8(Vec4 c)
{
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// One flat quad facing `normal`, wound so that it shows from that side.
void AddQuad(std::vector<zk::MeshVertex>& v, std::vector<uint32_t>& idx, Vec3 centre, Vec3 u, Vec3 up, Vec3 normal,
             uint32_t colour)
{
    // Each quad has four vertices of its own, so its indices start at the current vertex count.
    const auto base = uint32_t(v.size());
    const Vec3 corners[4] = {centre - u - up, centre + u - up, centre + u + up, centre - u + up};
    for (const Vec3& p : corners)
        v.push_back({p, normal, zk::Vec2(0.0f), colour});
    static const uint32_t front[6] = {0, 1, 2, 0, 2, 3}, back[6] = {0, 2, 1, 0, 3, 2};
    // Callers pass the same u and up for opposite faces, so the winding must be picked from the
    // normal. With u along +x and up along +y, the product points to -z: a face towards -z takes
    // the front order, one towards +z the back order.
    const bool faces = glm::dot(glm::cross(corners[2] - corners[0], corners[1] - corners[0]), normal) >= 0.0f;
    for (uint32_t i : faces ? front : back)
        idx.push_back(base + i);
}

// Window rows and columns as AddWindows lays them out; curtain walls get a
// window grid of their own so that some of their floors glow too.
MeshPtr BuildLit(BuildingStyle style, Vec3 size, int paint)
{
    // A copy, because the Glass case overwrites its window measures.
    StyleLook s = Styles[int(style)];
    // These heights must equal the ones Build passes to AddWindows, or the lights would miss the
    // windows. The starting 0.6 is the office's.
    float firstFloor = 0.6f;
    switch (style) {
    case BuildingStyle::Apartment: firstFloor = 0.4f; break;
    case BuildingStyle::Brick: firstFloor = 0.5f; break;
    case BuildingStyle::Shop: firstFloor = 3.2f; break;
    case BuildingStyle::Tower: firstFloor = 0.8f; break;
    case BuildingStyle::Glass:
        s.WindowWidth = 1.6f;
        s.WindowHeight = 1.9f;
        // Replaces the table's zero, by which the column count below would otherwise divide.
        s.Spacing = 2.0f;
        firstFloor = 0.3f;
        break;
    default: break;
    }
    static const Vec4 lights[] = {Rgb(0xffd27a), Rgb(0xffe6a8), Rgb(0xffc35c), Rgb(0xbfd8ff)};
    std::vector<zk::MeshVertex> v;
    std::vector<uint32_t> idx;
    const float depth = 0.12f;
    // Depends on style, paint and size alone, the same values as the cache key, so a rebuilt mesh
    // lights the same windows.
    uint32_t seed = zk::MixBits(uint32_t(int(style) * 7919 + paint * 104729) ^ uint32_t(size.x * 8.0f) << 8 ^
                        uint32_t(size.y * 8.0f) << 16 ^ uint32_t(size.z * 8.0f));
    for (int face = 0; face < 4; ++face) {
        const bool alongX = face < 2;
        const float faceWidth = alongX ? size.x : size.z;
        const float sign = face % 2 ? -1.0f : 1.0f;
        // Just outside the window boxes (their outer face is at offset + depth / 2).
        const float offset = (alongX ? size.z : size.x) * 0.5f + depth * 0.3f + depth * 0.5f + 0.02f;
        const Vec3 normal = alongX ? Vec3(0, 0, sign) : Vec3(sign, 0, 0);
        const Vec3 across = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        int columns = std::max(1, int((faceWidth - 1.0f) / s.Spacing));
        float span = float(columns - 1) * s.Spacing;
        int row = 0;
        for (float y = firstFloor + s.FloorHeight * 0.5f; y + s.WindowHeight * 0.5f < size.y - 0.6f;
             y += s.FloorHeight, ++row)
            for (int c = 0; c < columns; ++c) {
                const uint32_t h = zk::MixBits(seed ^ uint32_t(face * 131071 + row * 8191 + c * 127));
                // Lights about 55 windows in 100. The tint is taken from higher bits of the same
                // hash.
                if (h % 100 >= 55)
                    continue;
                float u = -span * 0.5f + s.Spacing * float(c);
                Vec3 at = alongX ? Vec3(u, y, sign * offset) : Vec3(sign * offset, y, u);
                // The factors are half extents, so the glow covers 90 percent of the window each
                // way and leaves a dark rim.
                AddQuad(v, idx, at, across * (s.WindowWidth * 0.45f), Vec3(0, s.WindowHeight * 0.45f, 0), normal,
                        Rgba8(lights[(h >> 8) % 4]));
            }
    }
    // Happens when no row fits or every window came out dark; BuildLitWindows then adds no part.
    if (idx.empty())
        return nullptr;
    return zk::Mesh::Create(std::move(v), std::move(idx));
}

// A building's style, paint and size brought into range, and the cache key of
// its `kind` of mesh ("building", "building-lit").
struct BuildingKey {
    BuildingStyle Style;
    int Paint;
    Vec3 Size;
    std::string Key;
};

// An unknown style is clamped to the nearest valid one, while paint wraps round, negative numbers
// included: with four paints, 5 becomes 1 and -1 becomes 3.
BuildingKey KeyOf(const char* kind, BuildingStyle style, Vec3 size, int paint)
{
    const int st = std::clamp(int(style), 0, BuildingStyleCount - 1);
    paint = ((paint % BuildingPaintCount) + BuildingPaintCount) % BuildingPaintCount;
    const Vec3 q = Clamped(size);
    char key[96];
    // One decimal is exact for multiples of a half, so different sizes never share a key. Style 0
    // with paint 1 gives, for example, building/0/1/7.5x12.0x10.0.
    std::snprintf(key, sizeof key, "%s/%d/%d/%.1fx%.1fx%.1f", kind, st, paint, q.x, q.y, q.z);
    return {BuildingStyle(st), paint, q, key};
}

} // namespace

BuildingParts BuildBuilding(zk::GameObject& root, BuildingStyle style, Vec3 size, int paint)
{
    const BuildingKey k = KeyOf("building", style, size, paint);
    MeshPtr mesh = CachedMesh(k.Key, [&k] { return Build(k.Style, k.Size, k.Paint); });
    BuildingParts parts;
    parts.Body = &AddPart(root, "Body", mesh);
    // The size after rounding and clamping, which can differ from the one asked for; anything
    // fitted to the building should use this.
    parts.Size = k.Size;
    return parts;
}

// Pass the same style, size and paint as to BuildBuilding: both are adjusted alike, so the lights
// land on the windows. The result is empty when nothing is lit.
zk::Ref<zk::GameObject> BuildLitWindows(zk::GameObject& root, BuildingStyle style, Vec3 size, int paint)
{
    const BuildingKey k = KeyOf("building-lit", style, size, paint);
    MeshPtr mesh = CachedMesh(k.Key, [&k] { return BuildLit(k.Style, k.Size, k.Paint); });
    if (!mesh)
        return {};
    zk::GameObject& part = AddPart(root, "LitWindows", mesh, Vec3(0.0f), true, false);
    // Unlit, so no shadow falls on it; left with the default shadow flags it
    // shares its merged batches with the other unlit things of its ground cell.
    part.AddComponent<zk::Cosmetic>();
    return &part;
}

} // namespace zarvok::models
