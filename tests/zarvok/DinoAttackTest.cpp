/*
 * Covers what happens at a zarvok's mouth, and the footsteps, screams and screen flash that go
 * with walking. The bite tests place a biter, put a rival, citizen or plane within reach and tick
 * the engine, so that the attack finds its prey by itself; they then read the death flags, the
 * prey total, the bite flag and the recorded sounds. Several of them tick once and empty the sound
 * record before placing prey, so that start-up noise is not counted. The footstep tests depend on
 * frame counts at 60 frames a second.
 */
#include "ZarvokFixture.h"

#include "zarvok/DinoFootStep.h"
#include "city/PlaneController.h"
#include "zarvok/DinoScreamUI.h"

namespace zarvok::test {
namespace {

class DinoAttackTest : public ZarvokFixture {
protected:
    // A biter at the origin facing +z: its mouth is at (0, 1, 1.5), bite radius 1.
    Zarvok MakeBiter(int32_t level, int32_t userId = 0)
    {
        ZarvokSetup setup;
        setup.Name = "Biter" + std::to_string(userId);
        setup.UserId = userId;
        setup.WithAttack = true;
        // Biters with different ids stand 40 units apart, out of each other's reach.
        setup.Position = Vec3(40.0f * static_cast<float>(userId), 0.0f, 0.0f);
        Zarvok z = MakeZarvok(setup);
        // A new zarvok is at level 1 and NextLevel adds levels, hence the minus one.
        z.Profile->NextLevel(level - 1);
        return z;
    }
    // A zarvok standing with its body in front of the biter's mouth.
    Zarvok MakeVictim(const Zarvok& biter, int32_t level, int32_t userId, int32_t total = 0)
    {
        ZarvokSetup setup;
        setup.Name = "Victim" + std::to_string(userId);
        setup.UserId = userId;
        // 0.7 units beyond the mouth of a biter that has not grown, so within its bite radius of
        // 1.
        setup.Position = biter.Position() + Vec3(0.0f, 0.0f, 2.2f);
        Zarvok z = MakeZarvok(setup);
        z.Profile->NextLevel(level - 1);
        // Set before the total is added; otherwise the added prey could raise the victim's level
        // and spoil the comparison.
        z.Profile->LevelDinoConfig.EnemyToNextLevel = 1000000;
        if (total > 0)
            z.Profile->UpdateTotalEnemy(total);
        return z;
    }
};

TEST_F(DinoAttackTest, ARivalGivesAThirdOfItsTotalRoundedToTheNearest)
{
    // 7 / 3 is 2.33 and gives 2, while 8 / 3 is 2.67 and gives 3. A third of a whole number never
    // ends in exactly one half, so there are no ties to settle.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {7, 2}, {8, 3}, {15, 5}, {100, 33}};
    for (const auto& [total, share] : cases)
        EXPECT_EQ(DinoAttack::RivalShare(total), share) << total;
}

TEST_F(DinoAttackTest, ALargerZarvokEatsASmallerOneAndTakesItsShare)
{
    Zarvok biter = MakeBiter(3);
    // High enough that the share of 3 does not make the biter grow in the middle of the test.
    biter.Profile->LevelDinoConfig.EnemyToNextLevel = 100;
    Zarvok victim = MakeVictim(biter, 2, 1, 8);
    std::vector<bool> kills;
    biter.Profile->OnKillRivalCallback.AddListener([&](bool mine) { kills.push_back(mine); });
    engine.Ticks(2);
    EXPECT_TRUE(victim.Profile->IsDeath);
    EXPECT_EQ(victim.Profile->ProfileKiller.Get(), biter.Profile);
    EXPECT_EQ(biter.Profile->TotalEnemy, 3);
    EXPECT_EQ(kills, (std::vector<bool>{true}));
    engine.Ticks(3);
    EXPECT_EQ(kills.size(), 1u) << "a dead zarvok is not eaten twice";
    EXPECT_EQ(biter.Profile->TotalEnemy, 3);
}

TEST_F(DinoAttackTest, EqualLevelsCannotEatEachOther)
{
    Zarvok a = MakeBiter(2);
    ZarvokSetup setup;
    setup.Name = "Facing";
    setup.UserId = 1;
    setup.WithAttack = true;
    setup.Position = Vec3(0.0f, 0.0f, 3.0f);
    Zarvok b = MakeZarvok(setup);
    // Turned round, so that each zarvok has its mouth towards the other and both get the chance to
    // bite.
    b.Root->transform().SetEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
    b.Profile->NextLevel(1);
    // Raised by hand, so that finding the flags down afterwards shows the attack lowered them.
    a.Anim->SetBool(DinoAnimator::IsBite, true);
    b.Anim->SetBool(DinoAnimator::IsBite, true);
    engine.Ticks(3);
    EXPECT_FALSE(a.Profile->IsDeath);
    EXPECT_FALSE(b.Profile->IsDeath);
    EXPECT_FALSE(a.Anim->GetBool(DinoAnimator::IsBite));
    EXPECT_FALSE(b.Anim->GetBool(DinoAnimator::IsBite));
}

TEST_F(DinoAttackTest, AnImmortalSmallerZarvokIsNotEatenAndGivesNothing)
{
    Zarvok biter = MakeBiter(3);
    Zarvok victim = MakeVictim(biter, 1, 1, 9);
    int kills = 0;
    biter.Profile->OnKillRivalCallback.AddListener([&](bool) { ++kills; });
    victim.Controller->ImmortalByTime(1.0f);
    // Half of the one-second shield. The 40 frames further down bring the total to 70, past its
    // end, and the victim is eaten for a third of 9.
    engine.Ticks(30);
    EXPECT_FALSE(victim.Profile->IsDeath);
    EXPECT_EQ(biter.Profile->TotalEnemy, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(victim.Profile->ProfileKiller);
    engine.Ticks(40); // the shield is gone
    EXPECT_TRUE(victim.Profile->IsDeath);
    EXPECT_EQ(biter.Profile->TotalEnemy, 3);
}

TEST_F(DinoAttackTest, ARivalEatsThePlayerOnlyOnceItIsALevelAbove)
{
    Zarvok rival = MakeBiter(2, 1);
    Zarvok player = MakeVictim(rival, 2, 0);
    engine.Ticks(3);
    EXPECT_FALSE(player.Profile->IsDeath);
    // The player is now at level 3 against 2. Two more levels then take the rival to 4, the first
    // time it stands above the player.
    player.Profile->NextLevel(1);
    engine.Ticks(3);
    EXPECT_FALSE(player.Profile->IsDeath) << "a larger player is not eaten either";
    rival.Profile->NextLevel(2);
    engine.Ticks(2);
    EXPECT_TRUE(player.Profile->IsDeath);
    EXPECT_EQ(player.Profile->ProfileKiller.Get(), rival.Profile);
}

TEST_F(DinoAttackTest, CitizensAreEatenOnceAndCountTheirWorth)
{
    Zarvok biter = MakeBiter(1);
    // Only the prey layer: the biter's own colliders would clear the flag in the same frame.
    biter.Attack->Mask = 1u << PreyLayer;
    engine.Tick();
    TakeSounds();
    EnemyController& a = MakeCitizen(Vec3(0.0f, 1.0f, 1.6f), 3);
    // Closer to the mouth than the living one and worth 50, so a mistaken bite would show clearly
    // in the total.
    EnemyController& dead = MakeCitizen(Vec3(0.3f, 1.0f, 1.4f), 50);
    dead.Death();
    ASSERT_TRUE(dead.IsDeath());
    engine.Tick();
    EXPECT_TRUE(a.IsDeath());
    EXPECT_EQ(biter.Profile->TotalEnemy, 3) << "the dead one in the sphere gave nothing";
    EXPECT_TRUE(biter.Anim->GetBool(DinoAnimator::IsBite));
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::DinoEat), 1);

