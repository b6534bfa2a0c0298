/*
 * Builds three model showcases in code, each by a function that fills an empty scene. Each builder
 * sets up camera, sun and sky through AddView, lays a ground, and then puts named root objects in
 * place for the model builders to fill. Positions come from loop counters and fixed numbers, so a
 * scene has the same layout every time. RegisterGalleryScenes ties the builders to their scene
 * names.
 */
#include "scenes/GalleryScene.h"

#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "scenes/models/BuildingModels.h"
#include "scenes/models/CitizenModels.h"
#include "scenes/models/CityGround.h"
#include "scenes/models/EffectModels.h"
#include "scenes/models/LandmarkModels.h"
#include "scenes/models/ModelMotion.h"
#include "scenes/models/VehicleModels.h"
#include "scenes/models/ZarvokLooks.h"
#include "scenes/models/ZarvokModel.h"

#include <string>

namespace zarvok {

namespace {

using namespace models;
using zk::Vec3;

// The game's view: from high up and behind, looking down at a steep angle.
void AddView(zk::Scene& s, Vec3 eye, Vec3 target, float fov = 45.0f)
{
    zk::GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(eye);
    cam.transform().LookAt(target);
    auto& c = cam.AddComponent<zk::Camera>();
    c.FieldOfView = fov;
    c.FarClip = 600.0f;
    zk::GameObject& sun = s.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({55, -35, 0});
    auto& light = sun.AddComponent<zk::Light>();
    light.ShadowDistance = 90.0f;
    s.CreateObject("Sky").AddComponent<zk::Sky>(zk::SkyMode::Day);
}

// Creates the empty root that a model builder fills; yaw is in degrees about the vertical axis.
zk::GameObject& Place(zk::Scene& s, std::string name, Vec3 at, float yaw = 0.0f)
{
    zk::GameObject& o = s.CreateObject(std::move(name));
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles({0, yaw, 0});
    return o;
}

// Sets the models out on a grid centred on the origin, with a street along z = 0.
void BuildZarvokGallery(zk::Scene& s)
{
    AddView(s, {0, 42, -36}, {0, 0, -1.0f}, 40.0f);
    CityGroundLayout ground;
    ground.Size = {70, 60};
    ground.Streets = {{{-35, 0}, {35, 0}, 3.0f}};
    BuildCityGround(s.CreateObject("City"), ground);
    for (int id = 0; id < ZarvokCount; ++id) {
        // Four rows of four, id 0 at the far left; the street runs between rows 1 and 2.
        int row = id / 4, col = id % 4;
        // Columns stand at x = -16.5, -5.5, 5.5 and 16.5. Rows stand at z = 16.5, 6.5, -6.5 and
        // -16.5: the extra 3 from row 2 on widens the middle gap from 10 to 13 and keeps the rows
        // even about the street.
        zk::GameObject& root = Place(s, "Zarvok" + std::to_string(id),
                                     {-16.5f + 11.0f * float(col), 0, 16.5f - 10.0f * float(row) - (row >= 2 ? 3.0f : 0.0f)},
                                     200.0f);
        BuildZarvok(root, id);
    }
}

// The layout hangs on the 40-unit grid spacing: block centres, traffic and pavements are all
// placed by numbers that fit it, so a change to the spacing or the street width has to be carried
// through to them.
void BuildStreetGallery(zk::Scene& s)
{
    AddView(s, {0, 95, -85}, {0, 0, 8}, 50.0f);
    CityGroundLayout ground;
    ground.Size = {180, 140};
    ground.Streets = GridStreets(ground.Size, 40.0f, 8.0f);
    BuildCityGround(s.CreateObject("City"), ground);
    // Ordinary buildings round the centre blocks, every style and paint.
    int n = 0;
    // Block centres lie at x = -40, 0, 40 and z = -20, 20. Skipping the one at (0, 20) leaves five
    // blocks of four buildings, numbered 0 to 19 without a gap because n advances only when one is
    // built.
    for (int bx = -1; bx <= 1; ++bx)
        for (int bz = -1; bz <= 0; ++bz) {
            Vec3 centre(40.0f * float(bx), 0, 40.0f * float(bz) + 20.0f);
            if (bx == 0 && bz == 0)
                continue; // the landmarks' square
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the side in x and bit 1 the side in z, so 0 to 3 visit the four
                // corners. Buildings 11 wide at an offset of 7.5 reach from 2 to 13 units off the
                // centre, leaving 4 between neighbours.
                float sx = (k & 1) ? 1.0f : -1.0f, sz = (k & 2) ? 1.0f : -1.0f;
                auto style = BuildingStyle(n % BuildingStyleCount);
                // Styles other than shop and tower take 8, 12, 16 or 20 in turn, so that
                // neighbours differ in height.
                float h = style == BuildingStyle::Shop ? 5.0f : style == BuildingStyle::Tower ? 30.0f : 8.0f + 4.0f * float(n % 4);
                zk::GameObject& b = Place(s, "Building" + std::to_string(n), centre + Vec3(sx * 7.5f, 0, sz * 7.5f));
                BuildBuilding(b, style, {11.0f, h, 11.0f}, n);
                ++n;
            }
        }
    // Landmarks: five in the blocks ahead, five in a row at the back.
    for (int t = 1; t <= LandmarkCount; ++t) {
        // Number 2 stands on the free square at (10, 0, 20). From 3 on they go 20 apart from x =
        // -70, odd ones at z = 58 and even ones at 66, so 3 is at (-70, 58) and 4 at (-50, 66).
        Vec3 at = t <= 2 ? Vec3(-10.0f + 20.0f * float(t - 1), 0, 20.0f)
                         : Vec3(-70.0f + 20.0f * float(t - 3), 0, 58.0f + (t % 2 ? 0.0f : 8.0f));
        // Replaces the position worked out above: number 1 stands alone on the camera's side.
        if (t == 1)
            at = {0, 0, -42.0f};
        zk::GameObject& l = Place(s, "Landmark" + std::to_string(t), at, 0.0f);
        BuildLandmark(l, t);
        // Number 2 keeps its full size; the others are shrunk to fit their places.
        if (t == 1)
            l.transform().SetLocalScale(Vec3(0.55f));
        else if (t > 2)
            l.transform().SetLocalScale(Vec3(0.45f));
    }
    // Traffic on the street in front, people on its pavements.
    const VehicleKind kinds[] = {VehicleKind::Car, VehicleKind::Bus, VehicleKind::Car, VehicleKind::Truck,
                                 VehicleKind::Car, VehicleKind::Car, VehicleKind::Bus, VehicleKind::Truck};
    // The bound must match the length of kinds. Even ones head east at z = -2 and odd ones west at
    // z = 2, so each direction has its own lane.
    for (int i = 0; i < 8; ++i) {
        bool east = i % 2 == 0;
        zk::GameObject& v = Place(s, "Vehicle" + std::to_string(i), {-60.0f + 15.0f * float(i), 0, east ? -2.0f : 2.0f},
                                  east ? 90.0f : 270.0f);
        BuildVehicle(v, kinds[i], i);
    }
    for (int i = 0; i < 36; ++i) {
        float x = -66.0f + 3.7f * float(i);
        // Odd ones walk at z = 5.2 to 6.0 and even ones at -5.2 to -4.4, clear of the vehicles'
        // lanes; the remainder by 3 breaks up the straight line.
        float z = (i % 2 ? 5.2f : -5.2f) + 0.4f * float(i % 3);
        zk::GameObject& c = Place(s, "Citizen" + std::to_string(i), {x, 0, z}, float(i * 47 % 360));
        // The kind changes with each person and the next argument after each full round of kinds,
        // so repeats of a kind differ. Every fifth person is rigged and the rest are baked.
        CitizenParts p = BuildCitizen(c, CitizenKind(i % CitizenKindCount), i / CitizenKindCount,
                                      i % 5 == 0 ? CitizenRig::Rigged : CitizenRig::Baked);
        // Each player is tested for null before use, as the two rigs are animated in different
        // ways.
        if (p.Baked)
            p.Baked->Play(i % 3 == 0 ? 0 : 1);
        if (p.Animator)
            p.Animator->Play("Run");
    }
}

void BuildEffectsGallery(zk::Scene& s)
{
    AddView(s, {0, 38, -30}, {0, 0, 2}, 45.0f);
    CityGroundLayout ground;
    ground.Size = {80, 50};
    BuildCityGround(s.CreateObject("City"), ground);
    // Poses: idle, run, bite, death, and the crown and shield.
    const char* poses[] = {"Idle", "Run", "Bite", "Death"};
    for (int i = 0; i < 4; ++i) {
        zk::GameObject& z = Place(s, std::string("Pose") + poses[i], {-15.0f + 10.0f * float(i), 0, 10}, 210.0f);
        // Ids 3, 7, 11 and 15, spread over the range of models.
        ZarvokParts p = BuildZarvok(z, i * 4 + 3);
        if (i == 1)
            p.Animator->SetBool("IsRun", true);
        if (i == 2)
            p.Animator->SetBool("IsBite", true);
        if (i == 3)
            p.Animator->SetTrigger("Death");
        if (i == 0)
            p.Crown->SetActive(true);
        if (i == 2)
            p.Immortal->SetActive(true);
    }
    // Items in a row, then effects that keep replaying.
    for (int k = 0; k < 4; ++k)
        BuildSupportItem(Place(s, "Support" + std::to_string(k), {-15.0f + 5.0f * float(k), 0, 0}), SupportKind(k));
    BuildMeatItem(Place(s, "Meat", {5, 0, 0}));
    BuildAtomBomb(Place(s, "Bomb", {11, 3, 0}));
    // Shares x and z with the bomb, so the marker lies on the ground right below it.
    zk::GameObject& warning = Place(s, "Warning", {11, 0, 0});
    BuildBombWarning(warning).Get()->transform().SetLocalScale(Vec3(3.5f, 1, 3.5f));
    BuildCrater(Place(s, "Crater", {19, 0, 0}), 3.5f);
    PlaneParts plane = BuildPlane(Place(s, "Plane", {-20, 8, -6}, 60.0f), 1);
    plane.Smoke->Play();
    BuildDebris(Place(s, "Debris", {-20, 0, 2}), 8, 0.7f);
    BuildExplosion(Place(s, "BuildingExplosion", {-16, 0, -8}), ExplosionKind::Building);
    BuildExplosion(Place(s, "VehicleExplosion", {-8, 0, -8}), ExplosionKind::Vehicle);
    BuildBiteSplash(Place(s, "Blood", {0, 1, -8}), true, false);
    BuildBiteSplash(Place(s, "BloodBig", {5, 1, -8}), true, true);
    BuildBiteSplash(Place(s, "NoBlood", {10, 1, -8}), false, true);
    BuildLevelUpBurst(Place(s, "LevelUp", {16, 0, -8}));
    // These names must match the ones given to Place above, because the result of Find is
    // dereferenced without a check.
    for (const char* name :
         {"BuildingExplosion", "VehicleExplosion", "Blood", "BloodBig", "NoBlood", "LevelUp"})
        LoopEffects(*s.Find(name), 0.45f);
}

} // namespace

// The builders are handed over here, not run; registration has to come before a scene is asked for
// by one of these names.
void RegisterGalleryScenes()
{
    zk::SceneManager::Register("Gallery", BuildZarvokGallery);
    zk::SceneManager::Register("GalleryStreet", BuildStreetGallery);
    zk::SceneManager::Register("GalleryEffects", BuildEffectsGallery);
}

} // namespace zarvok
