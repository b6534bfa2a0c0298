// The look of play in real levels: the night look only where a level is
// marked night, and the hit flash, jolt and bite squash that show on screen
// while the objects of the run stay exactly where the run put them.

#include "city/Building.h"
#include "city/Vehicle.h"
#include "common/effects/HitFlash.h"
#include "level/GameManager.h"
#include "level/PopupMission.h"
#include "platform/core/Cosmetic.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/FillLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Settings.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "scenes/SceneRegistry.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"
#include "zarvok/DinoSquash.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvok {
namespace {

// Loads real levels for the tests and finds objects in them by type or by name. Settings, input
// and the save are shared by the whole program, so Load puts them in a known state each time.
class FeelTest : public ::testing::Test {
protected:
    zk::Engine engine;

    void Load(int level)
    {
        zk::Settings::Close();
        zk::Input::Reset();
        PrepareRunProgress(CommandLine{});
        // The mode and level must be chosen before the scene loads, because the scene is built for
        // the level that is current at that moment.
        GameSave::GameMode = GameEnum::GameMode::Campaign;
        GameSave::SetCurrentLevel(level);
        RegisterScenes();
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
        engine.Tick();
        // The mission popup is hidden when the level opened one, and two more ticks then let play
        // settle before a test looks at it.
        if (PopupMission::Exists())
            PopupMission::Instance().Hide();
        engine.Ticks(2);
    }
    void TearDown() override { zk::Input::Reset(); }

