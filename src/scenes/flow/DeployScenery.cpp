/*
 * Draws a night landing scene as flat shapes: sky, city, pad, engine flame and dust, each a
 * component that fills its own mesh. A shape depends on the rectangle's size, the clock and hashes
 * of fixed indices, and nothing is kept between calls, so a mesh can be rebuilt at any moment
 * without a jump. Movement comes from the clock alone, except for the dust, which also follows the
 * ship's height. Within a mesh later shapes cover earlier ones, so the order runs from back to
 * front. Every colour is multiplied by the component's own, which lets a whole layer be tinted or
 * faded at once.
 */
#include "scenes/flow/DeployScenery.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;

// A fixed scatter: the same sky and city on every run and every screen.
float Hash01(uint32_t n)
{
    // Unsigned arithmetic wraps by definition, so the same index gives the same result on every
    // platform.
    n = n * 747796405u + 2891336453u;
    n = ((n >> ((n >> 28u) + 4u)) ^ n) * 277803737u;
    n = (n >> 22u) ^ n;
    // The upper 24 bits fit a float exactly, and the result runs from 0 up to, but not including,
    // 1.
    return float(n >> 8) / float(1u << 24);
}

// Unscaled time, so the scenery keeps moving when the game's time is slowed or stopped.
float Clock() { return float(zk::Time::UnscaledSeconds()); }

void Box(zk::UiMesh& mesh, Vec2 min, Vec2 max, Vec4 colour) { mesh.Quad(min, max, Vec2(0), Vec2(1), colour, 0); }

void Polygon(zk::UiMesh& mesh, const Vec2* points, int count, Vec4 colour)
{
    // The fill is plain, so one texture point serves all corners. The array's eight entries set
    // the limit: further points of an outline are dropped.
    static const Vec2 uvs[8] = {};
    mesh.Fan(points, uvs, std::min(count, 8), colour, 0);
}

// A light: a soft halo and a small bright core.
void Lamp(zk::UiMesh& mesh, Vec2 at, float halo, float core, Vec4 colour)
{
    mesh.RoundedBox(at - Vec2(halo), at + Vec2(halo), halo, Vec4(zk::Vec3(colour), colour.a * 0.35f), true);
    mesh.RoundedBox(at - Vec2(core), at + Vec2(core), core, colour, false);
}

} // namespace