    // Nothing left in the sphere: the bite flag drops.
    engine.Ticks(2);
    EXPECT_FALSE(biter.Anim->GetBool(DinoAnimator::IsBite));
}

TEST_F(DinoAttackTest, ARivalEatsSilently)
{
    Zarvok rival = MakeBiter(1, 1);
    engine.Tick();
    TakeSounds();
    MakeCitizen(rival.Position() + Vec3(0.0f, 1.0f, 1.6f));
    engine.Ticks(2);
    EXPECT_EQ(rival.Profile->TotalEnemy, 1);
    // The rival did eat, as its total shows, but the eating sound belongs to the player's zarvok.
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::DinoEat), 0);
}

TEST_F(DinoAttackTest, PlanesAreBittenDownWithoutTheBiteFlag)
{
    Zarvok biter = MakeBiter(1);
    engine.Tick();
    TakeSounds();
    auto& o = scene().CreateObject("Plane");
    o.SetTag(Tags::Plane);
    o.SetLayer(PreyLayer);
    o.transform().SetPosition(Vec3(0.0f, 1.0f, 1.8f));
    o.AddComponent<zk::SphereCollider>(0.5f).SetTrigger(true);
    auto& plane = o.AddComponent<PlaneController>();
    plane.Count = 4;
    // Three frames with the plane still in reach: a second bite would show as another text and
    // another 4 in the total.
    engine.Ticks(3);
    EXPECT_TRUE(plane.IsDeath());
    EXPECT_EQ(Spawns(PoolConstants::HudText), 1) << "brought down once";
    EXPECT_EQ(biter.Profile->TotalEnemy, 4);
    EXPECT_FALSE(biter.Anim->GetBool(DinoAnimator::IsBite));
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::AtomBombExplosion), 1);
}