    // The pointers belong to the scene that is active now. Loading another level replaces that
    // scene, so a list must be fetched again after each Load.
    template <class T>
    static std::vector<T*> All()
    {
        std::vector<T*> out;
        zk::SceneManager::Active().FindObjectsOfType(out);
        return out;
    }
    // Matches the name of the object that carries the renderer, exactly and with case. An empty
    // list means that no such object was found.
    static std::vector<zk::MeshRenderer*> Named(const char* name)
    {
        std::vector<zk::MeshRenderer*> out;
        for (zk::MeshRenderer* r : All<zk::MeshRenderer>())
            if (r->gameObject().Name() == name)
                out.push_back(r);
        return out;
    }
};

TEST_F(FeelTest, OnlyANightLevelGetsLitWindowsStreetLightsAndALightOnThePlayer)
{
    const struct {
        int Level;
        bool Night;
    } cases[] = {{1, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        Load(c.Level);
        const size_t buildings = All<Building>().size();
        // Makes the quarter below mean something: with no buildings the limit would be 0 and a
        // level without a single lit window would pass.
        ASSERT_GT(buildings, 10u);
        const auto windows = Named("LitWindows");
        const auto pools = Named("LampPools");
        zk::GameObject* lights = zk::FindObject("StreetLights");
        if (!c.Night) {
            EXPECT_TRUE(windows.empty());
            EXPECT_TRUE(pools.empty());
            EXPECT_EQ(lights, nullptr);
            EXPECT_EQ(zk::FillLight::Current(), nullptr);
            // A day level has no lamps or fill light to inspect, so the checks below are for the
            // night level alone.
            continue;
        }
        EXPECT_GE(windows.size(), buildings / 4) << "many buildings have a window lit";
        for (zk::MeshRenderer* w : windows)
            EXPECT_TRUE(w->GetMaterial().Unlit) << "a lit window glows whatever the moon does";
        ASSERT_NE(lights, nullptr);
        EXPECT_NE(lights->GetComponent<zk::Cosmetic>(), nullptr) << "lamps are no part of the run's state";
        ASSERT_EQ(pools.size(), 1u) << "every pool of light in one mesh";
        EXPECT_TRUE(pools.front()->GetMaterial().Additive);
        // The limit is 400 triangles, as twenty lamps of twenty triangles each would give.
        EXPECT_GT(pools.front()->GetMesh()->TriangleCount(), 20u * 20u) << "tens of lamps";
        const zk::FillLight* fill = zk::FillLight::Current();
        ASSERT_NE(fill, nullptr);
        DinoController* dino = GameManager::Instance().Dino.Get();
        ASSERT_NE(dino, nullptr);
        EXPECT_EQ(fill->Follow.Get(), &dino->gameObject()) << "the light goes where the player's zarvok goes";
        EXPECT_GT(fill->Intensity, 0.0f);
    }
}

TEST_F(FeelTest, ARamFlashesAndJoltsTheTargetWhileItsObjectStaysPut)
{
    Load(1);
    auto vehicles = All<Vehicle>();
    auto buildings = All<Building>();
    ASSERT_FALSE(vehicles.empty());
    ASSERT_FALSE(buildings.empty());
    Vehicle& car = *vehicles.front();
    car.MaxHealth = 100000; // survives the hit
    Building& house = *buildings.front();
    house.MaxHealth = 100000;
    // Both targets go through the same steps by way of their common base class. The only
    // difference expected between them is the jolt.
    for (Destructible* target : {static_cast<Destructible*>(&car), static_cast<Destructible*>(&house)}) {
        HitFlash* flash = target->gameObject().GetComponent<HitFlash>();
        ASSERT_NE(flash, nullptr);
        ASSERT_FALSE(flash->Renderers().empty());
        // Colours are stored in the order of Renderers(), so index i after the flash means the
        // same renderer as before the hit.
        std::vector<zk::Vec4> colours;
        for (const auto& r : flash->Renderers())
            colours.push_back(r->Color());
        for (const auto& r : flash->Renderers())
            EXPECT_NE(r->gameObject().Name(), "Bar") << "the health bar does not flash";
        const zk::Vec3 at = target->transform().Position();

        target->UpdateHealth(1.0f, at);
        // No tick has passed since the hit, so the flash must start inside UpdateHealth at full
        // strength and not wait for the next frame.
        EXPECT_FLOAT_EQ(flash->Renderers().front()->Flash(), 1.0f) << "white at the hit";
        engine.Ticks(3);
        EXPECT_GT(flash->Renderers().front()->Flash(), 0.0f);
        const bool jolts = target == &car;
        EXPECT_EQ(flash->Renderers().front()->HasDrawOffset(), jolts) << "a car jolts; a building shakes itself";
        // Checked while the jolt is still being drawn. If the shake were applied to the transform,
        // the car would be away from BeginPosition at this point.
        EXPECT_EQ(car.transform().Position(), car.BeginPosition) << "the jolt is drawn, the car never moves";

        engine.RunFor(0.5);
        EXPECT_FALSE(flash->IsPlaying());
        for (size_t i = 0; i < colours.size(); ++i) {
            const zk::MeshRenderer* r = flash->Renderers()[i].Get();
            ASSERT_NE(r, nullptr);
            // Exactly zero, not merely close to it: the effect has to clear its values at the end.
            EXPECT_EQ(r->Flash(), 0.0f);
            EXPECT_FALSE(r->HasDrawOffset());
            EXPECT_EQ(r->Color(), colours[i]) << "the material is as it was";
        }
        EXPECT_EQ(target->transform().Position(), at);
    }
}

TEST_F(FeelTest, ABiteSquashesTheZarvokOnScreenOnly)
{
    Load(1);
    DinoController* dino = GameManager::Instance().Dino.Get();
    ASSERT_NE(dino, nullptr);
    auto* squash = dino->gameObject().GetComponent<DinoSquash>();
    ASSERT_NE(squash, nullptr);
    std::vector<zk::MeshRenderer*> parts;
    dino->gameObject().GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    const zk::Vec3 scale = dino->transform().LocalScale();

    // The meal is reported to the profile and the squash is never called from here, so this also
    // tests the link between the two.
    dino->DinoProfile.Get()->UpdateTotalEnemy(1); // a meal
    engine.Ticks(4);
    ASSERT_TRUE(squash->IsPlaying());
    // Each part needs the offset, since a part left out would stay at full size while the rest of
    // the body is squashed.
    for (zk::MeshRenderer* r : parts)
        EXPECT_TRUE(r->HasDrawOffset());
    EXPECT_EQ(dino->transform().LocalScale(), scale) << "the body and its bite keep their size";

    // The extra 0.1 s carries the run past the end of the squash, so the tick that clears the
    // offsets has been made.
    engine.RunFor(DinoSquash::Seconds + 0.1);
    EXPECT_FALSE(squash->IsPlaying());
    for (zk::MeshRenderer* r : parts)
        EXPECT_FALSE(r->HasDrawOffset());
}

TEST(FeelShapes, TheSquashKeepsItsVolumeAndTheEffectsEndAtRest)
{
    for (float t = 0.0f; t <= DinoSquash::Seconds; t += 0.01f) {
        const zk::Vec2 s = DinoSquash::ShapeAt(t);
        // One axis is scaled by x and the other two by y, so the volume is x * y * y. Squashed to
        // x = 0.8, the body must widen to y = 1.118, as 0.8 * 1.118 * 1.118 is about 1.
        EXPECT_NEAR(s.x * s.y * s.y, 1.0f, 1e-4f) << t;
        EXPECT_GE(s.x, 1.0f - DinoSquash::Depth - 1e-4f);
    }
    EXPECT_LT(DinoSquash::ShapeAt(DinoSquash::Seconds * 0.15f).x, 1.0f) << "squashes first";
    EXPECT_EQ(DinoSquash::ShapeAt(DinoSquash::Seconds), zk::Vec2(1.0f));
    // The first number is the time since the hit and the second the length of the flash: full at
    // 0, gone at 0.1, and weaker at 0.08 than at 0.05.
    EXPECT_EQ(HitFlash::FlashAt(0.0f, 0.1f), 1.0f);
    EXPECT_EQ(HitFlash::FlashAt(0.1f, 0.1f), 0.0f);
    EXPECT_GT(HitFlash::FlashAt(0.05f, 0.1f), HitFlash::FlashAt(0.08f, 0.1f));
    EXPECT_EQ(HitFlash::ShakeAt(HitFlash::ShakeSeconds, 1.0f), zk::Vec3(0.0f));
    EXPECT_EQ(HitFlash::ShakeAt(0.1f, 0.3f), HitFlash::ShakeAt(0.1f, 0.3f)) << "no randomness: the same every run";
}

} // namespace
} // namespace zarvok