void NightSky::Populate(zk::UiMesh& mesh, Vec2 size)
{
    const float t = Clock();
    // First a box from the shapes' atlas: the scene's plain quads, which can
    // draw from any texture's white texel, then share its draw call.
    mesh.RoundedBox(Vec2(0), size, 0.0f, Fill * Color, false);
    // Where the rectangle is lower than the horizon the sky's height is 0, and the glow and stars
    // vanish with it.
    const Vec2 sky(size.x, std::max(0.0f, size.y - Horizon));
    // The horizon's glow: thin bands, fainter with height.
    constexpr int Bands = 24;
    const float glow = std::min(460.0f, sky.y);
    for (int k = 0; k < Bands; ++k) {
        // Squared below, so the glow fades quickly: halfway up `a` is 0.5 and the opacity 0.105, a
        // quarter of the 0.42 at the horizon.
        const float a = 1.0f - float(k) / float(Bands);
        const float y1 = sky.y - glow * float(k) / float(Bands), y0 = sky.y - glow * float(k + 1) / float(Bands);
        Box(mesh, Vec2(0, y0), Vec2(sky.x, y1), Vec4(0.2f, 0.16f, 0.42f, 0.42f * a * a) * Color);
    }
    // Stars, about one per 14,000 square units.
    const int stars = int(sky.x * sky.y / 14000.0f);
    // A sky of 1920 by 700 gets 96 stars. Their places scale with the sky, so resizing spreads
    // them instead of dealing new ones.
    for (int i = 0; i < stars; ++i) {
        // Five numbers per star, for x, y, size, brightness and twinkling speed; a smaller step
        // would make neighbours share values.
        const uint32_t n = uint32_t(i) * 5u;
        // The power draws stars upwards, away from the glow: a hash of 0.5 lands at 0.38 of the
        // height. The last 40 units above the horizon stay empty.
        const Vec2 at(Hash01(n) * sky.x, std::pow(Hash01(n + 1), 1.4f) * std::max(0.0f, sky.y - 40.0f));
        // The cube keeps most stars small. A hash of 0.5 gives a size of 2, and only hashes above
        // about 0.855, one star in seven, pass the limit of 4 for the sparkle below.
        const float s = 1.5f + 4.0f * std::pow(Hash01(n + 2), 3.0f);
        float bright = 0.35f + 0.65f * Hash01(n + 3);
        // Every third star swings between 0.2 and 1 times its brightness; the index shifts the
        // phase so that they don't pulse together.
        if (i % 3 == 0)
            bright *= 0.6f + 0.4f * std::sin(t * (1.5f + 2.5f * Hash01(n + 4)) + float(i));
        const Vec4 tint = i % 4 == 0 ? Vec4(1.0f, 0.9f, 0.75f, bright) : Vec4(0.8f, 0.88f, 1.0f, bright);
        Box(mesh, at - Vec2(s * 0.5f), at + Vec2(s * 0.5f), tint * Color);
        if (s > 4.0f) { // the brightest sparkle
            Box(mesh, at - Vec2(s * 1.8f, 0.6f), at + Vec2(s * 1.8f, 0.6f), Vec4(zk::Vec3(tint), 0.5f * bright) * Color);
            Box(mesh, at - Vec2(0.6f, s * 1.8f), at + Vec2(0.6f, s * 1.8f), Vec4(zk::Vec3(tint), 0.5f * bright) * Color);
        }
    }
    // The moon, with its halo and a few seas.
    const Vec2 moon(sky.x * 0.16f, std::min(210.0f, sky.y * 0.3f));
    const float r = 58.0f;
    mesh.RoundedBox(moon - Vec2(r * 2.6f), moon + Vec2(r * 2.6f), r * 2.6f, Vec4(0.7f, 0.75f, 1.0f, 0.12f) * Color, true);
    mesh.RoundedBox(moon - Vec2(r), moon + Vec2(r), r, Vec4(0.94f, 0.93f, 0.86f, 1) * Color, false);
    const Vec4 sea(0.8f, 0.79f, 0.72f, 1);
    // Offsets from the moon's centre. With their radii the seas reach at most 43 units out, inside
    // the disc's 58.
    const Vec2 seas[] = {{-20, -18}, {18, 8}, {-8, 26}};
    const float radii[] = {16, 12, 8};
    for (int i = 0; i < 3; ++i)
        mesh.RoundedBox(moon + seas[i] - Vec2(radii[i]), moon + seas[i] + Vec2(radii[i]), radii[i], sea * Color, false);
}

