/*
 * Describes how the objects spawned during a level are put together, and registers each
 * description under a path name. A description is a builder that receives an empty root and adds
 * the model, colliders, tuned numbers and logic components, so nothing is built until a template
 * is used. Player and rival builders add their own way of moving and then share one routine for
 * everything else. Registration fills a static set of tables with the zarvok, pool and sound
 * templates, while citizens and items are found by path. The paths used in registration and lookup
 * therefore have to agree.
 */
#include "scenes/game/GameTemplates.h"

#include "city/Breaker.h"
#include "city/EnemyAnimation.h"
#include "city/EnemyController.h"
#include "city/Item_AtomBomb.h"
#include "city/Item_AtomBomb_Warning.h"
#include "city/Item_Bonus.h"
#include "city/Item_Support.h"
#include "city/PlaneController.h"
#include "common/effects/Explosion.h"
#include "common/effects/HudText.h"
#include "common/PoolConstants.h"
#include "platform/anim/Animator.h"
#include "platform/anim/BakedAnimation.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "rival/DinoRivalLevelUp.h"
#include "rival/DinoRivalMovement.h"
#include "rival/DinoRivalWayPoint.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/WorldUiLink.h"
#include "scenes/models/CitizenModels.h"
#include "scenes/models/EffectModels.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/ZarvokModel.h"
#include "scenes/models/ZarvokLooks.h"
#include "scenes/models/ZarvokMeshes.h"
#include "scenes/UiBuild.h"
#include "vocab/GameEnumNames.h"
#include "vocab/Tags.h"
#include "zarvok/DinoAnimator.h"
#include "zarvok/DinoAttack.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoFootStep.h"
#include "zarvok/DinoInfoHead.h"
#include "zarvok/DinoPlayerMovement.h"
#include "zarvok/DinoProfile.h"
#include "scenes/UiLook.h"
#include "zarvok/DinoSquash.h"

#include <string>
#include "platform/text/Strings.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;

// Roster ids run from 0 to 15. Each id gets a player and a rival template, and the model code is
// asked for a look with the same id, so raising this number needs a look for every new id.
constexpr int RosterSize = 16;

// Plays the citizen logic's clip numbers and state names on the model's players.
class BakedClipPlayer final : public EnemyBakedAnimation {
public:
    // Fetched and tested on every call, so a citizen whose model has no baked player ignores
    // PlayClip instead of failing.
    zk::Ref<zk::BakedAnimation> Clips;
    void PlayClip(int index) override
    {
        if (zk::BakedAnimation* c = Clips.Get())
            c->Play(index);
    }
};

// The counterpart for rigged models: it passes on state names where the baked one passes clip
// numbers. EnemyController can thus deal with either through its base class.
class RiggedStatePlayer final : public EnemyRiggedAnimation {
public:
    zk::Ref<zk::Animator> Animator;
    void PlayState(std::string_view state) override
    {
        if (zk::Animator* a = Animator.Get())
            a->Play(state);
    }
};

