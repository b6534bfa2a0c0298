/*
 * Follows a zarvok through growth, pick-ups, death, revival and freezing, and then through ramming
 * buildings and vehicles. Item tests hand the item's collider straight to the controller's trigger
 * handler, while the ramming tests move the zarvok up to the target and let the physics report the
 * contact. Results are read from the profile, the animator, the listeners and the fixture's record
 * of sounds and spawned effects; spawn counts add up over a test, whereas taking the sounds clears
 * them. Timed effects are checked shortly before and after they end.
 */
#include "ZarvokFixture.h"

#include "city/Building.h"
#include "city/Vehicle.h"
#include "data/SettingSave.h"
#include "platform/physics/RigidBody.h"
#include "zarvok/DinoBloodUI.h"
#include "zarvok/DinoInfoHead.h"
#include "city/Item_Bonus.h"
#include "city/Item_Support.h"
#include "city/LevelItemSupport.h"

namespace zarvok::test {
namespace {

class DinoControllerTest : public ZarvokFixture {
protected:
    // Base power of zarvok 0 at upgrade step 0.
    float BasePower() const { return DinoModels::GetDinoConfig(0)->Powers[0].Value; }

    // A support item standing on a point of its own, far from everything.
    Item_Support& MakeSupport(GameEnum::ItemSupportType type, float value, float time)
    {
        // Eight points in a row, from x = 30 to x = 37.
        constexpr int Points = 8;
        // The first item of a test builds the spawner; later ones share it and its points.
        if (!_points) {
            auto& spawner = scene().CreateObject("ItemSupport").AddComponent<LevelItemSupport>();
            _points = &scene().CreateObject("Points", &spawner.transform());
            for (int i = 0; i < Points; ++i)
                scene().CreateObject("Point", &_points->transform()).transform().SetPosition(Vec3(30.0f + i, 0.0f, 30.0f));
            spawner.Content = _points;
            // Far longer than the few seconds that a test runs.
            spawner.Times = {100.0f, 100.0f};
            spawner.PlaceItems();
        }
        auto& o = scene().CreateObject("Support");
        o.SetTag(Tags::ItemSupport);
        o.AddComponent<zk::SphereCollider>(0.5f).SetTrigger(true);
        auto& item = o.AddComponent<Item_Support>();
        item.Type = type;
        item.Value = value;
        item.Time = time;
        // The index wraps round after eight items, so a ninth would get the same point as the
        // first.
        item.SetPosition(_next++ % Points);
        return item;
    }
    int _next = 0;
    // Null until the first MakeSupport call. Google Test builds a new fixture object for each
    // test, so this and _next start afresh.
    zk::GameObject* _points = nullptr;

    static void Pick(Zarvok& z, zk::Component& item)
    {
        // Skips the physics, so the pick-up takes place within the call and the result can be read
        // without a tick. The item must already have a collider.
        z.Controller->OnTriggerEnter(*item.gameObject().GetComponent<zk::Collider>());
    }

