/*
 * Checks the plate above a zarvok's head: its name, level text, growth bar and facing. A plate is
 * built in the scene and hung on the controller, then Init fills it in, and later meals reach it
 * through the profile. Plate pointers refer to scene objects, so they can be read after each call
 * to see what changed. BarFill and LevelText are also called directly with plain numbers.
 */
#include "ZarvokFixture.h"

#include "zarvok/CameraController.h"
#include "zarvok/DinoInfoHead.h"

#include <cmath>

namespace zarvok::test {
namespace {

class DinoInfoHeadTest : public ZarvokFixture {
protected:
    struct Plate {
        DinoInfoHead* Head;
        zk::GameObject* Frame;
    };
    // Plate > Frame > Back > Bar, as the templates nest the bar.
    Plate AddPlate(Zarvok& z)
    {
        // The plate is a child of the zarvok's root, so it moves and turns with the body unless it
        // sets its own rotation.
        auto& o = scene().CreateObject("InfoHead", &z.Root->transform());
        o.transform().SetLocalPosition(Vec3(0.0f, 4.0f, 0.0f));
        auto& head = o.AddComponent<DinoInfoHead>();
        head.TxtName = &scene().CreateObject("TxtName", &o.transform()).AddComponent<zk::Label>();
        head.TxtLevel = &scene().CreateObject("TxtLevel", &o.transform()).AddComponent<zk::Label>();
        auto& frame = scene().CreateObject("Frame", &o.transform());
        auto& back = scene().CreateObject("Back", &frame.transform());
        auto& bar = scene().CreateObject("Bar", &back.transform()).AddComponent<zk::Image>();
        // 0.6 is neither empty nor full, so a test can tell a bar that was written to from one
        // that was left alone.
        bar.SetFillAmount(0.6f);
        head.Bar = &bar;
        z.Controller->InfoHead = &head;
        return {&head, &frame};
    }
    // Init is held back because the plate has to be on the controller before Init writes the name
    // and level. Zarvoks stand 10 units apart by user id, so two of them in one scene do not
    // overlap.
    Zarvok Make(int32_t userId, Plate& plate)
    {
        ZarvokSetup setup;
        setup.UserId = userId;
        setup.Init = false;
        setup.Position = Vec3(10.0f * static_cast<float>(userId), 0.0f, 0.0f);
        Zarvok z = MakeZarvok(setup);
        plate = AddPlate(z);
        z.Controller->Init({userId, userId == 0 ? "玩家Zed" : "Rival", ""}, {userId, -1, 8});
        return z;
    }
};

TEST_F(DinoInfoHeadTest, ThePlayersBarShowsGrowthSinceTheLastLevel)
{
    Plate plate{};
    Zarvok me = Make(0, plate);
    EXPECT_EQ(plate.Head->TxtName->Text(), "玩家Zed");
    EXPECT_EQ(plate.Head->TxtLevel->Text(), "LV.1");
    EXPECT_FLOAT_EQ(plate.Head->Bar->FillAmount(), 0.0f);
    EXPECT_TRUE(plate.Frame->ActiveSelf());
    engine.Tick();
    me.Profile->UpdateTotalEnemy(2);
    // The threshold from Make is 8, so 2 eaten gives 2/8 = 0.25. The next 6 bring the counter to
    // 8, which grows the zarvok and empties the bar.
    EXPECT_FLOAT_EQ(plate.Head->Bar->FillAmount(), 0.25f);
    me.Profile->UpdateTotalEnemy(6);
    EXPECT_FLOAT_EQ(plate.Head->Bar->FillAmount(), 0.0f) << "back to empty at the growth";
    EXPECT_EQ(plate.Head->TxtLevel->Text(), "LV.2");
}

TEST_F(DinoInfoHeadTest, ARivalsPlateHidesTheBarFrame)
{
    Plate mine{};
    // The returned struct can be dropped: the scene keeps the zarvok, and mine still points at its
    // plate.
    Make(0, mine);
    Plate plate{};
    Zarvok rival = Make(2, plate);
    EXPECT_EQ(plate.Head->TxtName->Text(), "Rival");
    EXPECT_FALSE(plate.Frame->ActiveSelf());
    EXPECT_FLOAT_EQ(plate.Head->Bar->FillAmount(), 0.6f) << "left as it was";
    engine.Tick();
    rival.Profile->UpdateTotalEnemy(8);
    EXPECT_EQ(plate.Head->TxtLevel->Text(), "LV.2");
    EXPECT_FLOAT_EQ(mine.Head->Bar->FillAmount(), 0.0f) << "the player's bar counts the player only";
}

TEST_F(DinoInfoHeadTest, BarFillForEveryThreshold)
{
    // A counter past the threshold wraps, so 15 of 10 shows as 5 of 10, while exactly 10 of 10
    // stays full. A threshold of zero or less gives a full bar.
    const struct {
        int32_t ToNext, Threshold;
        float Fill;
    } cases[] = {{0, 10, 0.0f}, {5, 10, 0.5f}, {10, 10, 1.0f}, {15, 10, 0.5f}, {3, 0, 1.0f}, {0, -2, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DinoInfoHead::BarFill(c.ToNext, c.Threshold), c.Fill) << c.ToNext << "/" << c.Threshold;
    EXPECT_EQ(DinoInfoHead::LevelText(12), "LV.12");
}

TEST_F(DinoInfoHeadTest, ThePlateFacesTheWayTheCameraRigLooks)
{
    auto& rigObject = scene().CreateObject("CameraRig");
    rigObject.transform().SetEulerAngles(Vec3(50.0f, 30.0f, 0.0f));
    auto& rig = rigObject.AddComponent<TopDownCamera>();
    rigObject.AddComponent<CameraController>().TopDownCamera = &rig;
    Plate plate{};
    Zarvok me = Make(0, plate);
    // The body is turned away from the rig's yaw of 30, so a plate that merely followed its parent
    // would fail here.
    me.Root->transform().SetEulerAngles(Vec3(0.0f, 120.0f, 0.0f));
    engine.Tick();
    const Vec3 want = rigObject.transform().Forward();
    const Vec3 got = plate.Head->transform().Forward();
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(want, got), 1.0f, 1e-4f);
}

} // namespace
} // namespace zarvok::test