// The name plate: a label pair and a growth bar over the zarvok.
DinoInfoHead& AddNamePlate(zk::GameObject& root, zk::GameObject* anchor)
{
    // With an anchor from the model the plate sits exactly on it. Without one it hangs 4 units
    // above the root, whatever the size of the zarvok.
    zk::GameObject& head = models::AddEmpty(anchor ? *anchor : root, "InfoHead", anchor ? Vec3(0.0f) : Vec3(0, 4.0f, 0));
    auto& info = head.AddComponent<DinoInfoHead>();
    zk::GameObject* plate = WorldUiLink::Create(head, "NamePlate", Vec3(0.0f));
    // No plate may be created. The head component is still returned, so the controller gets a
    // valid InfoHead, but its labels and bar are not set.
    if (!plate)
        return info;
    plate->AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(260, 90), Vec2(0));
    info.TxtName = &ui::Text(*plate, "TxtName", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(260, 36), Vec2(0), "", 26);
    info.TxtLevel = &ui::Text(*plate, "TxtLevel", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(260, 30), Vec2(0, 34), "", 24,
                              Vec4(1, 0.9f, 0.3f, 1));
    // Set by key with 1 as argument, so the plate shows the starting level in the current language
    // before the first level-up.
    info.TxtLevel->SetTextKey("plate.level", zk::TextArgs(1));
    zk::GameObject& frame = ui::Panel(*plate, "BarFrame", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(160, 16), Vec2(0, 68),
                                      Vec4(0, 0, 0, 0.6f))
                                .gameObject();
    zk::GameObject& holder = ui::Rect(frame, "BarHolder", Vec2(0.5f), Vec2(0.5f), Vec2(156, 12), Vec2(0));
    zk::Image& bar = ui::Panel(holder, "Bar", Vec2(0.5f), Vec2(0.5f), Vec2(156, 12), Vec2(0), Vec4(0.3f, 0.9f, 0.3f, 1));
    ui::Style(*frame.GetComponent<zk::Image>(), ui::Look::Bar, Vec2(160, 16));
    ui::Style(bar, ui::Look::Bar, Vec2(156, 12));
    // Growth is shown by the filled share of the image, so the bar keeps its full 156 by 12 size.
    // That leaves a border of 2 inside the 160 by 16 frame.
    bar.Fill = zk::FillMethod::Horizontal;
    info.Bar = &bar;
    return info;
}

// The bite reaches ScaleRatio round its point, and both grow with the zarvok. A
// tall zarvok's mouth (a long neck, long legs) stands so high that the reach
// ends above the heads of the people on the street: its bite point stays below
// the mouth, at the height a zarvok of ordinary build bites from.
constexpr float HighestBite = 2.95f;

// Returns the model's own mouth, or a lower point on the head for a tall zarvok. The drop is
// divided by Size because the head's children are measured before the model's scale. With Size 2
// and a mouth at 3.95, the mouth is 1.0 too high; the point goes 0.5 lower in head units, which
// the scale turns back into 1.0.
zk::Ref<zk::GameObject> BitePoint(int id, const models::ZarvokParts& parts)
{
    const models::ZarvokLook& look = models::GetZarvokLook(id);
    const models::ZarvokRig rig = models::GetZarvokRig(look);
    // The mouth's height above the feet at rest, at growth level 1.
    const float mouth = look.Size * (rig.HipHeight + rig.Head.y + rig.Mouth.y);
    zk::GameObject* head = parts.Head.Get();
    // Without a head there is nothing to hang a lower point on, so even a tall zarvok then bites
    // from its mouth.
    if (mouth <= HighestBite || !head)
        return parts.Mouth;
    // On the head, so that it follows the lunge of the bite as the mouth does.
    return &models::AddEmpty(*head, "Bite", rig.Mouth - Vec3(0.0f, (mouth - HighestBite) / look.Size, 0.0f));
}

