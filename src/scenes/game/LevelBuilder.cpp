/*
 * Turns a level table row and its generated city layout into a tree of scene objects.
 * RegisterLevelTemplates stores a loader for each table and a template for each level name;
 * nothing is read until a level is asked for. Instantiating a template then finds the row,
 * generates the city from its seed and calls BuildLevel, which creates the managers, spawners,
 * city and items through the Add helpers. Templates for people, planes and items come through the
 * function pointers in LevelTemplateKinds; an unknown kind leaves a gap in the level but does not
 * stop the build.
 */
#include "scenes/game/LevelBuilder.h"

#include "city/Building.h"
#include "city/BuildingHealthBar.h"
#include "city/CityLayout.h"
#include "city/Item_Bonus.h"
#include "city/Item_Support.h"
#include "city/LevelItemSupport.h"
#include "city/LevelPlanePath.h"
#include "city/LevelSpawnAtomBomb.h"
#include "city/LevelSpawnEnemy.h"
#include "city/LevelSpawnPlane.h"
#include "city/Vehicle.h"
#include "city/VehicleHealthBar.h"
#include "common/effects/HitFlash.h"
#include "common/ContentFolders.h"
#include "level/LevelGameType.h"
#include "level/LevelManager.h"
#include "level/LevelRegistry.h"
#include "platform/core/Log.h"
#include "platform/json/JsonFields.h"
#include "platform/nav/NavService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sky.h"
#include "platform/resources/Resources.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/Looks.h"
#include "vocab/Tags.h"
#include "zarvok/CameraController.h"
#include "zarvok/CameraOcclusion.h"
#include "zarvok/TopDownCamera.h"

#include <memory>
#include <optional>