void CitySkyline::Populate(zk::UiMesh& mesh, Vec2 size)
{
    const float t = Clock();
    const float line = size.y - Ground;
    const float centre = size.x * 0.5f;
    // Far towers, pale against the glow, some with a blinking mast.
    uint32_t n = 1000;
    // Starts left of the edge so that the first tower is cut off by it. The counter gives each
    // tower new hashes, while the width decides where the next one starts.
    for (float x = -30.0f; x < size.x; ++n) {
        const float w = 70.0f + 80.0f * Hash01(n);
        const float h = std::min(line, 110.0f + 210.0f * Hash01(n + 7777));
        const Vec4 far(0.1f, 0.11f, 0.22f, 1);
        Box(mesh, Vec2(x, line - h), Vec2(x + w, line), far * Color);
        if (Hash01(n + 31) < 0.3f) {
            const Vec2 top(x + w * 0.5f, line - h - 34.0f);
            Box(mesh, top, Vec2(top.x + 3.0f, line - h), far * Color);
            // One second on and one off, shifted by up to two seconds per tower so that the masts
            // blink out of step.
            if (std::fmod(t + Hash01(n + 5) * 2.0f, 2.0f) < 1.0f)
                Lamp(mesh, top, 10.0f, 2.5f, Vec4(1.0f, 0.25f, 0.2f, 1) * Color);
        }
        x += w + 4.0f;
    }
    // Near blocks with lit windows, lower by the pad.
    n = 5000;
    // A different starting index from the towers, or the near row would repeat their widths.
    for (float x = -20.0f; x < size.x; ++n) {
        const float w = 60.0f + 70.0f * Hash01(n);
        const float pad = centre + GapAt;
        // True for a block that touches the gap around the pad. Such a block is left out entirely.
        const bool byPad = x + w > pad - Gap && x < pad + Gap;
        if (byPad) {
            // Moves past both the block and the gap, so the next block can't meet the gap again
            // and the loop moves on.
            x = std::max(x + w, pad + Gap);
            continue;
        }
        const float h = std::min(line, 50.0f + 150.0f * Hash01(n + 4242));
        const Vec4 near(0.04f, 0.05f, 0.09f, 1);
        Box(mesh, Vec2(x, line - h), Vec2(x + w, line), near * Color);
        if (Hash01(n + 99) < 0.35f) // a stepped roof
            Box(mesh, Vec2(x + w * 0.25f, line - h - 18.0f), Vec2(x + w * 0.75f, line - h), near * Color);
        // Window numbers start 131 apart for neighbouring blocks. The largest block has 7 by 9
        // windows, 63 in all, so no block repeats part of its neighbour's pattern.
        uint32_t m = n * 131u;
        for (float wy = line - h + 12.0f; wy + 10.0f < line - 8.0f; wy += 20.0f)
            for (float wx = x + 9.0f; wx + 8.0f < x + w - 7.0f; wx += 16.0f, ++m) {
                // About 28 in 100 windows are warm, 6 are cool and the rest stay dark. The value
                // depends on the index alone, so lights don't flicker between rebuilds.
                const float lit = Hash01(m);
                if (lit < 0.28f)
                    Box(mesh, Vec2(wx, wy), Vec2(wx + 8.0f, wy + 10.0f), Vec4(1.0f, 0.8f, 0.42f, 0.9f) * Color);
                else if (lit < 0.34f)
                    Box(mesh, Vec2(wx, wy), Vec2(wx + 8.0f, wy + 10.0f), Vec4(0.65f, 0.85f, 1.0f, 0.7f) * Color);
            }
        x += w + 2.0f;
    }
    // The ground, a road along it and its lamps.
    Box(mesh, Vec2(0, line), Vec2(size.x, size.y), Vec4(0.06f, 0.07f, 0.11f, 1) * Color);
    Box(mesh, Vec2(0, line), Vec2(size.x, line + 3.0f), Vec4(0.16f, 0.17f, 0.26f, 1) * Color);
    const float road = line + 56.0f;
    Box(mesh, Vec2(0, road), Vec2(size.x, road + 44.0f), Vec4(0.1f, 0.11f, 0.15f, 1) * Color);
    // Counted from the centre, so the dashes keep their place beside the pad when the width
    // changes. One extra step to the left fills the edge.
    for (float x = std::fmod(centre, 80.0f) - 80.0f; x < size.x; x += 80.0f)
        Box(mesh, Vec2(x, road + 20.0f), Vec2(x + 36.0f, road + 24.0f), Vec4(0.85f, 0.8f, 0.55f, 0.55f) * Color);
    // Also tied to the centre: at a width of 1920 the first lamp stands at x 60, and the lamps
    // nearest the middle are 60 to its right and 100 to its left.
    for (float x = std::fmod(centre + 60.0f, 160.0f); x < size.x; x += 160.0f) {
        Box(mesh, Vec2(x - 1.5f, road - 34.0f), Vec2(x + 1.5f, road), Vec4(0.2f, 0.21f, 0.28f, 1) * Color);
        Lamp(mesh, Vec2(x, road - 36.0f), 16.0f, 3.5f, Vec4(1.0f, 0.75f, 0.4f, 1) * Color);
    }
}