// Adds what players and rivals have in common. The model has to be built before the rest, because
// its parts supply the trigger's height, the animator, the particles, the plate's anchor and the
// bite point.
void ZarvokCommon(zk::GameObject& root, int id, bool player)
{
    root.SetTag(std::string(player ? Tags::Player : Tags::Rival));
    root.SetLayer(GameLayers::Zarvok);
    models::ZarvokParts parts = models::BuildZarvok(root, id);
    // What meets buildings, vehicles and items: a little wider than the body, so
    // that the push-back after a ram leaves it and the next ram meets anew.
    const Vec3 extent = parts.Extent;
    // Half of 2.4 is 1.2, which reaches 0.3 beyond the player's body of radius 0.9 and 0.1 beyond
    // the rival's sphere of radius 1.1. Widening either body past 1.2 would let it stop at a wall
    // before the trigger meets it.
    auto& trigger = root.AddComponent<zk::BoxCollider>(Vec3(2.4f, extent.y, 2.4f));
    // Raised by half its height, so the box starts at the feet. An extent of 3 gives a centre at
    // 1.5 and a box from 0 to 3.
    trigger.SetCenter(Vec3(0, extent.y * 0.5f, 0));
    trigger.SetTrigger(true);
    auto& profile = root.AddComponent<DinoProfile>();
    auto& anim = root.AddComponent<DinoAnimator>();
    // A model without an animator leaves DinoAnimator unbound; the zarvok is otherwise complete.
    if (zk::Animator* model = parts.Animator.Get()) {
        zk::Ref<zk::Animator> target(model);
        // The callbacks are told apart by position: set a flag, fire a trigger, play a state. Each
        // holds its own copy of the reference and tests it when called, so a call after the model
        // has gone does nothing.
        anim.Bind({[target](std::string_view name, bool v) { if (auto* a = target.Get()) a->SetBool(name, v); },
                   [target](std::string_view name) { if (auto* a = target.Get()) a->SetTrigger(name); },
                   [target](std::string_view name) { if (auto* a = target.Get()) a->Play(name); }});
    }

    auto& controller = root.AddComponent<DinoController>();
    controller.Id = id;
    controller.DinoProfile = &profile;
    controller.LevelUpParticle = parts.LevelUpParticle;
    controller.Immortal = parts.Immortal;
    controller.InfoHead = &AddNamePlate(root, parts.NamePlate.Get());

    auto& attack = root.AddComponent<DinoAttack>();
    attack.PointBite = BitePoint(id, parts);
    // Goes together with HighestBite. From a point at 2.95, a reach of 2.2 comes down to 0.75
    // above the feet, low enough for people on the street. A smaller value here would call for a
    // lower limit there.
    attack.ScaleRatio = 2.2f;
    // Buildings and vehicles are missing from this mask because they are met by the trigger box
    // above, not by the bite.
    attack.Mask = GameLayers::BiteMask;
    auto& steps = root.AddComponent<DinoFootStep>();
    steps.Time = 0.45f;
    steps.TimeScreams = {8, 16};
    root.AddComponent<DinoSquash>();
}

void BuildPlayer(zk::GameObject& root, int id)
{
    // The centre at 1.3 is half the height of 2.6, so the body stands on the root's origin. The
    // movement component below steers through this body and needs its address.
    auto& body = root.AddComponent<zk::CharacterBody>(0.9f, 2.6f);
    body.SetCenter(Vec3(0, 1.3f, 0));
    auto& movement = root.AddComponent<DinoPlayerMovement>();
    movement.Controller = &body;
    movement.SpeedMovement = 8.0f;
    ZarvokCommon(root, id, true);
}

void BuildRival(zk::GameObject& root, int id)
{
    // A rival finds its way with a navigation agent, where the player has a character body. The
    // sphere added below gives it a solid shape: radius 1.1 around a centre at 1.2 leaves it 0.1
    // clear of the ground.
    auto& agent = root.AddComponent<zk::NavAgent>();
    agent.SetRadius(1.0f);
    auto& solid = root.AddComponent<zk::SphereCollider>(1.1f);
    solid.SetCenter(Vec3(0, 1.2f, 0));
    auto& movement = root.AddComponent<DinoRivalMovement>();
    movement.SpeedMovement = 7.0f;
    movement.DistanceForFlee = 12.0f;
    movement.MultiplierFlee = 2.0f;
    auto& grow = root.AddComponent<DinoRivalLevelUp>();
    grow.TimeEats = {5.0f, 10.0f};
    grow.Meats = {1, 3};
    // The screen-edge marker of the arena's marker layer follows this indicator.
    root.AddComponent<DinoRivalWayPoint>().WayPoint = &root.AddComponent<WayPointIndicator>();
    ZarvokCommon(root, id, false);
}

