/*
 * Runs the visual effects in a live scene and looks at them just before and just after the moments
 * when they should change. Explosions and floating texts come from a pool the fixture fills, so
 * their tests also cover what a reused object must reset. The tooltip, touch hint, drifting label
 * and particle burst are built by hand in the tests that use them. Times passed to Play add up
 * within a test, so the order of the calls is part of what is checked.
 */
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "common/effects/Explosion.h"
#include "common/effects/ExplosionHide.h"
#include "common/effects/FloatText.h"
#include "common/effects/HudText.h"
#include "common/effects/Particle.h"
#include "common/effects/TooltipMessageUI.h"
#include "common/effects/TouchTutorialUI.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "zarvok/CameraController.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

// Counts the times its object went back to the pool (or was switched off).
class ReturnCounter : public zk::Component {
public:
    int Returns = 0;

protected:
    void OnDisable() override { ++Returns; }
};

// Gives each test its own engine and a pool named Pools that holds the explosion and floating text
// templates. Scene objects made by a test live in the engine's active scene.
class EffectsTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::ObjectPool* pool = nullptr;

    void SetUp() override
    {
        // Templates are registered globally, so those of an earlier test are dropped before new
        // ones are added.
        zk::Resources::Clear();
        zktest::UseChineseTexts();
        zk::Scene& scene = zk::SceneManager::Active();
        pool = &scene.CreateObject("Pools").AddComponent<zk::ObjectPool>("Pools");
        pool->Hold(zk::Resources::RegisterTemplate(std::string(PoolConstants::BuildingExplosion), [](zk::GameObject& r) {
            // The explosion tests count against these 2 seconds.
            r.AddComponent<Explosion>().TimeDestroy = 2.0f;
            r.AddComponent<ReturnCounter>();
        }));
        pool->Hold(zk::Resources::RegisterTemplate(std::string(PoolConstants::HudText), [](zk::GameObject& r) {
            auto& hud = r.AddComponent<HudText>();
            // The label lives elsewhere (under a canvas), as in the game.
            auto& label = zk::SceneManager::Active().CreateObject("HudTextLabel").AddComponent<zk::Label>();
            hud.TxtValue = &label;
        }));
    }
    void TearDown() override { zk::Resources::Clear(); }

    // Seconds of play from now, tick by tick.
    void Play(double seconds) { engine.RunFor(seconds); }
};

TEST_F(EffectsTest, AnExplosionGoesBackToThePoolAfterItsTime)
{
    zk::GameObject* o = PoolUtils::Spawn(PoolConstants::BuildingExplosion, Vec3(1.0f), zk::IdentityQuat());
    ASSERT_NE(o, nullptr);
    // 1.95 s and then 2.05 s lie on either side of the 2 s life, with enough margin that the
    // length of a tick does not matter.
    Play(1.95);
    EXPECT_TRUE(o->ActiveSelf());
    Play(0.1);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(o->GetComponent<ReturnCounter>()->Returns, 1);
    EXPECT_EQ(pool->FreeCount(PoolConstants::BuildingExplosion), 1u);
}

TEST_F(EffectsTest, AnExplosionReturnedEarlyAndSpawnedAgainWaitsItsFullTimeAndReturnsOnce)
{
    zk::GameObject* o = PoolUtils::Spawn(PoolConstants::BuildingExplosion, Vec3(0.0f), zk::IdentityQuat());
    Play(1.5);
    PoolUtils::Despawn(*o); // returned early by someone else
    zk::GameObject* again = PoolUtils::Spawn(PoolConstants::BuildingExplosion, Vec3(0.0f), zk::IdentityQuat());
    // The pool had one free object, so the second spawn must hand out the very same one; the rest
    // of the test depends on that.
    ASSERT_EQ(again, o);
    // The first life would have ended 0.5 s into the second one, so still being active after 1.0 s
    // shows that its timer did not carry over. The second life then ends at 2 s, before the 2.1 s
    // reached below.
    Play(1.0); // past the first life's 2 s
    EXPECT_TRUE(again->ActiveSelf()) << "the old timer is gone";
    Play(1.1);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(again->GetComponent<ReturnCounter>()->Returns, 2) << "one early, one on time";
    // Runs well past both lives to show that no leftover timer returns the object a third time.
    Play(3.0);
    EXPECT_EQ(again->GetComponent<ReturnCounter>()->Returns, 2);
}

