/*
 * Builds the particle effects, props and pickup items of the game. Fire, Smoke and Sparks return
 * plain settings that a builder may adjust before AddParticles turns them into a component, so
 * changes have to come before that call. Meshes are cached by key, and where the size varies they
 * are made at unit size and scaled on the object. Bursts put their main system on the root and the
 * others on child objects, and LoopEffects later reaches the systems under a root to make them
 * repeat.
 */
#include "scenes/models/EffectModels.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/ModelMotion.h"

#include <cmath>
#include <string>

namespace zarvok::models {

namespace {

using zk::ParticleSettings;

// Overwrites PlayOnEnable and MaxParticles whatever the caller set. The room follows from Burst
// and Loop: a looping burst of 14 gets 56, a single burst of 6 gets the minimum of 8. Loop must
// therefore be set before the call.
zk::ParticleSystem& AddParticles(zk::GameObject& o, ParticleSettings s)
{
    s.PlayOnEnable = true;
    s.MaxParticles = std::max(s.Burst * (s.Loop ? 4 : 1), 8);
    return o.AddComponent<zk::ParticleSystem>(s);
}

ParticleSettings Fire(int burst, float speed, float size, float life)
{
    ParticleSettings s;
    s.Burst = burst;
    s.SpeedMin = speed * 0.4f;
    s.SpeedMax = speed;
    s.SpreadDegrees = 75.0f;
    s.SizeStart = size;
    s.SizeEnd = size * 0.2f;
    s.LifetimeMin = life * 0.6f;
    s.LifetimeMax = life;
    s.ColorStart = Rgb(0xffd54f);
    s.ColorEnd = Rgb(0xd84315, 0.0f);
    s.Gravity = {0, -3.0f, 0};
    s.Drag = 1.8f;
    s.StartRadius = size * 0.5f;
    return s;
}

// The opposite of Fire in two ways: particles grow to 1.8 times their size, and the positive
// gravity lifts them.
ParticleSettings Smoke(int burst, float speed, float size, float life)
{
    ParticleSettings s;
    s.Burst = burst;
    s.SpeedMin = speed * 0.3f;
    s.SpeedMax = speed;
    s.SpreadDegrees = 40.0f;
    s.SizeStart = size;
    s.SizeEnd = size * 1.8f;
    s.LifetimeMin = life * 0.6f;
    s.LifetimeMax = life;
    s.ColorStart = Rgb(0x8a8a8a, 0.7f);
    s.ColorEnd = Rgb(0xbdbdbd, 0.0f);
    s.Gravity = {0, 1.2f, 0};
    s.Drag = 1.5f;
    s.StartRadius = size * 0.5f;
    return s;
}

// Size and life are fixed, so a bigger effect differs just in count and speed unless the caller
// changes the result.
ParticleSettings Sparks(int burst, float speed)
{
    ParticleSettings s;
    s.Burst = burst;
    s.SpeedMin = speed * 0.5f;
    s.SpeedMax = speed;
    s.SpreadDegrees = 85.0f;
    s.SizeStart = 0.25f;
    s.SizeEnd = 0.05f;
    s.LifetimeMin = 0.4f;
    s.LifetimeMax = 0.9f;
    s.ColorStart = Rgb(0xfff59d);
    s.ColorEnd = Rgb(0xff6f00, 0.0f);
    s.Gravity = {0, -9.81f, 0};
    s.Drag = 0.3f;
    return s;
}

MeshPtr DiscMesh()
{
    // An inner radius of 0 closes the ring to a full disc. Its radius is 1, so an object's scale
    // is the disc's radius.
    return CachedMesh("fx/disc", [] { return zk::Primitives::Ring(0.0f, 1.0f, 32); });
}

} // namespace

std::vector<zk::Ref<zk::GameObject>> BuildDebris(zk::GameObject& root, int pieces, float size)
{
    const Vec4 tones[] = {Rgb(0x9e9a93), Rgb(0xbcaaa4), Rgb(0x795548)};
    std::vector<zk::Ref<zk::GameObject>> out;
    // A negative count becomes 0 and gives an empty list.
    pieces = std::max(pieces, 0);
    for (int i = 0; i < pieces; ++i) {
        int shape = i % 3;
        // Three meshes serve all debris. Size is not in the key because it is applied through the
        // transform below.
        MeshPtr mesh = CachedMesh("fx/debris/" + std::to_string(shape), [shape, &tones] {
            zk::ModelBuilder b;
            if (shape == 0) // a brick
                AddBox(b, {0, 0, 0}, {1.0f, 0.55f, 0.7f}, tones[0]);
            else if (shape == 1) // a slab with a bit of window
                AddBox(b, {0, 0, 0}, {1.0f, 0.3f, 1.0f}, tones[1], Euler(0, 20, 0)),
                    AddBox(b, {0.1f, 0.16f, 0.1f}, {0.4f, 0.05f, 0.4f}, Rgb(0x37474f));
            else // a lump
                b.Add(UnitOctagon(), {0, 0, 0}, Euler(30, 0, 15), {0.8f, 0.7f, 0.8f}, tones[2]);
            return b.Build();
        });
        // Pieces sit on a small ring, so that bodies made for them do not start inside each other.
        float a = 6.2831853f * float(i) / float(std::max(pieces, 1));
        // The ring grows with the count to keep neighbours apart: ten pieces of size 1 get a
        // radius of 2.1, about 1.3 of arc each. Odd pieces also start 0.6 of a size higher.
        float r = size * (0.6f + 0.15f * float(pieces));
        zk::GameObject& p = AddPart(root, "Piece" + std::to_string(i), mesh,
                                    {std::cos(a) * r, size * (0.5f + 0.6f * float(i % 2)), std::sin(a) * r});
        p.transform().SetLocalScale(Vec3(size * (0.8f + 0.1f * float(i % 4))));
        // Tilt and turn come from the index, not from a random draw, so equal calls give equal
        // debris; piece 3 gets 21 and 213 degrees.
        p.transform().SetLocalEulerAngles({float(i * 37 % 90), float(i * 71 % 360), 0});
        out.emplace_back(&p);
    }
    return out;
}

// The fire sits on the root and is what the caller gets back, but the smoke lives longer: up to
// 1.8 against 1.2 seconds at k = 1, and 3.5 in the Atom column. Waiting for the returned system
// alone would cut the smoke short.
zk::Ref<zk::ParticleSystem> BuildExplosion(zk::GameObject& root, ExplosionKind kind)
{
    // k scales speed, size and life, n the number of particles. Atom, with 3.5 and 140, throws
    // fire at up to 24.5 and adds 46 smoke and 70 spark particles.
    float k = kind == ExplosionKind::Atom ? 3.5f : kind == ExplosionKind::Building ? 1.6f : 1.0f;
    int n = kind == ExplosionKind::Atom ? 140 : kind == ExplosionKind::Building ? 70 : 40;
    auto& fire = AddParticles(root, Fire(n, 7.0f * k, 1.1f * k, 1.0f + 0.2f * k));
    zk::GameObject& smoke = AddEmpty(root, "Smoke", {0, 0.5f * k, 0});
    AddParticles(smoke, Smoke(n / 3, 3.0f * k, 0.8f * k, 1.4f + 0.4f * k));
    zk::GameObject& sparks = AddEmpty(root, "Sparks", {0, 0.5f, 0});
    // The square root holds the sparks back: for Atom they fly at about 16.8 instead of 31.5.
    AddParticles(sparks, Sparks(n / 2, 9.0f * std::sqrt(k)));
    if (kind == ExplosionKind::Atom) {
        // A rising column and a ground-hugging shock ring.
        zk::GameObject& column = AddEmpty(root, "Column", {0, 1.0f, 0});
        // Plain numbers without k, since this branch runs for a single kind. The narrow spread set
        // next turns the cloud into a column.
        ParticleSettings c = Smoke(80, 22.0f, 3.0f, 3.5f);
        c.SpreadDegrees = 12.0f;
        c.ColorStart = Rgb(0xff8f00, 0.95f);
        c.ColorEnd = Rgb(0x616161, 0.0f);
        AddParticles(column, c);
        zk::GameObject& ring = AddEmpty(root, "Shock", {0, 0.4f, 0});
        ParticleSettings r = Smoke(90, 26.0f, 2.0f, 1.6f);
        r.SpreadDegrees = 90.0f;
        // Smoke's upward pull would lift the ring off the ground.
        r.Gravity = {0, 0, 0};
        r.Drag = 2.2f;
        r.ColorStart = Rgb(0xfff3e0, 0.9f);
        AddParticles(ring, r);
    }
    return &fire;
}

// Big raises speed, size and start radius by 2.2 and the count from 28 to 70, but not the life.
// The main splash is returned; it can last 0.9 seconds and the puff at most 0.7.
zk::Ref<zk::ParticleSystem> BuildBiteSplash(zk::GameObject& root, bool bloody, bool big)
{
    float k = big ? 2.2f : 1.0f;
    ParticleSettings s;
    s.Burst = big ? 70 : 28;
    s.SpeedMin = 2.0f * k;
    s.SpeedMax = 5.0f * k;
    s.SpreadDegrees = 70.0f;
    s.SizeStart = 0.5f * k;
    s.SizeEnd = 0.15f * k;
    s.LifetimeMin = 0.4f;
    s.LifetimeMax = 0.9f;
    s.StartRadius = 0.3f * k;
    if (bloody) {
        s.ColorStart = Rgb(0xc62828);
        s.ColorEnd = Rgb(0x4a0000, 0.0f);
        // Strong gravity and little drag make drops that fall in arcs; the other branch brakes
        // quickly and sinks slowly, like dust.
        s.Gravity = {0, -12.0f, 0};
        s.Drag = 0.4f;
    } else {
        s.ColorStart = Rgb(0xfffde7);
        s.ColorEnd = Rgb(0xffe082, 0.0f);
        s.Gravity = {0, -1.5f, 0};
        s.Drag = 2.5f;
    }
    auto& main = AddParticles(root, s);
    // A second, slower cloud: a mist of blood, or a puff of dust.
    zk::GameObject& puff = AddEmpty(root, "Puff", {0, 0.2f, 0});
    ParticleSettings p = Smoke(big ? 16 : 6, 1.5f * k, 0.5f * k, 0.7f);
    p.ColorStart = bloody ? Rgb(0x8e1b1b, 0.8f) : Rgb(0xf5f5f5, 0.85f);
    p.ColorEnd = bloody ? Rgb(0x5d1010, 0.0f) : Rgb(0xe0e0e0, 0.0f);
    AddParticles(puff, p);
    return &main;
}

// Usable without AddParticles, which is why it sets its own MaxParticles; AddParticles arrives at
// the same 60 for a burst that does not loop.
ParticleSettings LevelUpSettings(float radius)
{
    ParticleSettings s;
    s.Burst = 60;
    s.MaxParticles = 60;
    s.SpeedMin = 3.0f;
    s.SpeedMax = 8.0f;
    s.SpreadDegrees = 20.0f;
    s.SizeStart = 0.5f;
    s.SizeEnd = 0.05f;
    s.LifetimeMin = 0.7f;
    s.LifetimeMax = 1.3f;
    s.ColorStart = Rgb(0xffe57f);
    s.ColorEnd = Rgb(0xffffff, 0.0f);
    s.Gravity = {0, 1.0f, 0};
    s.Drag = 1.2f;
    // Keeps a zero or negative radius from reaching the particle system.
    s.StartRadius = std::max(radius, 0.1f);
    return s;
}

zk::Ref<zk::ParticleSystem> BuildLevelUpBurst(zk::GameObject& root, float radius)
{
    auto& main = AddParticles(root, LevelUpSettings(radius));
    zk::GameObject& ring = AddEmpty(root, "Ring", {0, 0.3f, 0});
    // Sparks without gravity and with strong drag spread out and slow down instead of falling. The
    // radius has no influence on this ring.
    ParticleSettings r = Sparks(40, 10.0f);
    r.SpreadDegrees = 90.0f;
    r.Gravity = {0, 0, 0};
    r.Drag = 3.0f;
    r.ColorStart = Rgb(0x80d8ff);
    r.ColorEnd = Rgb(0xffffff, 0.0f);
    r.SizeStart = 0.4f;
    AddParticles(ring, r);
    return &main;
}

zk::Ref<zk::GameObject> BuildCrater(zk::GameObject& root, float radius)
{
    MeshPtr mesh = CachedMesh("fx/crater", [] {
        zk::ModelBuilder b;
        // The three discs lie at 0.03, 0.04 and 0.05, because they overlap and would flicker at
        // one height.
        b.Add(*zk::Primitives::Ring(0.0f, 1.0f, 28), {0, 0.03f, 0}, zk::IdentityQuat(), Vec3(1), Rgb(0x2a2420));
        b.Add(*zk::Primitives::Ring(0.0f, 0.6f, 20), {0, 0.05f, 0}, zk::IdentityQuat(), Vec3(1), Rgb(0x120e0c));
        b.Add(*zk::Primitives::Ring(0.95f, 1.3f, 28), {0, 0.04f, 0}, zk::IdentityQuat(), Vec3(1), Rgb(0x5d4a3c));
        for (int i = 0; i < 14; ++i) { // rubble thrown onto the rim
            // The uneven steps in angle and distance break up the regular circle of 14 stones, yet
            // give the same mesh on each run.
            float a = 6.2831853f * float(i) / 14.0f + 0.2f * float(i % 3);
            float r = 1.0f + 0.12f * float(i % 4);
            AddBox(b, {std::cos(a) * r, 0.06f, std::sin(a) * r}, Vec3(0.1f + 0.03f * float(i % 3), 0.12f, 0.14f),
                   Rgb(i % 2 ? 0x6d5c50 : 0x8d7b6d), Euler(0, float(i * 41), 0));
        }
        return b.Build();
    });
    zk::GameObject& hole = AddPart(root, "Hole", mesh, Vec3(0), false, false);
    // Y stays at 1, so a wide crater keeps its flat layers. At radius 5 the rim, 1.3 in the mesh,
    // reaches 6.5.
    hole.transform().SetLocalScale({radius, 1.0f, radius});
    zk::GameObject& smoke = AddEmpty(root, "Smoke", {0, 0.3f, 0});
    ParticleSettings s = Smoke(14, 1.5f, 1.2f, 2.5f);
    // Set before AddParticles, which then reserves room for four bursts. The smoke repeats until
    // someone stops it or removes the object.
    s.Loop = true;
    s.LoopInterval = 0.6f;
    s.StartRadius = radius * 0.5f;
    AddParticles(smoke, s);
    return &hole;
}

zk::Ref<zk::GameObject> BuildAtomBomb(zk::GameObject& root)
{
    MeshPtr mesh = CachedMesh("fx/atom-bomb", [] {
        zk::ModelBuilder b;
        const Vec4 shell = Rgb(0x556b2f), band = Rgb(0xffd600), dark = Rgb(0x263238);
        // Nose down: the body's axis is Y, the nose at the bottom.
        AddBall(b, {0, 0, 0}, {1.0f, 2.4f, 1.0f}, shell);
        AddBall(b, {0, -1.0f, 0}, {0.7f, 0.6f, 0.7f}, Shade(shell, 0.8f));
        b.Add(UnitCylinder(), {0, 0.25f, 0}, zk::IdentityQuat(), {1.02f, 0.3f, 1.02f}, band);
        for (int k = 0; k < 3; ++k) { // the warning trefoil, painted round the band
            float a = 6.2831853f * float(k) / 3.0f;
            // The angle is in radians for sine and cosine; 57.3 turns it into degrees for Euler,
            // so that each mark faces outwards.
            AddBox(b, {std::sin(a) * 0.5f, 0.25f, std::cos(a) * 0.5f}, {0.2f, 0.22f, 0.05f}, dark, Euler(0, a * 57.3f, 0));
        }
        b.Add(UnitCylinder(), {0, 1.25f, 0}, zk::IdentityQuat(), {0.5f, 0.5f, 0.5f}, dark);
        for (int k = 0; k < 4; ++k) { // tail fins
            // Fins stand at 45, 135, 225 and 315 degrees; here the angle starts in degrees and is
            // converted for sine and cosine.
            float a = 90.0f * float(k) + 45.0f;
            float r = glm::radians(a);
            AddBox(b, {std::sin(r) * 0.45f, 1.35f, std::cos(r) * 0.45f}, {0.06f, 0.7f, 0.6f}, Shade(shell, 0.7f),
                   Euler(0, a, 0));
        }
        b.Add(UnitOctagon(), {0, 1.65f, 0}, zk::IdentityQuat(), {1.2f, 0.12f, 1.2f}, Shade(shell, 0.7f));
        return b.Build();
    });
    zk::GameObject& body = AddPart(root, "Body", mesh, {0, 1.2f, 0});
    body.AddComponent<Spinner>().DegreesPerSecond = {0, 120, 0};
    return &body;
}

zk::Ref<zk::GameObject> BuildBombWarning(zk::GameObject& root)
{
    MeshPtr ring = CachedMesh("fx/warning-ring", [] {
        zk::ModelBuilder b;
        // The ring's outer radius is 1, so scaling the object by a radius makes the circle that
        // large.
        b.Add(*zk::Primitives::Ring(0.9f, 1.0f, 48), {0, 0.01f, 0});
        for (int k = 0; k < 3; ++k) { // a trefoil at the centre
            float a = 6.2831853f * float(k) / 3.0f;
            b.Add(*zk::Primitives::Ring(0.12f, 0.35f, 6), {std::sin(a) * 0.2f, 0.012f, std::cos(a) * 0.2f},
                  Euler(0, a * 57.3f, 0), {1.0f, 1.0f, 0.4f});
        }
        return b.Build();
    });
    zk::GameObject& circle = AddPart(root, "CircleWarning", ring, {0, 0.06f, 0}, true, false);
    // A child of the circle, so it moves and scales with it, and it lies slightly lower to stay
    // clear of the trefoil and ring.
    zk::GameObject& fill = AddPart(circle, "Fill", DiscMesh(), {0, -0.005f, 0}, true, false);
    // Matches the ring's inner radius of 0.9; change both together.
    fill.transform().SetLocalScale(Vec3(0.9f, 1.0f, 0.9f));
    auto& blink = circle.AddComponent<Blinker>();
    blink.On = Rgb(0xff1744);
    blink.Off = Rgb(0x7f0a1e);
    blink.Period = 0.4f;
    return &circle;
}

namespace {

MeshPtr SupportIconMesh(SupportKind kind)
{
    return CachedMesh("item/support/" + std::to_string(int(kind)), [kind] {
        zk::ModelBuilder b;
        const Vec4 colors[] = {Rgb(0x7c4dff), Rgb(0xff3d00), Rgb(0x00e5ff), Rgb(0xffd600)};
        // The table follows the order of SupportKind and has no range check here; BuildSupportItem
        // clamps the kind first.
        const Vec4 c = colors[int(kind)];
        const Vec4 white = Rgb(0xffffff);
        // A coin with its sign through both faces, laid nearly flat so that it reads from above.
        b.Add(UnitCylinder(), {0, 0, 0}, Euler(90, 0, 0), {1.6f, 0.3f, 1.6f}, c);
        // Wider but thinner than the coin, so it shows as a dark rim while the coin's faces stand
        // out by 0.05 on each side.
        b.Add(UnitCylinder(), {0, 0, 0}, Euler(90, 0, 0), {1.75f, 0.2f, 1.75f}, Shade(c, 0.6f));
        switch (kind) {
        case SupportKind::NextLevel: // an up arrow
            // The signs are 0.4 deep and the coin 0.3, so they come through both faces.
            AddBox(b, {0, -0.2f, 0}, {0.3f, 0.6f, 0.4f}, white);
            AddSpike(b, {0, 0.1f, 0}, {0, 0.6f, 0}, 0.38f, white);
            break;
        case SupportKind::Power: // a fist of a box with knuckles
            AddBox(b, {0, -0.05f, 0}, {0.7f, 0.55f, 0.4f}, white);
            for (int k = 0; k < 4; ++k)
                AddBall(b, {-0.27f + 0.18f * float(k), 0.25f, 0}, Vec3(0.2f), white);
            break;
        case SupportKind::Speed: // a lightning bolt
            AddBox(b, {0.1f, 0.25f, 0}, {0.22f, 0.55f, 0.4f}, white, Euler(0, 0, -25));
            AddBox(b, {-0.1f, -0.25f, 0}, {0.22f, 0.55f, 0.4f}, white, Euler(0, 0, -25));
            AddBox(b, {0, 0.0f, 0}, {0.45f, 0.12f, 0.4f}, white);
            break;
        case SupportKind::Immortal: // a shield
            AddBox(b, {0, 0.12f, 0}, {0.6f, 0.45f, 0.4f}, white);
            AddSpike(b, {0, -0.1f, 0}, {0, -0.55f, 0}, 0.3f, white);
            break;
        }
        // A second builder tilts coin and sign as one piece. With the tilt inside the mesh, the
        // object's own rotation stays free for the Spinner.
        zk::ModelBuilder laid;
        laid.Add(*b.Build(), Vec3(0.0f), Euler(75, 0, 0), Vec3(1.3f));
        return laid.Build();
    });
}

// Glow and icon are separate children of the root, so the disc stays on the ground while the icon
// turns and hovers.
zk::GameObject& AddHoverIcon(zk::GameObject& root, const MeshPtr& mesh, float height, Vec4 glow)
{
    zk::GameObject& base = AddPart(root, "Glow", DiscMesh(), {0, 0.05f, 0}, true, false);
    base.transform().SetLocalScale(Vec3(1.1f, 1.0f, 1.1f));
    // The disc mesh is shared with other effects, so the tint goes on this object's renderer, not
    // into the mesh.
    base.GetComponent<zk::MeshRenderer>()->SetColor(glow);
    zk::GameObject& icon = AddPart(root, "Icon", mesh, {0, height, 0});
    icon.AddComponent<Spinner>().DegreesPerSecond = {0, 120, 0};
    icon.AddComponent<Hover>();
    return icon;
}

} // namespace

zk::Ref<zk::GameObject> BuildSupportItem(zk::GameObject& root, SupportKind kind)
{
    const Vec4 glow[] = {Rgb(0xb388ff), Rgb(0xff9e80), Rgb(0x84ffff), Rgb(0xffff8d)};
    // Clamped once for both the glow table and the icon's colour table, which have four entries
    // each.
    int k = std::clamp(int(kind), 0, 3);
    return &AddHoverIcon(root, SupportIconMesh(SupportKind(k)), 1.4f, glow[k]);
}

zk::Ref<zk::GameObject> BuildMeatItem(zk::GameObject& root)
{
    MeshPtr mesh = CachedMesh("item/meat", [] {
        zk::ModelBuilder b;
        AddBall(b, {0, 0, 0.15f}, {0.9f, 0.8f, 1.1f}, Rgb(0xb5452b), Euler(-30, 0, 0));
        AddBall(b, {0, 0.12f, 0.25f}, {0.7f, 0.5f, 0.7f}, Rgb(0xd4693f), Euler(-30, 0, 0));
        AddRod(b, {0, -0.1f, -0.3f}, {0, -0.35f, -0.85f}, 0.1f, Rgb(0xf5f0e1));
        for (float x : {-0.1f, 0.1f})
            AddBall(b, {x, -0.38f, -0.9f}, Vec3(0.2f), Rgb(0xf5f0e1));
        return b.Build();
    });
    return &AddHoverIcon(root, mesh, 1.0f, Rgb(0xffab91));
}

PlaneParts BuildPlane(zk::GameObject& root, int variant)
{
    const Vec4 paints[][2] = {{Rgb(0xeceff1), Rgb(0xd32f2f)},
                              {Rgb(0xffca28), Rgb(0x1565c0)},
                              {Rgb(0x66bb6a), Rgb(0xfafafa)}};
    // Wraps negative variants too: -1 becomes 2.
    int v = ((variant % 3) + 3) % 3;
    MeshPtr body = CachedMesh("plane/" + std::to_string(v), [&paints, v] {
        zk::ModelBuilder b;
        const Vec4 hull = paints[v][0], trim = paints[v][1];
        AddBall(b, {0, 0, 0}, {0.9f, 0.9f, 4.2f}, hull);
        AddBall(b, {0, 0.3f, 0.7f}, {0.6f, 0.5f, 1.0f}, Rgb(0x4fc3f7)); // canopy
        AddBox(b, {0, 0, 0.3f}, {6.0f, 0.12f, 1.0f}, trim);              // wings
        for (float x : {-2.6f, 2.6f})
            AddBox(b, {x, 0.01f, 0.3f}, {0.8f, 0.13f, 1.02f}, hull);      // wing tips
        AddBox(b, {0, 0.05f, -1.8f}, {2.2f, 0.1f, 0.6f}, trim);          // tailplane
        AddBox(b, {0, 0.55f, -1.85f}, {0.1f, 1.0f, 0.7f}, trim);         // fin
        b.Add(UnitCylinder(), {0, 0, 2.05f}, Euler(90, 0, 0), {0.5f, 0.25f, 0.5f}, Rgb(0x37474f));
        return b.Build();
    });
    // The key has no variant because the propeller looks the same on all three planes.
    MeshPtr prop = CachedMesh("plane/propeller", [] {
        zk::ModelBuilder b;
        AddBox(b, {0, 0, 0}, {1.8f, 0.16f, 0.05f}, Rgb(0x263238));
        AddBox(b, {0, 0, 0}, {0.16f, 1.8f, 0.05f}, Rgb(0x263238));
        return b.Build();
    });
    PlaneParts parts;
    zk::GameObject& hull = AddPart(root, "Body", body);
    // Attached to the hull, not the root, so that it follows when the body is moved or banked; the
    // smoke below does the same.
    zk::GameObject& propeller = AddPart(hull, "Propeller", prop, {0, 0, 2.2f}, false, false);
    // Four turns a second.
    propeller.AddComponent<Spinner>().DegreesPerSecond = {0, 0, 1440};
    zk::GameObject& smoke = AddEmpty(hull, "Smoke", {0, 0.2f, -0.5f});
    ParticleSettings s = Smoke(6, 1.0f, 0.7f, 1.6f);
    s.Loop = true;
    s.LoopInterval = 0.08f;
    // AddParticles is bypassed here, as it would start the smoke at once and leave room for 24
    // particles. The caller starts the trail through parts.Smoke.
    s.PlayOnEnable = false;
    // With a life of up to 1.6 and a burst of 6 each 0.08 seconds, about 20 bursts or 120
    // particles are alive together.
    s.MaxParticles = 128;
    s.ColorStart = Rgb(0x424242, 0.9f);
    parts.Smoke = &smoke.AddComponent<zk::ParticleSystem>(s);
    parts.Body = &hull;
    parts.Propeller = &propeller;
    return parts;
}

// Call it after the effect is built, since it changes the systems it finds at that moment. That
// includes a plane's smoke, which starts and loses its own interval.
void LoopEffects(zk::GameObject& root, float interval)
{
    std::vector<zk::ParticleSystem*> systems;
    root.GetComponentsInChildren(systems, true);
    for (zk::ParticleSystem* p : systems) {
        // MaxParticles is left alone, and AddParticles sized it for one burst if the effect did
        // not loop. An interval shorter than the particle life makes bursts share that room.
        p->Settings.Loop = true;
        p->Settings.LoopInterval = interval;
        p->Play(false);
    }
}

} // namespace zarvok::models