// The kind supplies the behaviour numbers, while the index decides the looks alone. Two kinds with
// equal numbers can therefore still look different.
void BuildCitizen(zk::GameObject& root, const CitizenKind& kind, int index)
{
    root.SetTag(std::string(Tags::Enemy));
    root.SetLayer(GameLayers::Citizen);
    auto& agent = root.AddComponent<zk::NavAgent>();
    agent.SetRadius(0.35f);
    auto& collider = root.AddComponent<zk::SphereCollider>(0.45f);
    collider.SetCenter(Vec3(0, 0.6f, 0));
    // As a trigger the sphere can be found by the bite and the blast without blocking anyone's
    // way.
    collider.SetTrigger(true);
    auto& person = root.AddComponent<EnemyController>();
    person.Id = kind.Id;
    // Carried over by number, so the enumerators of the level data and of the game have to keep
    // equal values.
    person.AnimatorType = static_cast<GameEnum::EnemyAnimatorType>(static_cast<int>(kind.AnimatorType));
    person.Count = kind.Count;
    person.Speed = kind.Speed;
    person.RadiusMovement = kind.RadiusMovement;
    person.DistanceForFlee = kind.DistanceForFlee;
    person.MultiplierFlee = kind.MultiplierFlee;
    const bool rigged = person.AnimatorType == GameEnum::EnemyAnimatorType::Rigged;
    // The remainder picks the figure and the division picks its variant. Indices 0 to 5 give
    // variant 0 and 6 to 11 give variant 1, so index 13 comes out as variant 2.
    models::CitizenParts parts =
        models::BuildCitizen(root, static_cast<models::CitizenKind>(index % models::CitizenKindCount), index / 6,
                             rigged ? models::CitizenRig::Rigged : models::CitizenRig::Baked);
    // The player has to fit the rig chosen above. Any type other than these two gets the baked
    // model with no player attached.
    if (person.AnimatorType == GameEnum::EnemyAnimatorType::Baked)
        root.AddComponent<BakedClipPlayer>().Clips = parts.Baked;
    else if (rigged)
        root.AddComponent<RiggedStatePlayer>().Animator = parts.Animator;
}

// A pooled effect that goes back to its pool on its own.
template <class Build>
zk::Template::Builder Effect(float seconds, Build build)
{
    // Seconds and build are captured by value, since the builder is run long after Effect has
    // returned. The timer is added after the visuals, which lets one wrapper serve explosions,
    // bites, bursts and craters.
    return [seconds, build](zk::GameObject& root) {
        build(root);
        root.AddComponent<Explosion>().TimeDestroy = seconds;
    };
}

// The pieces are children of the root, so the single timer at the end covers all of them.
void BuildBreaker(zk::GameObject& root)
{
    auto& breaker = root.AddComponent<Breaker>();
    breaker.Power = 180.0f;
    for (const zk::Ref<zk::GameObject>& p : models::BuildDebris(root, 6, 0.5f)) {
        zk::GameObject* piece = p.Get();
        if (!piece)
            continue;
        // Set on each piece, since it is the pieces that carry colliders. This layer is what lets
        // them pass through citizens and zarvoks.
        piece->SetLayer(GameLayers::Debris);
        piece->AddComponent<zk::BoxCollider>(Vec3(0.5f));
        auto& body = piece->AddComponent<zk::RigidBody>();
        // Kinematic bodies stay where they are placed, so the pieces hold together until Breaker,
        // which has them in BreakList, sets them loose.
        body.SetType(zk::BodyType::Kinematic);
        breaker.BreakList.push_back(&body);
    }
    root.AddComponent<Explosion>().TimeDestroy = 1.6f;
}