    // 60 frames make a second. Adding 0.5 before the cut rounds to the nearest frame, so a float
    // product just below a whole number does not lose one.
    void RunSeconds(float seconds) { engine.Ticks(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(DinoControllerTest, GrowthReplacesTheScaleAndRaisesThePower)
{
    // level -> body scale, power as a multiple of the base.
    const struct {
        int32_t Level;
        float Scale;
        // Scale grows by 0.2 and power by 0.1 for each level above the first. Level 6 is five
        // steps up: 1 + 5 * 0.2 = 2 and 1 + 5 * 0.1 = 1.5.
        float PowerFactor;
    } cases[] = {{1, 1.0f, 1.0f}, {2, 1.2f, 1.1f}, {3, 1.4f, 1.2f}, {6, 2.0f, 1.5f}, {11, 3.0f, 2.0f}};
    Zarvok z = MakeZarvok({});
    z.Root->transform().SetLocalScale(Vec3(3.0f)); // the template's own scale does not count
    engine.Tick();
    for (const auto& c : cases) {
        // NextLevel takes a number of levels to add, so the table's target level is turned into a
        // difference; the first row adds 0.
        z.Profile->NextLevel(c.Level - z.Profile->CurrentLevel);
        z.Controller->SetScale();
        SCOPED_TRACE("level " + std::to_string(c.Level));
        EXPECT_NEAR(z.Root->transform().LocalScale().x, c.Scale, 1e-5f);
        // All three axes have to match x, so the body grows evenly.
        EXPECT_EQ(z.Root->transform().LocalScale(), Vec3(z.Root->transform().LocalScale().x));
        EXPECT_NEAR(z.Controller->GetPower(), BasePower() * c.PowerFactor, 1e-3f);
    }
}

TEST_F(DinoControllerTest, EachGrowthShowsItsEffectsAndUpdatesThePlate)
{
    Zarvok z = MakeZarvok({});
    auto& head = scene().CreateObject("Head", &z.Root->transform()).AddComponent<DinoInfoHead>();
    head.TxtLevel = &scene().CreateObject("TxtLevel", &head.transform()).AddComponent<zk::Label>();
    z.Controller->InfoHead = &head;
    auto& particle = scene().CreateObject("LevelUpParticle", &z.Root->transform()).AddComponent<zk::ParticleSystem>();
    z.Controller->LevelUpParticle = &particle;
    engine.Tick();
    TakeSounds();

    // Ten prey are just enough to go from level 1 to level 2, so the effects below belong to a
    // single growth.
    z.Profile->UpdateTotalEnemy(10);
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::LevelUp), 1);
    EXPECT_EQ(head.TxtLevel->Text(), "LV.2");
    EXPECT_EQ(Spawns(PoolConstants::LevelUp), 1);
    EXPECT_EQ(Spawns(PoolConstants::HudText), 1);
    EXPECT_TRUE(particle.IsPlaying());
    EXPECT_NEAR(z.Root->transform().LocalScale().x, 1.2f, 1e-5f);

    // Set-up raised level 1 before anyone listened: no effects for it.
    ZarvokSetup other;
    other.UserId = 1;
    MakeZarvok(other);
    engine.Tick();
    // Still the one from the first zarvok, since the count runs over the whole test.
    EXPECT_EQ(Spawns(PoolConstants::LevelUp), 1);
}

TEST_F(DinoControllerTest, APowerItemAddsAShareOfThePowerAtPickUpAndRestartsItsTimer)
{
    Zarvok z = MakeZarvok({});
    std::vector<std::pair<GameEnum::ItemSupportType, float>> bars;
    z.Controller->OnShowItemBarCallback.AddListener([&](GameEnum::ItemSupportType t, float s) { bars.push_back({t, s}); });
    engine.Tick();
    auto& first = MakeSupport(GameEnum::ItemSupportType::Power, 50.0f, 4.0f);
    Pick(z, first);
    // A value of 50 means 50 percent of the current power, and damage is the power plus this
    // bonus.
    EXPECT_FLOAT_EQ(z.Controller->PowerAddMore(), BasePower() * 0.5f);
    EXPECT_FLOAT_EQ(z.Controller->Damage(), BasePower() * 1.5f);
    EXPECT_FALSE(first.IsOnMap());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].first, GameEnum::ItemSupportType::Power);
    EXPECT_FLOAT_EQ(bars[0].second, 4.0f);

    // Leaves one second of the first item's four.
    RunSeconds(3.0f);
    z.Profile->NextLevel(1);
    // The second share is taken from the power now, without the first bonus.
    auto& second = MakeSupport(GameEnum::ItemSupportType::Power, 50.0f, 4.0f);
    Pick(z, second);
    // Power at level 2 is 1.1 times the base, and half of that is 0.55. Counting the first bonus
    // in would give (1.1 + 0.5) / 2 = 0.8.
    EXPECT_FLOAT_EQ(z.Controller->PowerAddMore(), BasePower() * 1.1f * 0.5f);
    // Five seconds in, one second after the first item would have run out; the second pick-up has
    // moved the end to seven seconds.
    RunSeconds(2.0f); // past the first item's end
    EXPECT_FLOAT_EQ(z.Controller->PowerAddMore(), BasePower() * 1.1f * 0.5f);
    // 7.1 seconds in, just past the restarted timer.
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(z.Controller->PowerAddMore(), 0.0f);
}

TEST_F(DinoControllerTest, SupportItemsByType)
{
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    Zarvok z = MakeZarvok(setup);
    z.Movement->InitSpeed(10.0f);
    engine.Tick();
    TakeSounds();

    // 2.9 is cut to 2, so the zarvok goes from level 1 to level 3.
    Pick(z, MakeSupport(GameEnum::ItemSupportType::NextLevel, 2.9f, 0.0f));
    EXPECT_EQ(z.Profile->CurrentLevel, 3) << "the value is truncated";
    // 50.9 is cut to 50 percent, which makes a speed of 10 into 15.
    Pick(z, MakeSupport(GameEnum::ItemSupportType::Speed, 50.9f, 2.0f));
    EXPECT_FLOAT_EQ(z.Movement->SpeedMovement, 15.0f);
    Pick(z, MakeSupport(GameEnum::ItemSupportType::Immortal, 0.0f, 1.0f));
    EXPECT_TRUE(z.Controller->IsImmortal());
    EXPECT_TRUE(z.Immortal->ActiveSelf());
    // Each pick-up plays the level-up sound; the next-level item's growth plays it once more.
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::LevelUp), 4);

    // Ends the one-second shield but not the two-second speed boost, which the next wait outlasts.
    RunSeconds(1.1f);
    EXPECT_FALSE(z.Controller->IsImmortal());
    EXPECT_FALSE(z.Immortal->ActiveSelf());
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(z.Movement->SpeedMovement, 10.0f);
}