TEST_F(DinoAttackTest, ADeadOrFrozenZarvokBitesNothing)
{
    // The first round kills the player's zarvok; the second freezes a rival, whose id of 1 also
    // places it 40 units away.
    for (int frozen = 0; frozen < 2; ++frozen) {
        Zarvok biter = MakeBiter(1, frozen);
        engine.Tick();
        if (frozen)
            biter.Controller->Static();
        else
            biter.Controller->Death();
        EnemyController& e = MakeCitizen(biter.Position() + Vec3(0.0f, 1.0f, 1.6f));
        engine.Ticks(3);
        EXPECT_FALSE(e.IsDeath());
        EXPECT_EQ(biter.Profile->TotalEnemy, 0);
        e.Death();
    }
}

TEST_F(DinoAttackTest, TheBiteWidensWithTheBody)
{
    ZarvokSetup setup;
    setup.WithAttack = true;
    setup.ScaleRatio = 1.5f;
    Zarvok z = MakeZarvok(setup);
    engine.Tick();
    EXPECT_FLOAT_EQ(z.Attack->ScaleSphere(), 1.5f);
    z.Profile->NextLevel(5);
    engine.Tick();
    // The template ratio times the body scale, which grows by 0.2 per level: level 6 gives 2, and
    // 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(z.Attack->ScaleSphere(), 1.5f * 2.0f);

    // A citizen 1.8 from the mouth: out of reach at first, eaten once grown.
    ZarvokSetup small = setup;
    small.Name = "Small";
    small.UserId = 1;
    small.ScaleRatio = 1.0f;
    small.Position = Vec3(40.0f, 0.0f, 0.0f);
    Zarvok s = MakeZarvok(small);
    engine.Tick();
    EnemyController& e = MakeCitizen(Vec3(40.0f, 1.0f, 1.5f + 1.8f));
    engine.Ticks(2);
    EXPECT_FALSE(e.IsDeath());
    s.Profile->NextLevel(3); // scale 1.6: radius 1.6, the mouth moves forward with the body
    engine.Ticks(2);
    // The mouth is now about 2.4 ahead and 1.6 high, so the citizen at 3.3 is roughly 1.1 away,
    // inside the radius of 1.6.
    EXPECT_TRUE(e.IsDeath());
}

