#include "scenes/game/GameTemplates.h"

#include "arena/DinoRivalLevelUp.h"
#include "arena/DinoRivalMovement.h"
#include "arena/DinoRivalWayPoint.h"
#include "city/Breaker.h"
#include "city/EnemyController.h"
#include "common/PoolConstants.h"
#include "common/effects/Explosion.h"
#include "common/effects/HudText.h"
#include "level/Tags.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuild.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/WorldUiLink.h"
#include "zarvok/DinoAnimator.h"
#include "zarvok/DinoAttack.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoFootStep.h"
#include "zarvok/DinoInfoHead.h"
#include "zarvok/DinoPlayerMovement.h"
#include "zarvok/DinoProfile.h"

#include <map>
#include <string>

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;

constexpr int RosterSize = 16;

const zk::MeshPtr& Mesh(const char* kind)
{
    static std::map<std::string, zk::MeshPtr, std::less<>> cache;
    auto it = cache.find(kind);
    if (it != cache.end())
        return it->second;
    zk::MeshPtr m;
    std::string_view k = kind;
    if (k == "box")
        m = zk::Primitives::Box(Vec3(1.0f));
    else if (k == "sphere")
        m = zk::Primitives::Sphere(0.5f, 16, 12);
    else if (k == "capsule")
        m = zk::Primitives::Capsule(0.5f, 2.0f, 12, 6);
    else
        m = zk::Primitives::Cone(0.5f, 1.0f, 12);
    return cache.emplace(kind, std::move(m)).first->second;
}

zk::GameObject& Child(zk::GameObject& parent, const char* name, Vec3 position = Vec3(0.0f))
{
    zk::GameObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(position);
    return o;
}

void Shape(zk::GameObject& parent, const char* name, const char* mesh, Vec3 pos, Vec3 scale, Vec4 colour,
           bool unlit = false)
{
    zk::GameObject& o = Child(parent, name, pos);
    o.transform().SetLocalScale(scale);
    o.AddComponent<zk::MeshRenderer>(Mesh(mesh), zk::Material{colour, 0, unlit});
}

// Each roster id its own colours and build.
Vec4 DinoColour(int id)
{
    static const Vec4 colours[RosterSize] = {
        {0.35f, 0.65f, 0.30f, 1}, {0.75f, 0.45f, 0.20f, 1}, {0.30f, 0.45f, 0.75f, 1}, {0.70f, 0.25f, 0.25f, 1},
        {0.55f, 0.35f, 0.70f, 1}, {0.80f, 0.75f, 0.30f, 1}, {0.25f, 0.60f, 0.60f, 1}, {0.45f, 0.45f, 0.45f, 1},
        {0.85f, 0.50f, 0.60f, 1}, {0.20f, 0.35f, 0.20f, 1}, {0.90f, 0.60f, 0.15f, 1}, {0.35f, 0.25f, 0.20f, 1},
        {0.60f, 0.80f, 0.90f, 1}, {0.15f, 0.15f, 0.30f, 1}, {0.95f, 0.90f, 0.85f, 1}, {0.50f, 0.10f, 0.50f, 1},
    };
    return colours[id % RosterSize];
}

void DinoModel(zk::GameObject& root, int id)
{
    Vec4 c = DinoColour(id);
    Vec4 belly(c.x * 0.6f + 0.4f, c.y * 0.6f + 0.4f, c.z * 0.6f + 0.35f, 1);
    zk::GameObject& model = Child(root, "Model");
    Shape(model, "Body", "sphere", Vec3(0, 1.3f, 0), Vec3(1.6f, 1.4f, 2.4f), c);
    Shape(model, "Belly", "sphere", Vec3(0, 1.1f, 0.2f), Vec3(1.2f, 1.0f, 1.8f), belly);
    Shape(model, "Head", "sphere", Vec3(0, 2.2f, 1.3f), Vec3(1.0f, 0.9f, 1.3f), c);
    Shape(model, "Tail", "cone", Vec3(0, 1.2f, -1.8f), Vec3(0.7f, 1.8f, 0.7f), c);
    model.transform().Find("Tail")->SetLocalEulerAngles(Vec3(-90.0f, 0, 0));
    Shape(model, "LegL", "capsule", Vec3(-0.6f, 0.5f, 0), Vec3(0.5f, 0.5f, 0.5f), c);
    Shape(model, "LegR", "capsule", Vec3(0.6f, 0.5f, 0), Vec3(0.5f, 0.5f, 0.5f), c);
    // Spikes along the back: their number tells the ids apart from above.
    const int spikes = 2 + id % 5;
    for (int s = 0; s < spikes; ++s)
        Shape(model, "Spike", "cone", Vec3(0, 2.0f, 0.8f - 0.45f * static_cast<float>(s)), Vec3(0.25f, 0.5f, 0.25f),
              Vec4(belly.x * 0.7f, belly.y * 0.7f, belly.z * 0.7f, 1));
    if (id % 2 == 1)
        Shape(model, "Horn", "cone", Vec3(0, 2.7f, 1.6f), Vec3(0.2f, 0.5f, 0.2f), Vec4(0.95f, 0.95f, 0.85f, 1));
    zk::GameObject& component = Child(root, "Component");
    zk::GameObject& crown = Child(component, "Crown", Vec3(0, 2.9f, 1.2f));
    Shape(crown, "Gold", "cone", Vec3(0), Vec3(0.8f, 0.5f, 0.8f), Vec4(1.0f, 0.85f, 0.1f, 1));
    crown.SetActive(false);
}