TEST_F(DinoControllerTest, OnlyThePlayerShowsItemBars)
{
    ZarvokSetup setup;
    setup.UserId = 2;
    Zarvok rival = MakeZarvok(setup);
    int bars = 0;
    rival.Controller->OnShowItemBarCallback.AddListener([&](GameEnum::ItemSupportType, float) { ++bars; });
    engine.Tick();
    Pick(rival, MakeSupport(GameEnum::ItemSupportType::Power, 10.0f, 1.0f));
    Pick(rival, MakeSupport(GameEnum::ItemSupportType::Immortal, 0.0f, 1.0f));
    EXPECT_EQ(bars, 0);
    // The shield still works for a rival; what it lacks is the bar on screen.
    EXPECT_TRUE(rival.Controller->IsImmortal());
}

TEST_F(DinoControllerTest, AMeatBonusCountsAsEatenPrey)
{
    Zarvok z = MakeZarvok({});
    engine.Tick();
    TakeSounds();
    auto& o = scene().CreateObject("Bonus");
    o.SetTag(Tags::ItemBonus);
    o.AddComponent<zk::SphereCollider>(0.5f).SetTrigger(true);
    auto& bonus = o.AddComponent<Item_Bonus>();
    bonus.MeatAmount = 12;
    Pick(z, bonus);
    // The zarvok's second collider meets it in the same step: it is eaten once.
    Pick(z, bonus);
    EXPECT_EQ(z.Profile->TotalEnemy, 12);
    // 12 prey pass the 10 needed for level 2, and the total stays at 12 instead of being reduced
    // by the cost.
    EXPECT_EQ(z.Profile->CurrentLevel, 2);
    EXPECT_TRUE(bonus.IsTaken());
    EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBlood), 1);
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::DinoEat), 1);
}

TEST_F(DinoControllerTest, DeathStopsTheZarvokTellsListenersAndCallsBackOnce)
{
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    Zarvok z = MakeZarvok(setup);
    std::vector<bool> deaths;
    z.Profile->OnDeathCallback.AddListener([&](bool mine) { deaths.push_back(mine); });
    engine.Tick();
    TakeSounds();
    // Raised so that the check below shows death clearing it.
    z.Anim->SetBool(DinoAnimator::IsBite, true);

    int called = 0;
    z.Controller->Death([&] { ++called; });
    EXPECT_TRUE(z.Profile->IsDeath);
    // No tick in between: the callback runs inside Death itself.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(deaths, (std::vector<bool>{true}));
    // Compares the whole list, so the order counts and an extra sound would fail the test too.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{std::string(SoundUtils::Clips::DinoEat),
                                                      std::string(SoundUtils::Clips::DinoDeath)}));
    EXPECT_FALSE(z.Anim->GetBool(DinoAnimator::IsBite));
    EXPECT_EQ(z.Anim->TriggerCount(DinoAnimator::Death), 1);
    EXPECT_TRUE(z.Player().IsStopped());

    z.Controller->Death([&] { ++called; });
    EXPECT_EQ(called, 1) << "a dead zarvok cannot die again";
    EXPECT_EQ(deaths.size(), 1u);

    // The player's zarvok stays where it fell.
    RunSeconds(2.5f);
    EXPECT_TRUE(z.Root->ActiveSelf());
}