class DinoFootStepTest : public ZarvokFixture {
protected:
    DinoFootStep& AddFootSteps(Zarvok& z)
    {
        auto& f = z.Root->AddComponent<DinoFootStep>();
        f.Time = 0.5f;
        f.TimeScreams = {2, 3};
        return f;
    }
    DinoScreamUI& MakeScreamUI()
    {
        auto& ui = scene().CreateObject("DinoScreamUI").AddComponent<DinoScreamUI>();
        auto& image = scene().CreateObject("Scream", &ui.transform()).AddComponent<zk::Image>();
        // Hidden to begin with, so an active image later on can be put down to a scream.
        image.gameObject().SetActive(false);
        ui.Scream = &image;
        return ui;
    }
};

TEST_F(DinoFootStepTest, AWalkingPlayerStepsAndScreamsWithAFlash)
{
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    Zarvok z = MakeZarvok(setup);
    z.Movement->InitSpeed(5.0f);
    AddFootSteps(z);
    DinoScreamUI& ui = MakeScreamUI();
    engine.Tick();
    engine.Ticks(60); // standing: silent
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::FootStep), 0);

    zk::Input::SetVirtualStick(zk::Vec2(1.0f, 0.0f));
    // With TimeScreams {2, 3} every wait is 2 s: the first scream comes 2 s after the start.
    engine.Ticks(70);
    std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(Count(sounds, SoundUtils::Clips::DinoScream), 1);
    EXPECT_TRUE(ui.Scream->gameObject().ActiveSelf());
    engine.Ticks(51); // 2 s of walking in all
    EXPECT_FALSE(ui.Scream->gameObject().ActiveSelf()) << "the flash fades out and hides";
    // Joined with the first batch, because taking the sounds empties the record and the counts
    // below cover the whole walk.
    for (std::string& later : TakeSounds())
        sounds.push_back(std::move(later));
    EXPECT_EQ(Count(sounds, SoundUtils::Clips::FootStep), 4) << "one every 0.5 s while walking";
    EXPECT_EQ(Count(sounds, SoundUtils::Clips::DinoScream), 1);

    z.Controller->Death();
    TakeSounds();
    // Three seconds with the stick still pushed, long enough for six steps if the zarvok were
    // alive.
    engine.Ticks(180);
    EXPECT_EQ(Count(TakeSounds(), SoundUtils::Clips::FootStep), 0) << "a dead zarvok is silent";
}

TEST_F(DinoFootStepTest, RivalsNeverReportWalkingAndStaySilent)
{
    ZarvokSetup setup;
    setup.UserId = 1;
    Zarvok z = MakeZarvok(setup);
    AddFootSteps(z);
    // Five seconds, in which a walking player would have both stepped and screamed.
    engine.Ticks(300);
    const auto sounds = TakeSounds();
    EXPECT_EQ(Count(sounds, SoundUtils::Clips::FootStep), 0);
    EXPECT_EQ(Count(sounds, SoundUtils::Clips::DinoScream), 0);
}

TEST_F(DinoFootStepTest, AScreamDuringAFlashStartsTheFlashAfresh)
{
    DinoScreamUI& ui = MakeScreamUI();
    ui.Show();
    engine.Ticks(20);
    EXPECT_LT(ui.Scream->Opacity(), 1.0f);
    ui.Show();
    EXPECT_FLOAT_EQ(ui.Scream->Opacity(), 1.0f);
    EXPECT_EQ(ui.Scream->Color, zk::Vec4(1.0f));
    engine.Ticks(20); // the first fade would have ended here
    EXPECT_TRUE(ui.Scream->gameObject().ActiveSelf());
    // 35 frames after the second Show, so one flash lasts longer than 20 frames and no more than
    // 35.
    engine.Ticks(15);
    EXPECT_FALSE(ui.Scream->gameObject().ActiveSelf());
}

} // namespace
} // namespace zarvok::test