// The name plate: a label pair and a growth bar over the zarvok.
DinoInfoHead& AddNamePlate(zk::GameObject& root)
{
    zk::GameObject& head = Child(root, "InfoHead", Vec3(0, 4.0f, 0));
    auto& info = head.AddComponent<DinoInfoHead>();
    zk::GameObject* plate = WorldUiLink::Create(head, "NamePlate", Vec3(0.0f));
    if (!plate)
        return info;
    plate->AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(260, 90), Vec2(0));
    info.TxtName = &ui::Text(*plate, "TxtName", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(260, 36), Vec2(0), "", 26);
    info.TxtLevel = &ui::Text(*plate, "TxtLevel", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(260, 30), Vec2(0, 34), "LV.1",
                              24, Vec4(1, 0.9f, 0.3f, 1));
    zk::GameObject& frame = ui::Panel(*plate, "BarFrame", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(160, 16), Vec2(0, 68),
                                      Vec4(0, 0, 0, 0.6f))
                                .gameObject();
    zk::GameObject& holder = ui::Rect(frame, "BarHolder", Vec2(0.5f), Vec2(0.5f), Vec2(156, 12), Vec2(0));
    zk::Image& bar = ui::Panel(holder, "Bar", Vec2(0.5f), Vec2(0.5f), Vec2(156, 12), Vec2(0), Vec4(0.3f, 0.9f, 0.3f, 1));
    bar.Fill = zk::FillMethod::Horizontal;
    info.Bar = &bar;
    return info;
}

void ZarvokCommon(zk::GameObject& root, int id, bool player)
{
    root.SetTag(std::string(player ? Tags::Player : Tags::Rival));
    root.SetLayer(GameLayers::Zarvok);
    DinoModel(root, id);
    // What meets buildings, vehicles and items.
    auto& trigger = root.AddComponent<zk::BoxCollider>(Vec3(2.2f, 2.5f, 3.4f));
    trigger.SetCenter(Vec3(0, 1.25f, 0.3f));
    trigger.SetTrigger(true);
    auto& profile = root.AddComponent<DinoProfile>();
    root.AddComponent<DinoAnimator>();
    zk::GameObject& mouth = Child(root, "Mouth", Vec3(0, 1.6f, 1.9f));
    zk::GameObject& immortal = Child(root, "Immortal", Vec3(0, 1.3f, 0));
    Shape(immortal, "Shield", "sphere", Vec3(0), Vec3(4.2f), Vec4(0.4f, 0.8f, 1.0f, 0.35f), true);
    immortal.SetActive(false);
    zk::ParticleSettings burst;
    burst.Burst = 40;
    burst.ColorStart = Vec4(0.4f, 1.0f, 0.4f, 1);
    burst.ColorEnd = Vec4(1.0f, 1.0f, 0.3f, 0);
    auto& particle = Child(root, "LevelUpParticle", Vec3(0, 0.5f, 0)).AddComponent<zk::ParticleSystem>(burst);

    auto& controller = root.AddComponent<DinoController>();
    controller.Id = id;
    controller.DinoProfile = &profile;
    controller.LevelUpParticle = &particle;
    controller.Immortal = &immortal;
    controller.InfoHead = &AddNamePlate(root);

    auto& attack = root.AddComponent<DinoAttack>();
    attack.PointBite = &mouth;
    attack.ScaleRatio = 1.6f;
    attack.Mask = GameLayers::BiteMask;
    auto& steps = root.AddComponent<DinoFootStep>();
    steps.Time = 0.45f;
    steps.TimeScreams = {8, 16};
}

void BuildPlayer(zk::GameObject& root, int id)
{
    auto& body = root.AddComponent<zk::CharacterBody>(0.9f, 2.6f);
    body.SetCenter(Vec3(0, 1.3f, 0));
    auto& movement = root.AddComponent<DinoPlayerMovement>();
    movement.Controller = &body;
    movement.SpeedMovement = 8.0f;
    ZarvokCommon(root, id, true);
}