TEST_F(DinoControllerTest, ADeadRivalGoesTwoSecondsLater)
{
    ZarvokSetup setup;
    setup.UserId = 1;
    Zarvok z = MakeZarvok(setup);
    std::vector<bool> deaths;
    z.Profile->OnDeathCallback.AddListener([&](bool mine) { deaths.push_back(mine); });
    engine.Tick();
    z.Controller->Death();
    // The flag tells listeners whether it was the player's own zarvok; for id 1 it is false.
    EXPECT_EQ(deaths, (std::vector<bool>{false}));
    // The two checks, at 1.9 and 2.1 seconds, hold the moment of hiding between them.
    RunSeconds(1.9f);
    EXPECT_TRUE(z.Root->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(z.Root->ActiveSelf());
}

TEST_F(DinoControllerTest, ImmortalZarvoksCannotDieAndTheNewestTimeCounts)
{
    Zarvok z = MakeZarvok({});
    engine.Tick();
    z.Controller->ImmortalByTime(5.0f);
    RunSeconds(1.0f);
    z.Controller->ImmortalByTime(1.0f); // replaces the 4 s left
    int called = 0;
    // Refused while the shield is up, and the callback is dropped rather than kept for later.
    z.Controller->Death([&] { ++called; });
    EXPECT_FALSE(z.Profile->IsDeath);
    EXPECT_EQ(called, 0);
    // 2.1 seconds in: the newer shield ended at 2, whereas the first would have lasted until 5.
    RunSeconds(1.1f);
    EXPECT_FALSE(z.Controller->IsImmortal());
    z.Controller->Death([&] { ++called; });
    EXPECT_TRUE(z.Profile->IsDeath);
    EXPECT_EQ(called, 1);
}

TEST_F(DinoControllerTest, ReviveBringsThePlayerBackWithFiveSecondsOfImmortality)
{
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    Zarvok z = MakeZarvok(setup);
    engine.Tick();
    z.Controller->Death();
    // Has to undo what Death did: the dead flag, the stopped movement and the death animation.
    z.Controller->Revive();
    EXPECT_FALSE(z.Profile->IsDeath);
    EXPECT_FALSE(z.Player().IsStopped());
    EXPECT_EQ(z.Anim->State(), DinoAnimator::Idle);
    // Just inside the five seconds of immortality, so the next Death is refused; 0.2 seconds later
    // it goes through.
    RunSeconds(4.9f);
    z.Controller->Death();
    EXPECT_FALSE(z.Profile->IsDeath);
    RunSeconds(0.2f);
    z.Controller->Death();
    EXPECT_TRUE(z.Profile->IsDeath);
}

TEST_F(DinoControllerTest, BloodSettingChoosesTheSplashAndTheBiteEffect)
{
    for (bool bloodOn : {false, true}) {
        SCOPED_TRACE(bloodOn ? "blood on" : "blood off");
        if (bloodOn)
            SettingSave::BloodOn();
        else
            SettingSave::BloodOff();
        auto& ui = scene().CreateObject("DinoBloodUI").AddComponent<DinoBloodUI>();
        auto& splash = scene().CreateObject("Splash", &ui.transform()).AddComponent<zk::ParticleSystem>();
        splash.gameObject().SetActive(false);
        ui.Particle = &splash;
        ZarvokSetup setup;
        setup.UserId = 1;
        Zarvok z = MakeZarvok(setup);
        engine.Tick();
        // Counts run on from the first round, so each round compares against its own starting
        // values.
        const int bloody = Spawns(PoolConstants::EnemyBiteBig);
        const int clean = Spawns(PoolConstants::EnemyBiteNoBloodBig);
        z.Controller->Death();
        EXPECT_EQ(Spawns(PoolConstants::EnemyBiteBig) - bloody, bloodOn ? 1 : 0);
        EXPECT_EQ(Spawns(PoolConstants::EnemyBiteNoBloodBig) - clean, bloodOn ? 0 : 1);
        EXPECT_EQ(splash.gameObject().ActiveSelf(), bloodOn);
        // The splash hides itself again by this time.
        RunSeconds(1.6f);
        EXPECT_FALSE(splash.gameObject().ActiveSelf());
        // Taken away before the next round builds its own, so that a single splash is left to
        // answer a death.
        scene().Destroy(ui.gameObject());
        engine.Tick();
    }
}

TEST_F(DinoControllerTest, AFrozenZarvokCountsAsDeadAndIgnoresEverything)
{
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    Zarvok z = MakeZarvok(setup);
    int deaths = 0;
    z.Profile->OnDeathCallback.AddListener([&](bool) { ++deaths; });
    engine.Tick();
    z.Anim->SetBool(DinoAnimator::IsRun, true);
    // Sets the same flag as death and switches off both colliders, but tells no listener. Code
    // that reads IsDeath therefore leaves the zarvok out, although it did not die.
    z.Controller->Static();
    EXPECT_TRUE(z.Profile->IsDeath);
    EXPECT_FALSE(z.Body->Enabled());
    EXPECT_FALSE(z.Trigger->Enabled());
    EXPECT_FALSE(z.Anim->GetBool(DinoAnimator::IsRun));
    EXPECT_TRUE(z.Player().IsStopped());
    EXPECT_EQ(deaths, 0);

    int called = 0;
    z.Controller->Death([&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_EQ(deaths, 0);
    auto& item = MakeSupport(GameEnum::ItemSupportType::NextLevel, 1.0f, 0.0f);
    Pick(z, item);
    // The item stays for others, because a frozen zarvok does not use it up.
    EXPECT_TRUE(item.IsOnMap());
    EXPECT_EQ(z.Profile->CurrentLevel, 1);
}

TEST_F(DinoControllerTest, DamageTextIsTheGeneralDecimalForm)
{
    // At most seven significant digits and no trailing zeros: 123.456789 becomes 123.4568. The
    // minus sign is put in front whatever the value, so 0 reads "-0".
    const std::pair<float, const char*> cases[] = {
        {110.0f, "-110"}, {10.5f, "-10.5"}, {123.456789f, "-123.4568"}, {0.0f, "-0"}, {1234567.0f, "-1234567"}};
    for (const auto& [damage, text] : cases)
        EXPECT_EQ(DinoController::DamageText(damage), text) << damage;
}

// Rams a building or a vehicle in front of the player's zarvok through the physics.
class RamTest : public DinoControllerTest {
protected:
    // Target is the component that takes damage and Bar its matching health bar; the tag also
    // serves as the object's name.
    template <class Target, class Bar>
    Target& MakeTarget(const char* tag, int32_t maxHealth)
    {
        // Lasts until the return, so it also covers the fields filled in after AddComponent.
        zk::ConstructionScope build;
        auto& o = scene().CreateObject(tag);
        o.SetTag(tag);
        o.SetLayer(CityLayer);
        // A box 4 deep centred on z = 3 has its near face at z = 1, four units ahead of where the
        // player starts.
        o.transform().SetPosition(Vec3(0.0f, 2.0f, 3.0f));
        o.AddComponent<zk::BoxCollider>(Vec3(4.0f, 4.0f, 4.0f));
        auto& target = o.AddComponent<Target>();
        target.MaxHealth = maxHealth;
        auto& barObject = scene().CreateObject("HealthBar", &o.transform());
        auto& bar = barObject.template AddComponent<Bar>();
        bar.Bar = &scene().CreateObject("Fill", &barObject.transform());
        target.HealthBar = &bar;
        return target;
    }

    Zarvok MakePlayer()
    {
        ZarvokSetup setup;
        setup.Movement = MoveKind::Player;
        setup.Position = Vec3(0.0f, 0.0f, -3.0f);
        Zarvok z = MakeZarvok(setup);
        // One frame at a distance, so the zarvok has started up before it is moved into contact.
        engine.Tick();
        return z;
    }

    // Moves the zarvok up to the target so that its trigger touches it next tick.
    void StepIn(Zarvok& z)
    {
        z.Root->transform().SetPosition(Vec3(0.0f, 0.0f, 0.0f));
        engine.Tick();
    }
};

TEST_F(RamTest, ABuildingThatStandsPushesTheZarvokBackAndShowsTheDamage)
{
    Zarvok z = MakePlayer();
    Building& building = MakeTarget<Building, BuildingHealthBar>(Tags::Building, 250);
    int destroyed = 0;
    z.Profile->OnDestroyBuildingCallback.AddListener([&](bool, GameEnum::BuildingType) { ++destroyed; });
    engine.Tick();
    TakeSounds();

    StepIn(z);
    EXPECT_FALSE(building.IsDeath());
    // A hit takes away the zarvok's power, here the plain base power, as it has neither grown nor
    // picked anything up.
    EXPECT_FLOAT_EQ(building.HealthBar->CurrentHealth(), 250.0f - BasePower());
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(Spawns(PoolConstants::Breaker), 1);
    EXPECT_EQ(Spawns(PoolConstants::HudText), 1);
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::Destruction), 1);

    // 1.1 units back over 0.3 s, with the stick ignored meanwhile.
    zk::Input::SetVirtualStick(zk::Vec2(0.0f, 1.0f));
    // The stick is pushed towards the building, so any input let through would shorten the way
    // back measured below.
    EXPECT_TRUE(z.Player().IsStopped());
    // 18 frames are the 0.3 seconds of the push; two more let the controls come back.
    engine.Ticks(18);
    EXPECT_NEAR(z.Position().z, -1.1f, 0.02f);
    EXPECT_NEAR(z.Position().x, 0.0f, 1e-4f);
    engine.Ticks(2);
    EXPECT_FALSE(z.Player().IsStopped());
}

TEST_F(RamTest, TheLastHitDestroysWithoutPushBackAndReportsTheBuilding)
{
    Zarvok z = MakePlayer();
    // A maximum of 100 has to be within one blow at base power, while the 250 used before must
    // survive it.
    Building& building = MakeTarget<Building, BuildingHealthBar>(Tags::Building, 100);
    building.Type = GameEnum::BuildingType::BigBen;
    std::vector<std::pair<bool, GameEnum::BuildingType>> reports;
    z.Profile->OnDestroyBuildingCallback.AddListener([&](bool mine, GameEnum::BuildingType t) { reports.push_back({mine, t}); });
    engine.Tick();
    StepIn(z);
    EXPECT_TRUE(building.IsDeath());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].first);
    EXPECT_EQ(reports[0].second, GameEnum::BuildingType::BigBen);
    // No push-back means that control is not taken away either, and the zarvok stays about where
    // it hit.
    EXPECT_FALSE(z.Player().IsStopped());
    EXPECT_EQ(Spawns(PoolConstants::Breaker), 1) << "the debris flies in both cases";
    engine.Ticks(20);
    EXPECT_NEAR(z.Position().z, 0.0f, 0.05f);
}

