/*
 * Lays out a street grid and turns streets into flat city ground. GridStreets returns centre
 * lines; BuildCityGround sorts the strips of each street into separate builders, and Layer turns
 * each builder into one object under the root. The layers rise in small steps from 0 to 0.15,
 * because surfaces at equal height would flicker.
 */
#include "scenes/models/CityGround.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scenes/models/ModelKit.h"

#include <cmath>

namespace zarvok::models {

std::vector<Street> GridStreets(zk::Vec2 size, float block, float streetWidth)
{
    std::vector<Street> out;
    // The negated tests also reject NaN; bad input gives an empty list.
    if (!(block > streetWidth) || !(streetWidth > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f))
        return out;
    const zk::Vec2 half = size * 0.5f;
    // Starts half a block inside the edge: size 200 with block 50 gives -75, -25, 25 and 75.
    for (float x = -half.x + block * 0.5f; x < half.x; x += block)
        out.push_back({{x, -half.y}, {x, half.y}, streetWidth});
    for (float z = -half.y + block * 0.5f; z < half.y; z += block)
        out.push_back({{-half.x, z}, {half.x, z}, streetWidth});
    return out;
}

namespace {

// A flat strip along a street, `width` across, lifted by `y`.
void AddStrip(zk::ModelBuilder& b, zk::Vec2 from, zk::Vec2 to, float width, float y, Vec4 color, float extend = 0.0f)
{
    zk::Vec2 d = to - from;
    float len = glm::length(d);
    zk::Vec2 mid = (from + to) * 0.5f;
    // The strip's length lies along Z, so yaw is measured from +Z: d = (10, 0) gives 90 degrees.
    float yaw = glm::degrees(std::atan2(d.x, d.y));
    b.Add(UnitBox(), {mid.x, y, mid.y}, Euler(0, yaw, 0), {width, 0.02f, len + extend}, color);
}

zk::Ref<zk::GameObject> Layer(zk::GameObject& root, const char* name, const zk::ModelBuilder& b)
{
    // Without streets or dashes the layer's reference stays null.
    if (b.PartCount() == 0)
        return {};
    return &AddPart(root, name, std::move(b).Build(), Vec3(0), false, false);
}

} // namespace

CityGroundParts BuildCityGround(zk::GameObject& root, const CityGroundLayout& layout)
{
    CityGroundParts parts;
    zk::Vec2 size(std::max(layout.Size.x, 1.0f), std::max(layout.Size.y, 1.0f));
    zk::ModelBuilder ground, pavements, streets, markings;
    ground.Add(*zk::Primitives::Plane({size.x + 60.0f, size.y + 60.0f}), {0, 0, 0}, zk::IdentityQuat(), Vec3(1),
               Rgb(0x6a9c4f));
    ground.Add(*zk::Primitives::Plane(size), {0, 0.03f, 0}, zk::IdentityQuat(), Vec3(1), Rgb(0xb9b4a8));
    bool skipped = false;
    for (const Street& s : layout.Streets) {
        float len = glm::length(s.To - s.From);
        // Must come before the division by len below.
        if (!(len > 0.01f) || !(s.Width > 0.0f)) {
            skipped = true;
            continue;
        }
        float pave = std::max(layout.Pavement, 0.0f);
        AddStrip(pavements, s.From, s.To, s.Width + 2.0f * pave, 0.07f, Rgb(0xd7d3c8), 2.0f * pave);
        // Half a width extra at each end fills the corner where two streets end together.
        AddStrip(streets, s.From, s.To, s.Width, 0.11f, Rgb(0x3d4045), s.Width);
        // Dashes along the centre line, 3 long with 3 gaps.
        zk::Vec2 dir = (s.To - s.From) / len;
        // A street 50 long and 8 wide gets six dashes, starting at 8 and ending at 41.
        for (float t = s.Width; t + 3.0f < len - s.Width; t += 6.0f)
            AddStrip(markings, s.From + dir * t, s.From + dir * (t + 3.0f), 0.25f, 0.15f, Rgb(0xf5f5f5));
    }
    if (skipped)
        zk::Log::Warning("BuildCityGround: streets without length or width were skipped");
    parts.Ground = Layer(root, "Ground", ground);
    parts.Pavements = Layer(root, "Pavements", pavements);
    parts.Streets = Layer(root, "Streets", streets);
    parts.Markings = Layer(root, "Markings", markings);
    return parts;
}

} // namespace zarvok::models