void BuildRival(zk::GameObject& root, int id)
{
    auto& agent = root.AddComponent<zk::NavAgent>();
    agent.SetRadius(1.0f);
    auto& solid = root.AddComponent<zk::SphereCollider>(1.1f);
    solid.SetCenter(Vec3(0, 1.2f, 0));
    auto& movement = root.AddComponent<DinoRivalMovement>();
    movement.SpeedMovement = 7.0f;
    movement.DistanceForFlee = 12.0f;
    movement.MultiplierFlee = 2.0f;
    auto& grow = root.AddComponent<DinoRivalLevelUp>();
    grow.TimeEats = {3.0f, 7.0f};
    grow.Meats = {1, 3};
    root.AddComponent<DinoRivalWayPoint>();
    ZarvokCommon(root, id, false);
}

void BuildCitizen(zk::GameObject& root, const CitizenKind& kind, int index)
{
    root.SetTag(std::string(Tags::Enemy));
    root.SetLayer(GameLayers::Citizen);
    auto& agent = root.AddComponent<zk::NavAgent>();
    agent.SetRadius(0.35f);
    auto& collider = root.AddComponent<zk::SphereCollider>(0.45f);
    collider.SetCenter(Vec3(0, 0.6f, 0));
    collider.SetTrigger(true);
    auto& person = root.AddComponent<EnemyController>();
    person.Id = kind.Id;
    person.AnimatorType = static_cast<GameEnum::EnemyAnimatorType>(static_cast<int>(kind.AnimatorType));
    person.Count = kind.Count;
    person.Speed = kind.Speed;
    person.RadiusMovement = kind.RadiusMovement;
    person.DistanceForFlee = kind.DistanceForFlee;
    person.MultiplierFlee = kind.MultiplierFlee;
    static const Vec4 shirts[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                  {0.4f, 0.8f, 0.4f, 1}, {0.8f, 0.4f, 0.8f, 1}, {0.95f, 0.6f, 0.3f, 1}};
    zk::GameObject& model = Child(root, "Model");
    Shape(model, "Body", "capsule", Vec3(0, 0.55f, 0), Vec3(0.35f, 0.3f, 0.35f), shirts[index % 6]);
    Shape(model, "Head", "sphere", Vec3(0, 1.15f, 0), Vec3(0.3f), Vec4(0.95f, 0.8f, 0.65f, 1));
}

void BuildEffect(zk::GameObject& root, float seconds, const zk::ParticleSettings& look)
{
    zk::ParticleSettings s = look;
    s.PlayOnEnable = true;
    root.AddComponent<zk::ParticleSystem>(s);
    root.AddComponent<Explosion>().TimeDestroy = seconds;
}

zk::ParticleSettings Burst(int count, Vec4 from, Vec4 to, float speed, float size)
{
    zk::ParticleSettings s;
    s.Burst = count;
    s.ColorStart = from;
    s.ColorEnd = to;
    s.SpeedMin = speed * 0.5f;
    s.SpeedMax = speed;
    s.SizeStart = size;
    return s;
}

void BuildBreaker(zk::GameObject& root)
{
    auto& breaker = root.AddComponent<Breaker>();
    breaker.Power = 180.0f;
    for (int i = 0; i < 5; ++i) {
        zk::GameObject& piece = Child(root, "Piece");
        piece.SetLayer(GameLayers::Debris);
        piece.AddComponent<zk::BoxCollider>(Vec3(0.4f));
        auto& body = piece.AddComponent<zk::RigidBody>();
        body.SetType(zk::BodyType::Kinematic);
        Shape(piece, "Model", "box", Vec3(0), Vec3(0.4f), Vec4(0.6f, 0.55f, 0.5f, 1));
        breaker.BreakList.push_back(&body);
    }
    root.AddComponent<Explosion>().TimeDestroy = 1.6f;
}

void BuildHudText(zk::GameObject& root)
{
    auto& text = root.AddComponent<HudText>();
    zk::GameObject* ui = WorldUiLink::Create(root, "HudTextLabel", Vec3(0.0f));
    if (!ui)
        return;
    ui->AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(400, 60), Vec2(0));
    text.TxtValue = &ui::Text(*ui, "TxtValue", Vec2(0.5f), Vec2(0.5f), Vec2(400, 60), Vec2(0), "", 34);
}

} // namespace

const zk::Template* CitizenTemplate(std::string_view kind)
{
    return zk::Resources::FindTemplate("Citizens/Citizen_" + std::string(kind));
}

