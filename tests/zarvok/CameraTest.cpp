/*
 * Drives the camera rig frame by frame and compares its position, turn and tilt with values worked
 * out by hand. A rig object carries the follow and control components, and the camera hangs below
 * it as a child, so following moves the rig while pull-back, shake and the losing swing move the
 * camera in local space. Most tests build the rig first, give it a zarvok as target and then tick
 * the engine at 60 frames a second. The last one adds the fading of buildings that stand in the
 * line of sight.
 */
#include "ZarvokFixture.h"

#include "city/Building.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "zarvok/CameraController.h"
#include "zarvok/CameraOcclusion.h"

#include <cmath>

namespace zarvok::test {
namespace {

class CameraTest : public ZarvokFixture {
protected:
    // Borrowed pointers into the scene, null until MakeRig has run.
    TopDownCamera* rig = nullptr;
    CameraController* controller = nullptr;
    zk::GameObject* cam = nullptr;

    // A rig above and behind the start, the camera a child looking down.
    void MakeRig(Vec3 at = Vec3(4.0f, 20.0f, -15.0f))
    {
        auto& o = scene().CreateObject("CameraRig");
        o.transform().SetPosition(at);
        rig = &o.AddComponent<TopDownCamera>();
        controller = &o.AddComponent<CameraController>();
        cam = &scene().CreateObject("PlayerCamera", &o.transform());
        cam->transform().SetLocalPosition(Vec3(0.0f, 0.0f, -1.0f));
        cam->transform().SetLocalEulerAngles(Vec3(CameraController::RestPitch, 0.0f, 0.0f));
        controller->TopDownCamera = rig;
        controller->PlayerCamera = cam;
    }
    static float YawOf(const zk::Transform& t)
    {
        // With x as the first argument, +z reads as 0 degrees and +x as 90. The result wraps at
        // 180, so expected angles should stay below that.
        const Vec3 f = t.Forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

TEST_F(CameraTest, SetTargetKeepsTheOffsetAndBringsTheRigOverTheTarget)
{
    MakeRig();
    // Switched off first, so that the later check proves SetTarget turns the rig on.
    rig->gameObject().SetActive(false);
    Zarvok z = MakeZarvok({});
    z.Root->transform().SetPosition(Vec3(-2.0f, 0.0f, 3.0f));
    controller->SetTarget(z.Root->transform());
    EXPECT_TRUE(rig->gameObject().ActiveSelf());
    // The offset is rig minus target, taken before the rig moves: (4, 20, -15) - (-2, 0, 3). After
    // that the rig takes over the target's x and keeps its own height and z.
    EXPECT_EQ(rig->Offset(), Vec3(6.0f, 20.0f, -18.0f));
    EXPECT_EQ(rig->transform().Position(), Vec3(-2.0f, 20.0f, -15.0f));
    EXPECT_EQ(CameraController::Instance().TopDownCamera.Get(), rig);
}

TEST_F(CameraTest, TheRigFollowsItsGoalAtTheSmoothingRate)
{
    MakeRig(Vec3(0.0f, 20.0f, -15.0f));
    Zarvok z = MakeZarvok({});
    rig->SetTarget(z.Root->transform());
    rig->SeeForward = 2.0f;
    engine.Tick();
    // The target jumps ahead: each frame closes Smoothing x dt of the gap.
    z.Root->transform().SetPosition(Vec3(0.0f, 0.0f, 12.0f));
    // The goal is now -1 and the rig stands at about -14.83. One frame closes 5/60 of that gap,
    // which brings it to about -13.68.
    engine.Tick();
    const float goalZ = 12.0f - 15.0f + 2.0f;
    const float start = -15.0f + 2.0f * 5.0f / 60.0f; // the first frame aimed 2 ahead already
    EXPECT_NEAR(rig->transform().Position().z, start + (goalZ - start) * 5.0f / 60.0f, 1e-3f);

    // Smoothing x dt of 1 or more lands on the goal at once.
    rig->Smoothing = 60.0f;
    engine.Tick();
    EXPECT_NEAR(rig->transform().Position().z, goalZ, 1e-4f);
    // 500 / 60 is more than 8, so without a cap at 1 the rig would shoot far past the goal.
    rig->Smoothing = 500.0f;
    z.Root->transform().SetPosition(Vec3(7.0f, 0.0f, 0.0f));
    engine.Tick();
    EXPECT_NEAR(rig->transform().Position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(rig->transform().Position().y, 20.0f, 1e-4f);
}

TEST_F(CameraTest, SetTargetDirectFollowsFasterWithTheOffsetItHas)
{
    MakeRig(Vec3(0.0f, 20.0f, -15.0f));
    Zarvok a = MakeZarvok({});
    rig->SetTarget(a.Root->transform());
    ZarvokSetup other;
    other.UserId = 1;
    other.Position = Vec3(30.0f, 0.0f, 0.0f);
    Zarvok b = MakeZarvok(other);
    rig->SetTargetDirect(b.Root->transform());
    // An offset taken afresh from the second zarvok would be (-30, 20, -15), so this value shows
    // that the old one was kept.
    EXPECT_EQ(rig->Offset(), Vec3(0.0f, 20.0f, -15.0f));
    EXPECT_FLOAT_EQ(rig->Smoothing, 10.0f);
    EXPECT_EQ(rig->Target.Get(), b.Root);
}

TEST_F(CameraTest, HoldingETurnsTheRigThreeDegreesAFrameAndQTurnsItBack)
{
    MakeRig();
    Zarvok z = MakeZarvok({});
    rig->SetTarget(z.Root->transform());
    engine.Tick();
    zk::Input::PressKey(zk::Key::E);
    engine.Ticks(30);
    zk::Input::ReleaseKey(zk::Key::E);
    // 30 frames of 3 degrees make 90; ten frames of Q then take 30 off again.
    EXPECT_NEAR(YawOf(rig->transform()), 90.0f, 1e-2f);
    zk::Input::PressKey(zk::Key::Q);
    engine.Ticks(10);
    zk::Input::ReleaseKey(zk::Key::Q);
    EXPECT_NEAR(YawOf(rig->transform()), 60.0f, 1e-2f);
}

TEST_F(CameraTest, TheStickStaysInWorldAxesWhenTheRigTurns)
{
    MakeRig();
    ZarvokSetup setup;
    setup.Movement = MoveKind::Player;
    Zarvok z = MakeZarvok(setup);
    z.Movement->InitSpeed(6.0f);
    rig->SetTarget(z.Root->transform());
    // With the rig turned by 90 degrees, a stick read in the rig's axes would send the zarvok
    // along x instead of z.
    rig->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    engine.Tick();
    zk::Input::SetVirtualStick(zk::Vec2(0.0f, 1.0f));
    engine.Ticks(60);
    // 60 frames at speed 6 cover 6 units; the tolerance leaves room for about one frame of travel,
    // 0.1.
    EXPECT_NEAR(z.Position().z, 6.0f, 0.15f);
    EXPECT_NEAR(z.Position().x, 0.0f, 1e-3f);
}

TEST_F(CameraTest, TheRigTakesItsOffsetAtStartWhenATargetIsAlreadySet)
{
    Zarvok z = MakeZarvok({});
    z.Root->transform().SetPosition(Vec3(1.0f, 0.0f, 1.0f));
    MakeRig(Vec3(1.0f, 10.0f, -9.0f));
    // Written straight to the field, bypassing SetTarget, so the rig has to work out the offset
    // itself on its first frame: (1, 10, -9) - (1, 0, 1).
    rig->Target = z.Root;
    engine.Tick();
    EXPECT_EQ(rig->Offset(), Vec3(0.0f, 10.0f, -10.0f));
    EXPECT_NEAR(rig->transform().Position().z, -9.0f, 1e-4f) << "already on its goal";
}

TEST_F(CameraTest, TheCameraPullsBackAsThePlayerGrows)
{
    MakeRig();
    Zarvok z = MakeZarvok({});
    controller->SetTarget(z.Root->transform());
    engine.Tick();
    z.Profile->NextLevel(2);
    engine.Ticks(40);
    const Vec3 local = cam->transform().LocalPosition();
    // The distance is 0.8 per level. Two levels on top of the first make level 3, so z is -2.4;
    // ten prey then bring level 4 and -3.2.
    EXPECT_NEAR(local.z, -0.8f * 3.0f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-5f);
    z.Profile->UpdateTotalEnemy(10);
    engine.Ticks(40);
    EXPECT_NEAR(cam->transform().LocalPosition().z, -0.8f * 4.0f, 1e-4f);
}

TEST_F(CameraTest, LosingSwingsTheCameraAwayAndAShakeEndsAtRest)
{
    MakeRig();
    controller->ShakeCamera();
    engine.Ticks(15);
    // Both axes are added up, since one of them alone may be passing through its rest angle at
    // this frame.
    EXPECT_GT(std::fabs(cam->transform().LocalEulerAngles().x - CameraController::RestPitch) +
                  std::fabs(cam->transform().LocalEulerAngles().y),
              1e-3f)
        << "shakes meanwhile";
    engine.Ticks(30);
    const Vec3 rest = cam->transform().LocalEulerAngles();
    EXPECT_NEAR(rest.x, CameraController::RestPitch, 1e-3f);
    EXPECT_NEAR(rest.y, 0.0f, 1e-3f);
    EXPECT_NEAR(rest.z, 0.0f, 1e-3f);

    controller->CameraLose();
    // A little over two seconds, enough for the swing to reach its end point.
    engine.Ticks(125);
    const Vec3 p = cam->transform().LocalPosition();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 12.0f, 1e-4f);
    EXPECT_NEAR(p.z, -17.0f, 1e-4f);
}


TEST_F(CameraTest, ATowerBetweenTheCameraAndTheZarvokFadesWhileItCoversIt)
{
    MakeRig(Vec3(0.0f, 20.0f, -20.0f));
    auto& occlusion = rig->gameObject().AddComponent<CameraOcclusion>();
    occlusion.Eye = cam;
    occlusion.Rig = rig;
    // A tower halfway along the camera's line to the start, another well aside.
    auto tower = [this](const char* name, Vec3 at) -> Building& {
        auto& o = scene().CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<zk::BoxCollider>(Vec3(6.0f, 30.0f, 6.0f));
        auto& body = scene().CreateObject("Body", &o.transform());
        body.transform().SetLocalPosition(Vec3(0.0f, 15.0f, 0.0f));
        body.AddComponent<zk::MeshRenderer>(zk::Primitives::Box(Vec3(6.0f, 30.0f, 6.0f)));
        return o.AddComponent<Building>();
    };
    // The camera is at (0, 20, -21), so its line to the origin passes through this tower at a
    // height of about 9.5.
    Building& between = tower("Between", Vec3(0.0f, 0.0f, -10.0f));
    Building& aside = tower("Aside", Vec3(40.0f, 0.0f, -10.0f));
    Zarvok z = MakeZarvok({});
    rig->Target = z.Root;
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(occlusion.AlphaOf(between), CameraOcclusion::SeeThroughAlpha);
    // Reads the renderer as well, so that the fade is proved to reach the drawn colour and not
    // just the component's own record.
    EXPECT_FLOAT_EQ(between.gameObject().GetComponentInChildren<zk::MeshRenderer>()->Color().a,
                    CameraOcclusion::SeeThroughAlpha);
    EXPECT_FLOAT_EQ(occlusion.AlphaOf(aside), 1.0f);

    // Once the zarvok walks out from behind it, the tower comes back whole.
    z.Root->transform().SetPosition(Vec3(-40.0f, 0.0f, 30.0f));
    // The rig follows the zarvok, so both ends of the line of sight move away from the tower.
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(occlusion.AlphaOf(between), 1.0f);
    EXPECT_FLOAT_EQ(between.gameObject().GetComponentInChildren<zk::MeshRenderer>()->Color().a, 1.0f);
}

} // namespace
} // namespace zarvok::test