// Plane kinds in the order of kinds.json pick the paint; the airliner is the big one.
void BuildPlaneTemplate(zk::GameObject& root, const PlaneKind& kind, int variant)
{
    root.SetTag(std::string(Tags::Plane));
    root.SetLayer(GameLayers::Plane);
    zk::GameObject& body = models::AddEmpty(root, "FullBody", Vec3(0.0f));
    // Count serves as the measure of a big plane: 10 or more gives 1.5 times the size, and 9 still
    // gives the normal one.
    const float size = kind.Count >= 10 ? 1.5f : 1.0f;
    // The scale is on FullBody and does not reach the root, so the collider on the root has to
    // multiply by size itself. A big plane gets a radius of 1.1 * 1.5 = 1.65 and a length of 4.6 *
    // 1.5 = 6.9.
    body.transform().SetLocalScale(Vec3(size));
    models::PlaneParts parts = models::BuildPlane(body, variant);
    // Along the fuselage, about as long and as wide as the body without its wings.
    root.AddComponent<zk::CapsuleCollider>(1.1f * size, 4.6f * size, 2);
    auto& rigid = root.AddComponent<zk::RigidBody>();
    // The plane is moved along its path by code, so neither forces nor gravity may pull it off.
    rigid.SetType(zk::BodyType::Kinematic);
    rigid.SetUseGravity(false);
    auto& plane = root.AddComponent<PlaneController>();
    plane.Count = kind.Count;
    plane.TimeEndPath = kind.TimeEndPath;
    plane.FullBody = &body;
    // A model without smoke leaves SmokeList empty.
    if (zk::ParticleSystem* smoke = parts.Smoke.Get()) {
        // Shown only in the fall; it trails from the moment it is shown.
        smoke->Settings.PlayOnEnable = true;
        smoke->gameObject().SetActive(false);
        plane.SmokeList.emplace_back(&smoke->gameObject());
    }
}

void BuildAtomBombTemplate(zk::GameObject& root)
{
    // The bomb is released turned half round about z; the model, drawn nose
    // down, is turned the other way so that it falls nose first.
    zk::GameObject& look = models::AddEmpty(root, "Look", Vec3(0.0f));
    // The turn is on a child because the root's own rotation is set at release. Both turns are
    // about z, and 180 + 180 makes a full round.
    look.transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 180.0f));
    models::BuildAtomBomb(look);
    // No collider: it falls through roofs and trees to the ground, where it explodes.
    auto& rigid = root.AddComponent<zk::RigidBody>();
    rigid.SetType(zk::BodyType::Dynamic);
    rigid.SetUseGravity(true);
    auto& bomb = root.AddComponent<Item_AtomBomb>();
    bomb.Mask = GameLayers::BlastMask;
}

void BuildBombWarningTemplate(zk::GameObject& root)
{
    auto& warning = root.AddComponent<Item_AtomBomb_Warning>();
    zk::GameObject& circle = models::AddEmpty(root, "CircleWarning", Vec3(0.0f));
    // The model's ring has radius 1: at half size the circle's diameter is 1,
    // and scaled to a bomb's size it covers exactly that bomb's blast.
    zk::GameObject& look = models::AddEmpty(circle, "Look", Vec3(0.0f));
    // If BlastRadiusPerSize is 0.5, as the comment above has it, a circle scaled to a bomb of size
    // 8 gets a ring of radius 4.
    look.transform().SetLocalScale(Vec3(Item_AtomBomb::BlastRadiusPerSize));
    models::BuildBombWarning(look);
    warning.CircleWarning = &circle;
}

void BuildSupportItemTemplate(zk::GameObject& root, GameEnum::ItemSupportType type)
{
    root.SetTag(std::string(Tags::ItemSupport));
    root.SetLayer(GameLayers::Item);
    // The type is passed on by number, so the model's kinds have to keep the same order as the
    // game's item types.
    models::BuildSupportItem(root, static_cast<models::SupportKind>(static_cast<int>(type)));
    // Radius and height of the centre are equal, so the sphere just touches the ground under the
    // item. The bonus item does the same with 1.0.
    auto& trigger = root.AddComponent<zk::SphereCollider>(1.2f);
    trigger.SetCenter(Vec3(0.0f, 1.2f, 0.0f));
    trigger.SetTrigger(true);
    root.AddComponent<Item_Support>().Type = type;
}

void BuildBonusItemTemplate(zk::GameObject& root)
{
    root.SetTag(std::string(Tags::ItemBonus));
    root.SetLayer(GameLayers::Item);
    models::BuildMeatItem(root);
    auto& trigger = root.AddComponent<zk::SphereCollider>(1.0f);
    trigger.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
    trigger.SetTrigger(true);
    root.AddComponent<Item_Bonus>();
}