namespace zarvok {
namespace {

using zk::Vec3;

// The position is in world space whatever the parent is, so city coordinates can be passed
// straight in. The default therefore means the world origin, not the parent's own place.
zk::GameObject& Child(zk::GameObject& parent, std::string name, Vec3 position = Vec3(0.0f))
{
    zk::GameObject& o = parent.scene().CreateObject(std::move(name), &parent.transform());
    o.transform().SetPosition(position);
    return o;
}

// A row of points under one parent, named "<prefix><index>".
zk::GameObject& Points(zk::GameObject& parent, const char* name, const std::vector<Vec3>& points)
{
    zk::GameObject& content = Child(parent, name);
    for (size_t i = 0; i < points.size(); ++i)
        Child(content, std::string(name) + "_" + std::to_string(i), points[i]);
    return content;
}

// Hangs a bar of the given component type 1.5 units above the owner's top: an owner 12 high
// standing at y = 0 gets it at y = 13.5. The component receives the part returned by
// AddHealthBarVisual as its fill. The owner must already stand at its final place, since the
// height is added to its current position.
template <class Bar>
Bar& AddHealthBar(zk::GameObject& owner, float height)
{
    zk::GameObject& holder = Child(owner, "HealthBar", owner.transform().Position() + Vec3(0.0f, height + 1.5f, 0.0f));
    auto& bar = holder.AddComponent<Bar>();
    bar.Bar = Looks::AddHealthBarVisual(holder);
    return bar;
}

// Serves both ordinary buildings and landmarks: a null look means a landmark, which is then drawn
// from its type instead of from a city building. The centre is the middle of the footprint at
// ground level, not the middle of the volume. The visual is added before TakeRenderers and the
// health bar after it, so the bar's slabs do not exist yet when the flash takes its renderers.
void AddBuilding(zk::GameObject& parent, const std::string& name, Vec3 centre, Vec3 size, GameEnum::BuildingType type,
                 int maxHealth, const CityBuilding* look, bool night)
{
    zk::GameObject& o = Child(parent, name, centre);
    o.SetTag(std::string(Tags::Building));
    o.SetLayer(GameLayers::Building);
    auto& collider = o.AddComponent<zk::BoxCollider>(size);
    // The object's origin is at its base, so the box is raised by half its height: a building 12
    // high gets its centre at 6 and spans 0 to 12.
    collider.SetCenter(Vec3(0.0f, size.y * 0.5f, 0.0f));
    if (look)
        Looks::AddBuildingVisual(o, *look, night);
    else
        Looks::AddLandmarkVisual(o, type, size);
    // The building shakes itself; the flash only lights it up.
    o.AddComponent<HitFlash>().TakeRenderers();
    auto& b = o.AddComponent<Building>();
    b.Type = type;
    b.MaxHealth = maxHealth;
    b.HealthBar = &AddHealthBar<BuildingHealthBar>(o, size.y);
}

// How far a rammed vehicle jolts, world units.
constexpr float VehicleHitShake = 0.18f;

// Parks one vehicle on its spot. The index names the object and also picks its paint, so
// neighbours of the same kind can differ. As with buildings, the flash takes its renderers after
// the visual is added and before the health bar is.
void AddVehicle(zk::GameObject& parent, int index, const CitySpot& spot, const VehicleKind& kind, float healthScale)
{
    zk::GameObject& o = Child(parent, "Vehicle_" + std::to_string(index), spot.Position);
    o.transform().SetEulerAngles(Vec3(0.0f, spot.YawDegrees, 0.0f));
    o.SetTag(std::string(Tags::Vehicle));
    o.SetLayer(GameLayers::Vehicle);
    Vec3 size(kind.Width, kind.Height, kind.Length);
    auto& collider = o.AddComponent<zk::BoxCollider>(size);
    collider.SetCenter(Vec3(0.0f, size.y * 0.5f, 0.0f));
    auto& body = o.AddComponent<zk::RigidBody>();
    body.SetType(zk::BodyType::Kinematic); // made dynamic when it is destroyed
    Looks::AddVehicleVisual(o, kind.Name, size, index);
    auto& flash = o.AddComponent<HitFlash>();
    flash.Shake = VehicleHitShake;
    flash.TakeRenderers();
    auto& v = o.AddComponent<Vehicle>();
    // The scaled health is cut to a whole number, not rounded: 50 at a scale of 1.25 gives 62. A
    // small enough product becomes 0.
    v.MaxHealth = static_cast<int32_t>(static_cast<float>(kind.MaxHealth) * healthScale);
    v.HealthBar = &AddHealthBar<VehicleHealthBar>(o, size.y);
}

// The camera rig looks down on the start point from behind; the game manager
// makes it follow the player's zarvok from there.
void AddCameraRig(zk::GameObject& root, Vec3 start)
{
    constexpr float Height = 28.0f;
    constexpr float Back = 35.0f; // with the rest pitch, the camera looks at the start point
    // The start point lies 28 down and 35 ahead of the rig, a slope of about 38.7 degrees.
    // Changing Height or Back alone changes that angle, and the rest pitch would no longer aim at
    // the start.
    zk::GameObject& rig = Child(root, "CameraRig", start + Vec3(0.0f, Height, -Back));
    auto& follow = rig.AddComponent<TopDownCamera>();
    follow.SeeForward = 2.0f;
    zk::GameObject& eye = Child(rig, "PlayerCamera", rig.transform().Position());
    // This local offset replaces the world position given at creation; the eye sits on the rig's z
    // axis, and the pitch is set on the eye, so the rig itself stays level.
    eye.transform().SetLocalPosition(Vec3(0.0f, 0.0f, CameraController::PullBackPerLevel));
    eye.transform().SetLocalEulerAngles(Vec3(CameraController::RestPitch, 0.0f, 0.0f));
    auto& camera = eye.AddComponent<zk::Camera>();
    camera.FieldOfView = 50.0f;
    camera.FarClip = 600.0f;
    // After the follow, so it looks along the line the frame is drawn with.
    auto& occlusion = rig.AddComponent<CameraOcclusion>();
    occlusion.Eye = &eye;
    occlusion.Rig = &follow;
    auto& controller = rig.AddComponent<CameraController>();
    controller.TopDownCamera = &follow;
    controller.PlayerCamera = &eye;
}

// The grass around the city, and where its edge stops everyone.
constexpr float GroundMargin = 20.0f;
// The walls' inner faces stand 10 units outside the city. With a thickness of 2 they end at 12,
// still well within the 20 units of ground.
constexpr float EdgeInset = GroundMargin * 0.5f;
constexpr float EdgeHeight = 20.0f;
constexpr float EdgeThickness = 2.0f;

void AddGround(zk::GameObject& root, const CityLayout& city)
{
    zk::GameObject& ground = Child(root, "Ground");
    ground.SetLayer(GameLayers::Ground);
    auto& collider = ground.AddComponent<zk::BoxCollider>(Vec3(city.Width + 2.0f * GroundMargin, 1.0f,
                                                                city.Depth + 2.0f * GroundMargin));
    // The slab is 1 thick and centred at -0.5, so its top face is exactly at y = 0, where the
    // city's objects stand.
    collider.SetCenter(Vec3(0.0f, -0.5f, 0.0f));
    Looks::AddGroundVisual(ground, city);

    // Unseen walls halfway across the grass around the city: whoever walks
    // there slides along them instead of stepping off the ground.
    const float x = city.Width * 0.5f + EdgeInset;
    // For a city 200 wide, x is 110: the east wall is centred at 111 and spans 110 to 112. The
    // east and west walls are longer by one thickness at both ends, which closes the corners
    // beside the north and south walls.
    const float z = city.Depth * 0.5f + EdgeInset;
    const float h = EdgeHeight * 0.5f;
    const struct {
        const char* Name;
        Vec3 Centre;
        Vec3 Size;
    } walls[] = {
        {"EdgeEast", {x + EdgeThickness * 0.5f, h, 0.0f}, {EdgeThickness, EdgeHeight, 2.0f * z + 2.0f * EdgeThickness}},
        {"EdgeWest", {-x - EdgeThickness * 0.5f, h, 0.0f}, {EdgeThickness, EdgeHeight, 2.0f * z + 2.0f * EdgeThickness}},
        {"EdgeNorth", {0.0f, h, z + EdgeThickness * 0.5f}, {2.0f * x, EdgeHeight, EdgeThickness}},
        {"EdgeSouth", {0.0f, h, -z - EdgeThickness * 0.5f}, {2.0f * x, EdgeHeight, EdgeThickness}},
    };
    for (const auto& w : walls) {
        zk::GameObject& wall = Child(ground, w.Name, w.Centre);
        wall.SetLayer(GameLayers::Ground);
        wall.AddComponent<zk::BoxCollider>(w.Size);
    }
}

// The support items wait off the map until the item spawner stands them on
// their points when the scene starts; the meat lies on the first bonus points.
void AddItems(zk::GameObject& root, const LevelRow& row, const CityLayout& city, const LevelTemplateKinds& kinds)
{
    // The spawner gets the parent of the points, not a list of positions, so the points must stay
    // children of that object.
    auto& support = Child(root, "ItemSupport").AddComponent<LevelItemSupport>();
    support.Content = &Points(root, "ItemPoints", city.SupportItemPoints);
    support.Times = {row.SupportItems.Times[0], row.SupportItems.Times[1]};
    zk::GameObject& items = Child(root, "SupportItems");
    for (const LevelSupportItemRow& r : row.SupportItems.Items) {
        const auto type = static_cast<GameEnum::ItemSupportType>(static_cast<int>(r.Type));
        // A missing lookup function is handled like an unknown type: the item is logged and
        // skipped, and the remaining rows are still placed.
        const zk::Template* t = kinds.SupportItemTemplate ? kinds.SupportItemTemplate(type) : nullptr;
        if (!t) {
            zk::Log::Error(row.Name + ": SupportItems: no support item template");
            continue;
        }
        zk::GameObject& o = t->Instantiate(root.scene(), &items.transform());
        o.transform().SetPosition(Item_Support::OffMap);
        if (auto* item = o.GetComponent<Item_Support>()) {
            item->Type = type;
            item->Value = r.Value;
            item->Time = r.Time;
        }
    }

    Points(root, "BonusPoints", city.BonusItemPoints);
    zk::GameObject& meat = Child(root, "BonusItems");
    const zk::Template* bonus = kinds.BonusItemTemplate ? kinds.BonusItemTemplate() : nullptr;
    // Shared by all the rows, so that each row goes on where the previous one stopped. With counts
    // of 2 and 3 and four points, the first row fills points 0 and 1, the second fills 2 and 3,
    // and its last piece is dropped without a message. Without a bonus template no meat is placed.
    size_t next = 0;
    for (const LevelBonusItemRow& r : row.BonusItems)
        for (int i = 0; i < r.Count && next < city.BonusItemPoints.size() && bonus; ++i) {
            zk::GameObject& o = bonus->Instantiate(root.scene(), &meat.transform());
            o.transform().SetPosition(city.BonusItemPoints[next++]);
            if (auto* item = o.GetComponent<Item_Bonus>())
                item->MeatAmount = r.MeatAmount;
        }
}

// Each path becomes an object whose children are its waypoints in order, and the spawner reaches
// them through LevelPlanePath. A kind listed twice in the row is added twice to the plane list; an
// unknown one is logged and left out.
void AddPlanes(zk::GameObject& root, const LevelRow& row, const CityLayout& city, const LevelTemplateKinds& kinds)
{
    zk::GameObject& paths = Child(root, "PlanePaths");
    auto& levelPath = paths.AddComponent<LevelPlanePath>();
    for (size_t i = 0; i < city.PlanePaths.size(); ++i)
        levelPath.PathList.emplace_back(&Points(paths, ("Path_" + std::to_string(i)).c_str(), city.PlanePaths[i]));
    auto& spawner = Child(root, "SpawnPlane").AddComponent<LevelSpawnPlane>();
    spawner.MaxPlane = row.Planes.MaxPlane;
    spawner.LevelPath = &levelPath;
    for (const std::string& kind : row.Planes.Kinds) {
        const zk::Template* t = kinds.PlaneTemplate ? kinds.PlaneTemplate(kind) : nullptr;
        if (t)
            spawner.PlaneList.push_back(t);
        else
            zk::Log::Error(row.Name + ": Planes.Kinds: no plane template for '" + kind + "'");
    }
}

} // namespace

// Fills the root from one row and one layout. The layout is only borrowed for the call, so
// whatever the level needs later must be copied into objects or components here. The sky type has
// to be set on the level first, because the sky, the street lights and the lit windows are all
// chosen from it further down.
void BuildLevel(zk::GameObject& root, const LevelRow& row, const CityLayout& city, const LevelTemplateKinds& kinds)
{
    auto& level = root.AddComponent<LevelManager>();
    // The cast goes through int, so the row's number is taken over unchanged as the GameEnum
    // value. The numbering on both sides must agree; the game type, landmark types and item types
    // below depend on the same rule.
    level.SkyType = static_cast<GameEnum::SkyType>(static_cast<int>(row.SkyType));
    level.DinoConfigList = row.DinoConfigList;
    level.BonusTime = row.BonusTime;

    auto& objective = Child(root, "LevelGameType").AddComponent<LevelGameType>();
    objective.GameType = static_cast<GameEnum::GameType>(static_cast<int>(row.GameType));
    objective.MaxValue = row.MaxValue;
    level.LevelGameType = &objective;

    level.DinoPosition = &Child(root, "DinoPosition", city.PlayerStart);
    AddCameraRig(root, city.PlayerStart);
    level.RivalPositionContent = &Points(root, "RivalPosition", city.RivalSpawnPoints);

    // The sky of the level; the scene's light is brightened by the level at night.
    Child(root, "Sky").AddComponent<zk::Sky>(level.SkyType == GameEnum::SkyType::Night ? zk::SkyMode::Night
                                                                                      : zk::SkyMode::Day);

    auto& spawner = Child(root, "SpawnEnemy").AddComponent<LevelSpawnEnemy>();
    spawner.MaxEnemy = row.Citizens.MaxEnemy;
    spawner.PercentSpawnNear = row.Citizens.PercentSpawnNear;
    spawner.Content = &Points(spawner.gameObject(), "Content", city.CitizenSpawnPoints);
    for (const std::string& kind : row.Citizens.Kinds) {
        const zk::Template* t = kinds.CitizenTemplate ? kinds.CitizenTemplate(kind) : nullptr;
        if (t)
            spawner.EnemyList.push_back(t);
        else
            zk::Log::Error(row.Name + ": Citizens.Kinds: no person template for '" + kind + "'");
    }

    AddGround(root, city);
    const bool night = level.SkyType == GameEnum::SkyType::Night;
    if (night)
        Looks::AddStreetLights(root, city);

    zk::GameObject& buildings = Child(root, "Buildings");
    for (size_t i = 0; i < city.Buildings.size(); ++i) {
        const CityBuilding& b = city.Buildings[i];
        // The footprint is two-dimensional, so its y becomes the depth along z. Health grows with
        // the floors: 40 per floor on 5 floors gives 200.
        AddBuilding(buildings, "Building_" + std::to_string(i), b.Center, Vec3(b.Size.x, b.Height, b.Size.y),
                    GameEnum::BuildingType::None, row.Buildings.HealthPerFloor * b.Floors, &b, night);
    }
    zk::GameObject& landmarks = Child(root, "Landmarks");
    // The shorter of the two lists decides: three landmarks on two sites build the first two, and
    // spare sites stay empty.
    for (size_t i = 0; i < row.Buildings.Landmarks.size() && i < city.LandmarkSites.size(); ++i) {
        const CityLandmarkSite& site = city.LandmarkSites[i];
        auto type = static_cast<GameEnum::BuildingType>(static_cast<int>(row.Buildings.Landmarks[i]));
        AddBuilding(landmarks, "Landmark_" + std::to_string(i), site.Center,
                    Vec3(CityDims::LandmarkFootprint, CityDims::LandmarkHeight, CityDims::LandmarkFootprint), type,
                    row.Buildings.LandmarkHealth, nullptr, night);
    }

    zk::GameObject& vehicles = Child(root, "Vehicles");
    // An empty kind list must be kept out, because the index below is taken modulo its size.
    if (kinds.Kinds && !row.Vehicles.Kinds.empty()) {
        // The city's parking spots cap the number asked for: a count of 30 with 24 spots parks at
        // most 24.
        const int count = std::min<int>(row.Vehicles.Count, static_cast<int>(city.VehicleSpots.size()));
        for (int i = 0; i < count; ++i) {
            // Kinds are dealt out in turn: with three kinds, vehicle 4 takes kind 1. A name that
            // FindVehicle does not know leaves its spot empty, and the later vehicles keep their
            // own index and spot.
            const std::string& name = row.Vehicles.Kinds[static_cast<size_t>(i) % row.Vehicles.Kinds.size()];
            if (const VehicleKind* kind = kinds.Kinds->FindVehicle(name))
                AddVehicle(vehicles, i, city.VehicleSpots[static_cast<size_t>(i)], *kind, row.Vehicles.HealthScale);
        }
    }

    AddItems(root, row, city, kinds);
    AddPlanes(root, row, city, kinds);
    auto& bombs = Child(root, "SpawnAtomBomb").AddComponent<LevelSpawnAtomBomb>();
    bombs.MaxSpawn = row.Bombs.MaxSpawn;
    bombs.TimeSpawn = row.Bombs.TimeSpawn;

    // Baked at build time; a level without its navmesh still loads, and says so.
    auto& nav = root.scene().Service<zk::NavService>();
    if (!nav.LoadNavMesh(NavMeshPath(row.Name)))
        zk::Log::Error(row.Name + ": no navmesh; citizens and rivals cannot walk");
}

std::vector<std::string> RegisterLevelTemplates(const LevelTemplateKinds& kinds)
{
    // Clearing first lets a second call replace the old loaders. It also happens when the kinds
    // are missing, so that early return leaves the registry without loaders.
    LevelRegistry::Clear();
    std::vector<std::string> problems;
    if (!kinds.Kinds) {
        problems.push_back("level templates: no level kinds");
        return problems;
    }
    // A table is read when one of its levels is first asked for, and then
    // only that level's row (a level start reads one row of one table); the
    // problems found are logged then. The shipped
    // tables are checked whole when the navmeshes are baked and by the tests.
    for (auto kind : {LevelTableKind::Campaign, LevelTableKind::Arena}) {
        const std::string path = kind == LevelTableKind::Campaign ? CampaignTablePath() : ArenaTablePath();
        const LevelKinds* levelKinds = kinds.Kinds;
        // The loader runs long after this function has returned, so it keeps its own copy of the
        // path. The level kinds are held by plain pointer and must outlive the registered loaders.
        LevelRegistry::AddLoader(kind, [path, kind, levelKinds](int number) {
            LevelTable table;
            // Zero or a negative number asks for the whole table, a positive one for that level's
            // row only.
            if (number <= 0) {
                table = LoadLevelTableFile(path, kind, *levelKinds);
            } else {
                table.Kind = kind;
                // If the file cannot be read, the table goes back with its kind and the read error
                // but no rows.
                if (std::optional<std::string> text = zk::json::ReadTextFile(path, table.Errors))
                    table = ParseLevelTableRow(*text, kind, *levelKinds, number);
            }
            for (const std::string& e : table.Errors)
                zk::Log::Error("content: " + e);
            return table;
        });
        for (const std::string& name : LevelSlotNames(kind)) {
            // Registered from the possible slot names, so no table is read here. The kinds are
            // captured by value, a handful of pointers, since the caller's struct may be gone when
            // the template is built.
            zk::Resources::RegisterTemplate(name, [name, kinds](zk::GameObject& root) {
                const LevelRow* r = LevelRegistry::Find(name);
                if (!r) {
                    zk::Log::Error(name + ": no usable row in its level table; the level is empty");
                    return;
                }
                // The layout is generated anew at each instantiation and dropped afterwards; the
                // seed and the block counts in the row are its only inputs.
                CityLayout city = GenerateCityLayout(r->City.Seed, r->City.BlocksX, r->City.BlocksZ);
                BuildLevel(root, *r, city, kinds);
            });
        }
    }
    return problems;
}

} // namespace zarvok