const GameTemplates& RegisterGameTemplates(const LevelKinds& kinds)
{
    static GameTemplates t;
    static bool done = false;
    if (done && zk::Resources::FindTemplate("Dinos/Dino_0"))
        return t;
    t = {};
    for (int id = 0; id < RosterSize; ++id) {
        t.Dinos.push_back(&zk::Resources::RegisterTemplate("Dinos/Dino_" + std::to_string(id),
                                                           [id](zk::GameObject& r) { BuildPlayer(r, id); }));
        t.Rivals.push_back(&zk::Resources::RegisterTemplate("Rivals/Rival_" + std::to_string(id),
                                                            [id](zk::GameObject& r) { BuildRival(r, id); }));
    }
    int index = 0;
    for (const auto& [name, kind] : kinds.Citizens) {
        CitizenKind k = kind;
        int i = index++;
        zk::Resources::RegisterTemplate("Citizens/Citizen_" + name,
                                        [k, i](zk::GameObject& r) { BuildCitizen(r, k, i); });
    }

    auto pooled = [&](std::string_view name, int ahead, zk::Template::Builder b) {
        t.Pooled.emplace_back(&zk::Resources::RegisterTemplate(std::string(name), std::move(b)), ahead);
    };
    const Vec4 fire(1.0f, 0.7f, 0.2f, 1), smoke(0.3f, 0.3f, 0.3f, 0), blood(0.75f, 0.05f, 0.05f, 1),
        dust(0.85f, 0.8f, 0.7f, 1);
    pooled(PoolConstants::Breaker, 4, BuildBreaker);
    pooled(PoolConstants::BuildingExplosion, 2, [=](zk::GameObject& r) { BuildEffect(r, 2.0f, Burst(60, fire, smoke, 9, 1.0f)); });
    pooled(PoolConstants::VehicleExplosion, 2, [=](zk::GameObject& r) { BuildEffect(r, 2.0f, Burst(40, fire, smoke, 7, 0.8f)); });
    pooled(PoolConstants::EnemyBite, 6, [=](zk::GameObject& r) { BuildEffect(r, 1.0f, Burst(16, blood, blood * 0.5f, 4, 0.3f)); });
    pooled(PoolConstants::EnemyBiteNoBlood, 6, [=](zk::GameObject& r) { BuildEffect(r, 1.0f, Burst(16, dust, dust * 0.5f, 4, 0.3f)); });
    pooled(PoolConstants::EnemyBiteBig, 1, [=](zk::GameObject& r) { BuildEffect(r, 1.5f, Burst(50, blood, blood * 0.5f, 7, 0.6f)); });
    pooled(PoolConstants::EnemyBiteNoBloodBig, 1, [=](zk::GameObject& r) { BuildEffect(r, 1.5f, Burst(50, dust, dust * 0.5f, 7, 0.6f)); });
    pooled(PoolConstants::LevelUp, 1, [=](zk::GameObject& r) { BuildEffect(r, 1.5f, Burst(60, Vec4(0.4f, 1, 0.4f, 1), Vec4(1, 1, 0.3f, 0), 8, 0.6f)); });
    pooled(PoolConstants::HudText, 8, BuildHudText);
    pooled(PoolConstants::AtomExplosion, 1, [=](zk::GameObject& r) { BuildEffect(r, 3.0f, Burst(120, fire, smoke, 16, 2.0f)); });
    pooled(PoolConstants::HoleExplosion, 1, [](zk::GameObject& r) {
        Shape(r, "Crater", "sphere", Vec3(0, -0.4f, 0), Vec3(8.0f, 1.0f, 8.0f), Vec4(0.2f, 0.18f, 0.15f, 1));
        r.AddComponent<Explosion>().TimeDestroy = 6.0f;
    });
    pooled(PoolConstants::AtomBomb, 1, [](zk::GameObject& r) {
        Shape(r, "Bomb", "capsule", Vec3(0), Vec3(0.8f, 0.6f, 0.8f), Vec4(0.25f, 0.3f, 0.2f, 1));
        Shape(r, "Fin", "cone", Vec3(0, 1.2f, 0), Vec3(0.9f, 0.6f, 0.9f), Vec4(0.8f, 0.1f, 0.1f, 1));
    });
    pooled(PoolConstants::AtomBombWarning, 1, [](zk::GameObject& r) {
        Shape(r, "Circle", "sphere", Vec3(0, 0.05f, 0), Vec3(10.0f, 0.05f, 10.0f), Vec4(1.0f, 0.1f, 0.1f, 0.45f), true);
    });
    t.SoundPlayer = &zk::Resources::RegisterTemplate("sound_pool", [](zk::GameObject& r) { r.AddComponent<zk::AudioPlayer>(); });
    zk::Resources::RegisterTemplate("wp_text", [](zk::GameObject& r) {
        r.AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(120, 40), Vec2(0));
        r.AddComponent<zk::Label>().SetFontSize(26);
    });
    done = true;
    return t;
}

} // namespace zarvok