void BuildHudText(zk::GameObject& root)
{
    auto& text = root.AddComponent<HudText>();
    zk::GameObject* ui = WorldUiLink::Create(root, "HudTextLabel", Vec3(0.0f));
    // Without a label the object keeps its HudText component, but TxtValue is not set.
    if (!ui)
        return;
    ui->AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(400, 60), Vec2(0));
    text.TxtValue = &ui::Text(*ui, "TxtValue", Vec2(0.5f), Vec2(0.5f), Vec2(400, 60), Vec2(0), "", 34);
}

} // namespace

// The prefix has to match the one used in RegisterGameTemplates. A kind that was not registered
// yields no template, so callers have to test the result.
const zk::Template* CitizenTemplate(std::string_view kind)
{
    return zk::Resources::FindTemplate("Citizens/Citizen_" + std::string(kind));
}

const zk::Template* PlaneTemplate(std::string_view kind)
{
    return zk::Resources::FindTemplate("Planes/" + std::string(kind));
}

const zk::Template* SupportItemTemplate(GameEnum::ItemSupportType type)
{
    // Both registration and lookup take the last part of the path from leveldata::Name, so
    // renaming a type there changes both at once.
    return zk::Resources::FindTemplate("Items/Item_Support_" + std::string(leveldata::Name(type)));
}

const zk::Template* BonusItemTemplate() { return zk::Resources::FindTemplate("Items/Item_Bonus"); }