void LandingPad::Populate(zk::UiMesh& mesh, Vec2 size)
{
    const float t = Clock();
    const float cx = size.x * 0.5f;
    const float deck = size.y - Deck;
    // Floodlights from the deck's corners, up into the night.
    for (float side : {-1.0f, 1.0f}) {
        // A triangle with its point at the deck's corner, widening to 100 units at the top of the
        // rectangle.
        const Vec2 beam[] = {{cx + side * 150.0f, deck}, {cx + side * 40.0f, 0.0f}, {cx + side * 140.0f, 0.0f}};
        Polygon(mesh, beam, 3, Vec4(0.75f, 0.85f, 1.0f, 0.06f) * Color);
    }
    // The gantry: two rails, braces between them, an arm towards the rocket.
    const float g0 = cx + 190.0f, g1 = g0 + 44.0f, top = 30.0f;
    const Vec4 steel(0.3f, 0.32f, 0.4f, 1);
    Box(mesh, Vec2(g0, top), Vec2(g0 + 6.0f, deck), steel * Color);
    Box(mesh, Vec2(g1 - 6.0f, top), Vec2(g1, deck), steel * Color);
    // Only whole sections of 44 are braced; a shorter rest above the deck has rails alone.
    for (float y = top; y + 44.0f <= deck; y += 44.0f) {
        Box(mesh, Vec2(g0, y), Vec2(g1, y + 4.0f), steel * Color);
        const Vec2 brace[] = {{g0 + 4.0f, y + 4.0f}, {g0 + 9.0f, y + 4.0f}, {g1 - 4.0f, y + 44.0f}, {g1 - 9.0f, y + 44.0f}};
        Polygon(mesh, brace, 4, steel * Color);
    }
    Box(mesh, Vec2(cx + 70.0f, top + 90.0f), Vec2(g0, top + 98.0f), steel * Color);
    // Half of each 1.2 seconds. Between flashes the light shrinks and dims but stays visible.
    const bool beacon = std::fmod(t, 1.2f) < 0.6f;
    Lamp(mesh, Vec2((g0 + g1) * 0.5f, top - 6.0f), beacon ? 22.0f : 10.0f, 4.0f,
         Vec4(1.0f, 0.25f, 0.2f, beacon ? 1.0f : 0.45f) * Color);
    // The deck: a slab on legs, hazard stripes along its front.
    const Vec2 slab[] = {{cx - 160.0f, deck}, {cx + 160.0f, deck}, {cx + 180.0f, deck + 26.0f}, {cx - 180.0f, deck + 26.0f}};
    Polygon(mesh, slab, 4, Vec4(0.26f, 0.28f, 0.35f, 1) * Color);
    Box(mesh, Vec2(cx - 160.0f, deck - 3.0f), Vec2(cx + 160.0f, deck + 1.0f), Vec4(0.55f, 0.58f, 0.66f, 1) * Color);
    for (float x = cx - 170.0f; x < cx + 170.0f; x += 28.0f) {
        const Vec2 stripe[] = {{x, deck + 14.0f}, {x + 14.0f, deck + 14.0f}, {x + 8.0f, deck + 22.0f}, {x - 6.0f, deck + 22.0f}};
        Polygon(mesh, stripe, 4, Vec4(0.95f, 0.75f, 0.15f, 1) * Color);
    }
    for (float x : {cx - 140.0f, cx - 20.0f, cx + 100.0f})
        Box(mesh, Vec2(x, deck + 26.0f), Vec2(x + 40.0f, size.y), Vec4(0.16f, 0.17f, 0.23f, 1) * Color);
    // Edge lights chasing towards the centre.
    for (int i = 0; i < 5; ++i) {
        // Six steps a second, so one of the five pairs is lit at a time and a round takes 5/6 of a
        // second. Pair 0 is 150 from the centre and pair 4 only 38, so counting up runs inwards.
        const bool on = int(std::floor(t * 6.0f)) % 5 == i;
        for (float side : {-1.0f, 1.0f})
            Lamp(mesh, Vec2(cx + side * (150.0f - 28.0f * float(i)), deck - 6.0f), on ? 12.0f : 6.0f, 2.5f,
                 Vec4(0.4f, 1.0f, 0.55f, on ? 1.0f : 0.5f) * Color);
    }
}

