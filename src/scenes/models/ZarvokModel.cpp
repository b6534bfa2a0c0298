/*
 * Assembles one zarvok under a root object: a jointed Model whose parts hang at the rig's pivots
 * and, beside it, the crown holder, shield, level-up burst and name-plate anchor. The id selects a
 * look, the look gives frame and size, and the rig derived from it gives pivots and extent. Object
 * names and nesting matter, because ZarvokController addresses the parts by paths such as
 * Model/Body/Head.
 */
#include "scenes/models/ZarvokModel.h"

#include "platform/core/Log.h"
#include "platform/render/Primitives.h"
#include "scenes/models/EffectModels.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/ModelMotion.h"
#include "scenes/models/ZarvokMeshes.h"
#include "scenes/models/ZarvokPoses.h"

#include <algorithm>

namespace zarvok::models {

namespace {

MeshPtr CrownMesh()
{
    return CachedMesh("zarvok/crown", [] {
        zk::ModelBuilder b;
        const Vec4 gold = Rgb(0xffc928), deep = Rgb(0xd89b00);
        b.Add(UnitOctagon(), {0, 0.2f, 0}, zk::IdentityQuat(), {1.3f, 0.4f, 1.3f}, gold);
        // Eight points stand on a circle of radius 0.55, starting at +z: k = 2 gives a = 90
        // degrees and p = (0.55, 0.35, 0). Each ball is centred 0.05 above the end of its spike.
        for (int k = 0; k < 8; ++k) {
            float a = 6.2831853f * float(k) / 8.0f;
            Vec3 p(std::sin(a) * 0.55f, 0.35f, std::cos(a) * 0.55f);
            AddSpike(b, p, p + Vec3(0, 0.55f, 0), 0.14f, deep);
            AddBall(b, p + Vec3(0, 0.6f, 0), Vec3(0.14f), Rgb(0xffffff));
        }
        // The half step puts the jewels at 45, 135, 225 and 315 degrees, in line with every other
        // spike but further out, alternating blue and red.
        for (int k = 0; k < 4; ++k) {
            float a = 6.2831853f * (float(k) + 0.5f) / 4.0f;
            AddBall(b, {std::sin(a) * 0.65f, 0.2f, std::cos(a) * 0.65f}, Vec3(0.2f), Rgb(k % 2 ? 0xe53935 : 0x1e88e5));
        }
        return b.Build();
    });
}

MeshPtr ShieldRingMesh()
{
    return CachedMesh("zarvok/shield-ring", [] { return DoubleSidedRing(0.86f, 1.0f, 40); });
}

} // namespace

ZarvokParts BuildZarvok(zk::GameObject& root, int id)
{
    // The id is replaced before any lookup, so that look, rig and meshes all belong to the same
    // zarvok.
    if (id < 0 || id >= ZarvokCount) {
        zk::Log::Warning("BuildZarvok: no zarvok " + std::to_string(id) + "; building zarvok 0");
        id = 0;
    }
    const ZarvokLook& look = GetZarvokLook(id);
    const ZarvokRig rig = GetZarvokRig(look);
    const bool quad = look.Frame == ZarvokFrame::Quadruped;
    ZarvokParts parts;

    zk::GameObject& model = AddEmpty(root, "Model");
    model.transform().SetLocalScale(Vec3(look.Size));
    zk::GameObject& body = AddPart(model, "Body", ZarvokPartMesh(id, ZarvokPart::Body), {0, rig.HipHeight, 0});
    zk::GameObject& head = AddPart(body, "Head", ZarvokPartMesh(id, ZarvokPart::Head), rig.Head);
    zk::GameObject& jaw = AddPart(head, "Jaw", ZarvokPartMesh(id, ZarvokPart::Jaw), rig.Jaw);
    zk::GameObject& mouth = AddEmpty(head, "Mouth", rig.Mouth);
    zk::GameObject& tail = AddPart(body, "Tail", ZarvokPartMesh(id, ZarvokPart::Tail), rig.Tail);
    AddPart(model, "LegL", ZarvokPartMesh(id, ZarvokPart::Leg), rig.LegL);
    AddPart(model, "LegR", ZarvokPartMesh(id, ZarvokPart::Leg), rig.LegR);
    // A quadruped's front legs stay off the body so that its bob and lean do not carry them along.
    // ZarvokController picks the same parent in its part paths, so both must change together.
    zk::GameObject& armParent = quad ? model : body;
    AddPart(armParent, "ArmL", ZarvokPartMesh(id, ZarvokPart::Arm), rig.ArmL);
    AddPart(armParent, "ArmR", ZarvokPartMesh(id, ZarvokPart::Arm), rig.ArmR);

    // Size scales only Model, while everything below hangs from the root, so the extent is scaled
    // by hand. A rig height of 3 at size 2 gives 6, which puts the crown holder at 6.6 and the
    // name plate at 7.4.
    const Vec3 extent = rig.Extent * look.Size;
    zk::GameObject& component = AddEmpty(root, "Component", {0, extent.y + 0.6f, 0});
    zk::GameObject& crown = AddPart(component, "Crown", CrownMesh());
    crown.SetActive(false);

    // The shield: three rings turning round the body, drawn without light so they glow.
    float radius = 0.5f * std::max(extent.z, extent.y) + 0.4f;
    zk::GameObject& shield = AddEmpty(root, "Immortal", {0, extent.y * 0.5f, 0});
    // The ring mesh is built with radius 1, so this scale is the shield's radius. Length 5 and
    // height 3 give 0.5 * 5 + 0.4 = 2.9; width plays no part.
    shield.transform().SetLocalScale(Vec3(radius));
    const Vec4 shieldColor[] = {Rgb(0x7df9ff), Rgb(0x40c4ff), Rgb(0xb388ff)};
    const Vec3 tilt[] = {{0, 0, 0}, {60, 0, 0}, {60, 90, 0}};
    for (int i = 0; i < 3; ++i) {
        zk::GameObject& ring = AddPart(shield, "Ring" + std::to_string(i), ShieldRingMesh(), Vec3(0), true, false);
        ring.transform().SetLocalEulerAngles(tilt[i]);
        ring.GetComponent<zk::MeshRenderer>()->SetColor(shieldColor[i]);
    }
    // Spinning the parent carries the three tilted rings round together, one turn in about 2.6
    // seconds.
    shield.AddComponent<Spinner>().DegreesPerSecond = {0, 140, 0};
    shield.SetActive(false);

    zk::GameObject& levelUp = AddEmpty(root, "LevelUp", {0, 0.2f, 0});
    parts.LevelUpParticle = &levelUp.AddComponent<zk::ParticleSystem>(LevelUpSettings(extent.z * 0.5f));

    zk::GameObject& plate = AddEmpty(root, "NamePlate", {0, extent.y + 1.4f, 0});

    parts.Model = &model;
    parts.Body = &body;
    parts.Head = &head;
    parts.Jaw = &jaw;
    parts.Tail = &tail;
    parts.Mouth = &mouth;
    parts.Component = &component;
    parts.Crown = &crown;
    parts.Immortal = &shield;
    parts.NamePlate = &plate;
    parts.Extent = extent;
    // Last, so that it binds to the parts above even outside a construction scope.
    parts.Animator = &root.AddComponent<zk::Animator>(ZarvokController(look.Frame));
    return parts;
}

} // namespace zarvok::models