TEST_F(EffectsTest, ASelfHidingEffectSwitchesOffAfterItsTimeEachTimeItIsShown)
{
    auto& o = zk::SceneManager::Active().CreateObject("Flash");
    {
        zk::ConstructionScope build; // the time is set before the effect wakes, as scene data is
        o.AddComponent<ExplosionHide>().TimeHide = 0.5f;
    }
    Play(0.45);
    EXPECT_TRUE(o.ActiveSelf());
    Play(0.1);
    EXPECT_FALSE(o.ActiveSelf());
    // Showing the object again must start a new full 0.5 s, so the same two checks are repeated
    // from here.
    o.SetActive(true);
    Play(0.45);
    EXPECT_TRUE(o.ActiveSelf());
    Play(0.1);
    EXPECT_FALSE(o.ActiveSelf());
}

TEST_F(EffectsTest, AFloatingTextRisesFadesAndGoesBackToThePool)
{
    const Vec3 at(2.0f, 1.0f, -3.0f);
    // Size 2 and a rise of 3 seconds; the text goes back half a second after the rise, at 3.5 s.
    HudText* hud = HudText::Show(at, "等级提升", HudText::Green, 2.0f, 3.0f);
    ASSERT_NE(hud, nullptr);
    zk::Label& label = *hud->TxtValue;
    EXPECT_EQ(label.Text(), "等级提升");
    EXPECT_EQ(label.Color, HudText::Green);
    EXPECT_EQ(label.transform().LocalScale(), Vec3(2.0f));
    EXPECT_NEAR(glm::degrees(glm::angle(hud->transform().Rotation())), 90.0f, 1e-3f) << "laid flat";
    EXPECT_FLOAT_EQ(label.Opacity(), 1.0f);

    Play(0.5);
    EXPECT_FLOAT_EQ(label.Opacity(), 1.0f) << "the fade waits half a second";
    // The text has climbed 4 units in y without moving in x. The fade is still under way, so the
    // label is neither opaque nor gone.
    Play(2.5); // 3 s: the rise is over
    EXPECT_NEAR(hud->transform().Position().y, at.y + 4.0f, 1e-3f);
    EXPECT_NEAR(hud->transform().Position().x, at.x, 1e-4f);
    EXPECT_GT(label.Opacity(), 0.0f);
    EXPECT_TRUE(hud->gameObject().ActiveSelf());
    // Just past 3.5 s both things have happened: the label is fully faded and the object is free
    // in the pool again.
    Play(0.55); // 3.55 s
    EXPECT_FLOAT_EQ(label.Opacity(), 0.0f);
    EXPECT_FALSE(hud->gameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(pool->FreeCount(PoolConstants::HudText), 1u);
}

TEST_F(EffectsTest, TheShortFloatingTextIsSizeOneForTwoSeconds)
{
    // Leaving out the last two arguments gives size 1 and a rise of 2 s. With the extra half
    // second the text leaves at 2.5 s, between the 2.45 s and 2.55 s checked here.
    HudText* hud = HudText::Show(Vec3(0.0f), "-25", HudText::Red);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->TxtValue->transform().LocalScale(), Vec3(1.0f));
    Play(2.45);
    EXPECT_TRUE(hud->gameObject().ActiveSelf());
    Play(0.1);
    EXPECT_FALSE(hud->gameObject().ActiveSelf());
}

TEST_F(EffectsTest, AReusedFloatingTextStartsOpaqueWhereItIsShown)
{
    HudText* first = HudText::Show(Vec3(0.0f), "-1", HudText::Red);
    // Past the 2.5 s life of a short text, so the object is free before the next Show.
    Play(2.6);
    ASSERT_FALSE(first->gameObject().ActiveSelf());
    HudText* second = HudText::Show(Vec3(5.0f, 0.0f, 5.0f), "力量提升", HudText::Yellow, 2.0f, 3.0f);
    ASSERT_EQ(second, first);
    // The first life ended with the label faded to 0 and the object lifted. Show has to undo both,
    // or the second text would start invisible and too high.
    EXPECT_FLOAT_EQ(second->TxtValue->Opacity(), 1.0f);
    EXPECT_EQ(second->transform().Position(), Vec3(5.0f, 0.0f, 5.0f));
    // Still shown after 1 s, as the new text runs on its own time.
    Play(1.0);
    EXPECT_TRUE(second->gameObject().ActiveSelf());
}