void EnginePlume::Populate(zk::UiMesh& mesh, Vec2 size)
{
    const float t = Clock();
    const Vec2 at(size.x * 0.5f, size.y * Nozzle);
    // Ranges from 0.8 to 1.2. The two waves have different speeds, so the pattern takes about 6.3
    // seconds to repeat.
    const float flicker = 1.0f + 0.12f * std::sin(t * 23.0f) + 0.08f * std::sin(t * 37.0f + 1.3f);
    mesh.RoundedBox(at - Vec2(70.0f, 40.0f), at + Vec2(70.0f, 90.0f), 60.0f, Vec4(1.0f, 0.55f, 0.15f, 0.35f) * Color, true);
    struct Layer {
        float HalfWidth, Length;
        Vec4 Colour;
    };
    // From the outside in: each layer is narrower, shorter and brighter, and has to be drawn after
    // the one it lies on.
    const Layer layers[] = {{30.0f, 1.0f, {1.0f, 0.42f, 0.1f, 0.85f}},
                            {21.0f, 0.7f, {1.0f, 0.75f, 0.22f, 0.95f}},
                            {12.0f, 0.42f, {1.0f, 0.97f, 0.85f, 1.0f}}};
    for (const Layer& l : layers) {
        const float len = Length * l.Length * flicker, w = l.HalfWidth;
        // Seven points, within the eight that Polygon takes, down one side to the tip and back.
        // Flicker changes the length only, so the flame stays attached to the nozzle at full
        // width.
        const Vec2 flame[] = {at + Vec2(-w, 0),           at + Vec2(w, 0),           at + Vec2(0.8f * w, 0.3f * len),
                              at + Vec2(0.45f * w, 0.7f * len), at + Vec2(0, len), at + Vec2(-0.45f * w, 0.7f * len),
                              at + Vec2(-0.8f * w, 0.3f * len)};
        Polygon(mesh, flame, 7, l.Colour * Color);
    }
}

// How near the ship is to landing, from 0 to 1. Without a ship, or with equal start and end
// heights, which would divide by zero, the answer is 0 and no dust is drawn.
float LandingDust::Closeness() const
{
    const zk::GameObject* ship = Ship.Get();
    if (!ship || ToY == FromY)
        return 0.0f;
    // Works whether the end lies above or below the start, as the signs cancel. From -500 to 300,
    // a ship at 140 gives 0.8.
    const float k = std::clamp((ship->transform().LocalPosition().y - FromY) / (ToY - FromY), 0.0f, 1.0f);
    // Nothing happens over the first 40 percent of the way; 0.8 becomes 0.67 here and 0.74 after
    // the smoothing, which starts and ends without a jolt.
    const float s = std::clamp((k - 0.4f) / 0.6f, 0.0f, 1.0f);
    return s * s * (3.0f - 2.0f * s);
}

void LandingDust::Populate(zk::UiMesh& mesh, Vec2 size)
{
    // Far from the ground the mesh stays empty.
    const float near = Closeness();
    if (near <= 0.0f)
        return;
    const float t = Clock();
    const Vec2 ground(size.x * 0.5f, size.y);
    // The flame's glow on the deck.
    mesh.RoundedBox(ground - Vec2(140.0f, 30.0f), ground + Vec2(140.0f, 14.0f), 30.0f,
                    Vec4(1.0f, 0.6f, 0.2f, 0.55f * near) * Color, true);
    // Puffs roll out each side, grow and thin as they go.
    constexpr int Puffs = 9;
    for (int i = 0; i < Puffs; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // Its own number for each of the 18 puffs, so that the two sides don't mirror each
            // other.
            const uint32_t n = uint32_t(i) * 2u + (side > 0 ? 1u : 0u);
            // Each puff lives about 1.43 seconds and starts over, its hash setting where in that
            // life it is now.
            const float age = std::fmod(t * 0.7f + Hash01(n + 17), 1.0f);
            const float r = (14.0f + 46.0f * age) * (0.6f + 0.4f * near);
            // At full closeness a puff travels from 20 units off the centre to 40 short of the
            // edge; farther up, the same life covers less ground. Subtracting from y lifts it as
            // it grows.
            const Vec2 at = ground + Vec2(side * (20.0f + age * (size.x * 0.5f - 60.0f) * near), -r * 0.6f - 22.0f * age * Hash01(n + 3));
            const float grey = 0.55f + 0.2f * Hash01(n + 9);
            // The opacity reaches 0 at the end of a life, which hides the jump back to the middle.
            mesh.RoundedBox(at - Vec2(r), at + Vec2(r), r, Vec4(grey, grey, grey + 0.05f, 0.75f * (1.0f - age) * near) * Color, true);
        }
}

} // namespace zarvok