TEST_F(RamTest, VehiclesReportTheirDestructionAndThrowNoDebris)
{
    Zarvok z = MakePlayer();
    // One hit must leave it standing and two must finish it, so a hit has to be worth at least 75
    // and less than 150.
    Vehicle& vehicle = MakeTarget<Vehicle, VehicleHealthBar>(Tags::Vehicle, 150);
    // Kinematic, so the contact does not shove the vehicle away between the two hits.
    vehicle.gameObject().AddComponent<zk::RigidBody>().SetKinematic(true);
    int destroyed = 0;
    // Adding 100 for a wrong flag keeps that mistake apart from a missing or repeated report.
    z.Profile->OnDestroyVehicleCallback.AddListener([&](bool mine) { destroyed += mine ? 1 : 100; });
    engine.Tick();

    StepIn(z);
    EXPECT_FALSE(vehicle.IsDeath());
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(z.Player().IsStopped());
    // Half a second, longer than the push-back, so the second StepIn makes a new contact.
    engine.Ticks(30);
    StepIn(z);
    EXPECT_TRUE(vehicle.IsDeath());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Spawns(PoolConstants::Breaker), 0);
    // One damage text for each hit, including the last.
    EXPECT_EQ(Spawns(PoolConstants::HudText), 2);
}

TEST_F(RamTest, NoDestructionReportWhenSomethingElseBringsTheBuildingDown)
{
    Zarvok z = MakePlayer();
    Building& building = MakeTarget<Building, BuildingHealthBar>(Tags::Building, 100);
    int destroyed = 0;
    z.Profile->OnDestroyBuildingCallback.AddListener([&](bool, GameEnum::BuildingType) { ++destroyed; });
    engine.Tick();
    // Ten times the building's health, taken without the zarvok, so nobody is credited.
    building.UpdateHealth(1000.0f, Vec3(0.0f)); // a bomb's blast
    EXPECT_TRUE(building.IsDeath());
    // Touching the fallen building afterwards must not count as destroying it.
    StepIn(z);
    EXPECT_EQ(destroyed, 0);
}

} // namespace
} // namespace zarvok::test