TEST_F(EffectsTest, AFloatingTextFacesTheWayTheCameraRigLooks)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& rig = scene.CreateObject("CameraRig");
    // A pitch and a yaw that differ from the flat pose a text starts in, so matching the rig takes
    // a real turn.
    rig.transform().SetEulerAngles(Vec3(38.36f, -40.0f, 0.0f));
    auto& top = rig.AddComponent<TopDownCamera>();
    // The text reaches the rig through the CameraController, so the controller must be wired
    // before Show is called.
    scene.CreateObject("CameraController").AddComponent<CameraController>().TopDownCamera = &top;
    HudText* hud = HudText::Show(Vec3(0.0f), "-3", HudText::Red);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Camera(), &rig);
    Play(0.2);
    // Both are unit vectors, so a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(hud->transform().Forward(), rig.transform().Forward()), 1.0f, 1e-4f);
}

TEST_F(EffectsTest, WithoutACameraAFloatingTextKeepsItsTurn)
{
    HudText* hud = HudText::Show(Vec3(0.0f), "-3", HudText::Red);
    const zk::Quat laid = hud->transform().Rotation();
    Play(0.2);
    EXPECT_EQ(hud->Camera(), nullptr);
    // The inverse of the first rotation times the present one is the turn made since Show. Its
    // angle should be zero apart from rounding.
    EXPECT_LT(glm::angle(glm::inverse(laid) * hud->transform().Rotation()), 1e-4f);
}

TEST_F(EffectsTest, AnOlderTooltipTimerHidesANewerMessage)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& ui = scene.CreateObject("TooltipMessageUI").AddComponent<TooltipMessageUI>();
    auto& panel = scene.CreateObject("Panel", &ui.transform());
    panel.SetActive(false);
    ui.Panel = &panel;
    ui.TxtMessage = &scene.CreateObject("TxtMessage", &panel.transform()).AddComponent<zk::Label>();

    TooltipMessageUI::Instance().Show("关卡 3: 奖励 ", 4.0f);
    EXPECT_TRUE(panel.ActiveSelf());
    Play(1.0);
    // The second message replaces the text but not the timer already running. That one ends at 4
    // s, while the second message's own time would last until 5 s, so the panel is still shown at
    // 3.95 s and hidden at 4.05 s.
    TooltipMessageUI::Instance().Show("second", 4.0f);
    EXPECT_EQ(ui.TxtMessage->Text(), "second");
    Play(2.95);
    EXPECT_TRUE(panel.ActiveSelf());
    Play(0.1); // 4.05 s after the first
    EXPECT_FALSE(panel.ActiveSelf()) << "the first message's time ran out";
}