// Returns the same tables on every call. While the templates are still registered, a later call
// leaves its kinds argument unread.
const GameTemplates& RegisterGameTemplates(const LevelKinds& kinds)
{
    // Static, so the reference returned here can be kept by GameScene.cpp for the rest of the run.
    static GameTemplates t;
    static bool done = false;
    // The flag alone would not do: if the registered templates have been dropped since, the stored
    // addresses are of no use. Finding the first zarvok stands for finding them all.
    if (done && zk::Resources::FindTemplate("Dinos/Dino_0"))
        return t;
    // Emptied before refilling, otherwise a second registration would append to the old entries
    // and shift every roster id.
    t = {};
    for (int id = 0; id < RosterSize; ++id) {
        t.Dinos.push_back(&zk::Resources::RegisterTemplate("Dinos/Dino_" + std::to_string(id),
                                                           [id](zk::GameObject& r) { BuildPlayer(r, id); }));
        t.Rivals.push_back(&zk::Resources::RegisterTemplate("Rivals/Rival_" + std::to_string(id),
                                                            [id](zk::GameObject& r) { BuildRival(r, id); }));
    }
    // The index follows the order in which the kinds are stored, not a number in the data. A kind
    // added before others moves their indices and so changes their looks.
    int index = 0;
    for (const auto& [name, kind] : kinds.Citizens) {
        // Copied into the builder, because the loop variable is gone by the time a citizen is
        // built.
        CitizenKind k = kind;
        int i = index++;
        zk::Resources::RegisterTemplate("Citizens/Citizen_" + name,
                                        [k, i](zk::GameObject& r) { BuildCitizen(r, k, i); });
    }

    int variant = 0;
    for (const auto& [name, kind] : kinds.Planes) {
        PlaneKind k = kind;
        int v = variant++;
        // Unlike citizens, planes also enter the pool list, each with one made ahead. The variant
        // counts in storage order, as the citizens' index does.
        t.Pooled.emplace_back(&zk::Resources::RegisterTemplate(
                                  "Planes/" + name, [k, v](zk::GameObject& r) { BuildPlaneTemplate(r, k, v); }),
                              1);
    }
    // The types are listed by hand. A new one has to be added here, or SupportItemTemplate will
    // find nothing for it.
    for (GameEnum::ItemSupportType type :
         {GameEnum::ItemSupportType::NextLevel, GameEnum::ItemSupportType::Power, GameEnum::ItemSupportType::Speed,
          GameEnum::ItemSupportType::Immortal})
        zk::Resources::RegisterTemplate("Items/Item_Support_" + std::string(leveldata::Name(type)),
                                        [type](zk::GameObject& r) { BuildSupportItemTemplate(r, type); });
    zk::Resources::RegisterTemplate("Items/Item_Bonus", BuildBonusItemTemplate);

    // Registers a template and puts it on the pool list in one step, so an effect added through it
    // cannot miss BuildPools.
    auto pooled = [&](std::string_view name, int ahead, zk::Template::Builder b) {
        t.Pooled.emplace_back(&zk::Resources::RegisterTemplate(std::string(name), std::move(b)), ahead);
    };
    using models::ExplosionKind;
    pooled(PoolConstants::Breaker, 4, BuildBreaker);
    pooled(PoolConstants::BuildingExplosion, 2,
           Effect(2.0f, [](zk::GameObject& r) { models::BuildExplosion(r, ExplosionKind::Building); }));
    pooled(PoolConstants::VehicleExplosion, 2,
           Effect(2.0f, [](zk::GameObject& r) { models::BuildExplosion(r, ExplosionKind::Vehicle); }));
    // The first flag of BuildBiteSplash is for blood and the second for the big version, as the
    // four names show. Big splashes last 1.5 seconds and small ones 1.0.
    pooled(PoolConstants::EnemyBite, 6, Effect(1.0f, [](zk::GameObject& r) { models::BuildBiteSplash(r, true, false); }));
    pooled(PoolConstants::EnemyBiteNoBlood, 6,
           Effect(1.0f, [](zk::GameObject& r) { models::BuildBiteSplash(r, false, false); }));
    pooled(PoolConstants::EnemyBiteBig, 1, Effect(1.5f, [](zk::GameObject& r) { models::BuildBiteSplash(r, true, true); }));
    pooled(PoolConstants::EnemyBiteNoBloodBig, 1,
           Effect(1.5f, [](zk::GameObject& r) { models::BuildBiteSplash(r, false, true); }));
    pooled(PoolConstants::LevelUp, 1, Effect(1.5f, [](zk::GameObject& r) { models::BuildLevelUpBurst(r); }));
    // Registered without Effect, so no Explosion timer is added to it.
    pooled(PoolConstants::HudText, 8, BuildHudText);
    pooled(PoolConstants::AtomExplosion, 1,
           Effect(3.0f, [](zk::GameObject& r) { models::BuildExplosion(r, ExplosionKind::Atom); }));
    // Scaled by the bomb to 0.3 times its size, the crater covers the blast.
    pooled(PoolConstants::HoleExplosion, 2, Effect(6.0f, [](zk::GameObject& r) {
               // The division cancels the scale the bomb applies. With 0.5 and 0.3 the crater is
               // built at about 1.67; a bomb of size 8 scales it by 2.4, which gives 4, the same
               // radius as its warning ring.
               models::BuildCrater(r, Item_AtomBomb::BlastRadiusPerSize / Item_AtomBomb::CraterScalePerSize);
           }));
    // The bomb and its warning circle go back to the pool themselves, at the explosion.
    pooled(PoolConstants::AtomBomb, 1, BuildAtomBombTemplate);
    pooled(PoolConstants::AtomBombWarning, 1, BuildBombWarningTemplate);
    // Kept in a field of its own and left off the pool list, so BuildPools does not hold it.
    t.SoundPlayer = &zk::Resources::RegisterTemplate("sound_pool", [](zk::GameObject& r) { r.AddComponent<zk::AudioPlayer>(); });
    zk::Resources::RegisterTemplate("wp_text", [](zk::GameObject& r) {
        r.AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(120, 40), Vec2(0));
        r.AddComponent<zk::Label>().SetFontSize(26);
    });
    // Set last, so a registration broken off by an exception is started afresh on the next call.
    done = true;
    return t;
}

} // namespace zarvok