TEST_F(EffectsTest, TheTouchHintShowsAtTheStartAndHidesWhenTapped)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& ui = scene.CreateObject("TouchTutorialUI").AddComponent<TouchTutorialUI>();
    auto& panel = scene.CreateObject("Panel", &ui.transform());
    // Starts hidden, so the panel can only become visible through the hint itself.
    panel.SetActive(false);
    auto& button = panel.AddComponent<zk::Button>();
    ui.Panel = &panel;
    Play(0.05);
    EXPECT_TRUE(panel.ActiveSelf());
    // Invoking the click handlers directly stands for the tap; no pointer input is needed.
    button.OnClick.Invoke();
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(EffectsTest, TheTouchHintHidesAtTheFirstSteerOfAnyKind)
{
    zk::Scene& scene = zk::SceneManager::Active();
    // One case for each way to steer: a key, a controller stick and the on-screen stick. Each is a
    // plain function without captures, so it fits a function pointer.
    const struct {
        const char* Name;
        void (*Steer)();
    } cases[] = {
        {"keys", [] { zk::Input::PressKey(zk::Key::W); }},
        {"stick", [] { zk::Input::SetControllerStick(zk::Vec2(0.6f, 0.0f)); }},
        {"drag", [] { zk::Input::SetVirtualStick(zk::Vec2(0.0f, -0.4f)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Input is global, and the steer of the previous case would hide the new hint before it
        // could be seen.
        zk::Input::Reset();
        auto& ui = scene.CreateObject("TouchTutorialUI").AddComponent<TouchTutorialUI>();
        auto& panel = scene.CreateObject("Panel", &ui.transform());
        ui.Panel = &panel;
        Play(0.1);
        EXPECT_TRUE(panel.ActiveSelf()) << "no steer yet";
        c.Steer();
        Play(0.05);
        EXPECT_FALSE(panel.ActiveSelf());
        // The scene lives on through the loop, so the hint is removed to keep an old one from
        // reacting beside the next.
        scene.Destroy(ui.gameObject());
        Play(0.02);
    }
    // Clears the last case's stick so that it does not steer anything in a later test.
    zk::Input::Reset();
}

TEST_F(EffectsTest, ADriftingLabelSwellsShrinksFadesAndParksOutOfSight)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& o = scene.CreateObject("FloatText");
    auto& label = scene.CreateObject("TxtMessage", &o.transform()).AddComponent<zk::Label>();
    FloatText* made = nullptr;
    {
        zk::ConstructionScope build; // the label is known before the text wakes
        made = &o.AddComponent<FloatText>();
        made->TxtMessage = &label;
    }
    FloatText& text = *made;

    // Both the object and its label are moved off the origin first, so that Show putting them back
    // to zero can be seen.
    o.transform().SetPosition(Vec3(7.0f));
    label.transform().SetLocalPosition(Vec3(3.0f));
    text.Show("hello", HudText::Magenta);
    EXPECT_EQ(o.transform().Position(), Vec3(0.0f));
    EXPECT_EQ(label.transform().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(text.textColor, HudText::Magenta);
    EXPECT_EQ(text.moveVector, Vec3(0.42f, 0.6f, 0.0f));

    Play(0.5);
    // At a steady 0.42 a second the object would reach 0.21 in half a second. Slowing down keeps
    // it below that, but it should still pass 0.18.
    const Vec3 p = o.transform().Position();
    EXPECT_GT(p.x, 0.18f);
    EXPECT_LT(p.x, 0.21f) << "0.42 a second, slowing";
    // The drift is 0.42 by 0.6, and 0.42 / 0.6 is 0.7. The ratio holds at any speed, so slowing
    // must not bend the path.
    EXPECT_NEAR(p.x / p.y, 0.7f, 1e-3f) << "along its drift";
    EXPECT_NEAR(o.transform().LocalScale().x, 1.5f, 0.03f) << "swells for half a second";
    Play(0.5);
    EXPECT_NEAR(o.transform().LocalScale().x, 1.0f, 0.05f) << "then shrinks";
    EXPECT_FLOAT_EQ(label.Opacity(), 1.0f);
    // The fade begins after 1 s. At 1.25 s it has run for 0.25 s at double rate, which takes 0.5
    // off the opacity.
    Play(0.25);
    EXPECT_NEAR(label.Opacity(), 0.5f, 0.05f) << "fades at twice the frame time";
    EXPECT_EQ(label.transform().LocalPosition(), Vec3(0.0f));
    // The fade is over at 1.5 s; by 1.55 s the label has been moved far to the left, out of view,
    // while the object itself stays active in the scene.
    Play(0.3);
    EXPECT_FLOAT_EQ(label.Opacity(), 0.0f);
    EXPECT_EQ(label.transform().LocalPosition(), Vec3(-1200.0f, 0.0f, 0.0f));
}

TEST_F(EffectsTest, ADriftingLabelWithoutItsTextDoesNothing)
{
    auto& o = zk::SceneManager::Active().CreateObject("FloatText");
    auto& text = o.AddComponent<FloatText>();
    // Away from the origin, since Show moves a complete label back to zero; staying at 7 shows
    // that it stopped before touching anything.
    o.transform().SetPosition(Vec3(7.0f));
    text.Show("hello", HudText::Red);
    Play(0.5);
    EXPECT_EQ(o.transform().Position(), Vec3(7.0f));
    EXPECT_EQ(text.moveVector, Vec3(0.0f));
}

TEST_F(EffectsTest, ABurstActivatesItsObjectAndPlaysTheSystemsBelowIt)
{
    zk::Scene& scene = zk::SceneManager::Active();
    auto& o = scene.CreateObject("LevelUpParticle");
    auto& effect = o.AddComponent<zk::ParticleSystem>();
    // Only the parent's system is handed to the burst, so this one playing shows that the call
    // reaches the children too.
    auto& below = scene.CreateObject("Sparks", &o.transform()).AddComponent<zk::ParticleSystem>();
    auto& burst = o.AddComponent<Particle>();
    burst.Effect = &effect;
    // Switched off before Play, so the burst has to activate the object itself.
    o.SetActive(false);
    burst.Play();
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(below.IsPlaying());
}

} // namespace
} // namespace zarvok
