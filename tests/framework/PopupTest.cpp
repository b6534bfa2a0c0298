/*
 * Checks how PopupBase opens and closes a panel with its optional fade, and how PopupConfirm
 * builds a yes/no box on top of it. Show and Hide change IsShow at once, while the panel moves
 * between its hidden and shown Stats over Time seconds and is deactivated when the closing motion
 * ends. Exit skips that motion. The confirm box stores its callbacks in Show, and an answer clears
 * them, closes the box and runs the matching one. Tests build the objects by hand, then drive them
 * with ticks and simulated clicks.
 */
#include "framework/PopupBase.h"
#include "framework/PopupConfirm.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"
#include "support/GameTexts.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

using zk::Vec3;

// Supplies the engine and scene, and builds popups under one shared canvas. The Chinese texts are
// chosen in SetUp because the confirm box takes its default button label from them.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zk::UiInput::Reset();
        zktest::UseChineseTexts();
    }

    zk::Scene& scene() { return zk::SceneManager::Active(); }

    // Canvas/<name> holding PopupBase, with Fade and Panel children, built as scene data is.
    PopupBase& MakePopup(const char* name, PopupTweenType type, bool withFade = true)
    {
        // The scope lasts until the function returns, so the fields assigned after AddComponent
        // are in place before construction ends.
        zk::ConstructionScope scope;
        auto& canvas = CanvasObject();
        auto& root = scene().CreateObject(name, &canvas.transform());
        root.AddComponent<zk::RectTransform>().Stretch();
        zk::GameObject* fade = nullptr;
        if (withFade) {
            fade = &scene().CreateObject("Fade", &root.transform());
            fade->AddComponent<zk::RectTransform>().Stretch();
            fade->AddComponent<zk::Image>().Color = {0, 0, 0, 0.6f};
            // Fade and panel start inactive, so finding them active later proves that Show
            // switched them on.
            fade->SetActive(false);
        }
        auto& panel = scene().CreateObject("Panel", &root.transform());
        panel.AddComponent<zk::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {800, 500}, {0, 0});
        panel.AddComponent<zk::Image>();
        panel.SetActive(false);
        auto& popup = root.AddComponent<PopupBase>();
        popup.PanelMain = &panel;
        popup.Fade = fade;
        popup.TweenType = type;
        // 0.3 s is 18 ticks at 60 ticks a second, the count used throughout these tests.
        popup.Time = 0.3f;
        // Stats holds the hidden state first and the shown state second: an offset of -1200 on y
        // and then the centre for Position, or scale 0 and then 1 for the other types.
        if (type == PopupTweenType::Position)
            popup.Stats = {{0, -1200, 0}, {0, 0, 0}};
        else
            popup.Stats = {{0, 0, 0}, {1, 1, 1}};
        // A straight line makes progress equal to the share of time passed, so positions part way
        // can be worked out by hand.
        popup.Curve = zk::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        return popup;
    }
    // Reuses the canvas if there is one, so several popups can be made in a test and "Canvas/..."
    // paths stay unambiguous.
    zk::GameObject& CanvasObject()
    {
        if (auto* c = scene().Find("Canvas"))
            return *c;
        auto& c = scene().CreateObject("Canvas");
        c.AddComponent<zk::Canvas>();
        return c;
    }
    static zk::GameObject& Panel(PopupBase& p) { return *p.PanelMain.Get(); }
    static float PanelScale(PopupBase& p) { return Panel(p).transform().LocalScale().x; }

    zk::Engine engine;
};

// No tick runs between the calls and the checks, so a static popup must switch its objects inside
// Show and Hide themselves.
TEST_F(PopupTest, StaticPopupShowsAndHidesInTheSameFrame)
{
    PopupBase& p = MakePopup("Pause", PopupTweenType::Static);
    p.Show();
    EXPECT_TRUE(p.IsShow());
    EXPECT_TRUE(Panel(p).ActiveSelf());
    EXPECT_TRUE(p.Fade->ActiveSelf());
    p.Hide();
    EXPECT_FALSE(p.IsShow());
    EXPECT_FALSE(Panel(p).ActiveSelf());
    EXPECT_FALSE(p.Fade->ActiveSelf());
}

TEST_F(PopupTest, ScalePopupGrowsInItsTimeAndShrinksBeforeDeactivating)
{
    PopupBase& p = MakePopup("Win", PopupTweenType::Scale);
    p.Show();
    EXPECT_EQ(PanelScale(p), 0.0f) << "starts from nothing";
    EXPECT_TRUE(Panel(p).ActiveSelf());
    float last = 0.0f;
    // For 17 ticks the scale must grow strictly and stay below 1; the 18th lands exactly on 1,
    // with no rounding error left over.
    for (int tick = 1; tick < 18; ++tick) {
        engine.Tick();
        EXPECT_GT(PanelScale(p), last) << tick;
        EXPECT_LT(PanelScale(p), 1.0f) << tick;
        last = PanelScale(p);
    }
    engine.Tick(); // 18 ticks = 0.3 s
    EXPECT_EQ(Panel(p).transform().LocalScale(), Vec3(1.0f));
    EXPECT_FALSE(p.IsAnimating());

    p.Hide();
    // IsShow tells what was asked for, not what is visible: it is false here although the panel
    // stays active until the 18th closing tick.
    EXPECT_FALSE(p.IsShow()) << "at once";
    engine.Ticks(17);
    EXPECT_TRUE(Panel(p).ActiveSelf()) << "still closing";
    EXPECT_TRUE(p.Fade->ActiveSelf());
    EXPECT_GT(PanelScale(p), 0.0f);
    engine.Tick();
    EXPECT_EQ(PanelScale(p), 0.0f);
    EXPECT_FALSE(Panel(p).ActiveSelf());
    EXPECT_FALSE(p.Fade->ActiveSelf());
}

TEST_F(PopupTest, PopupsComeFullyIntoViewWhileTheGameIsStoppedOrSlowed)
{
    struct Case {
        float TimeScale;
        PopupTweenType Type;
    } cases[] = {
        {0.0f, PopupTweenType::Scale},
        {0.05f, PopupTweenType::Scale},
        {0.0f, PopupTweenType::Position},
        {0.05f, PopupTweenType::Position},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "Popup" + std::to_string(n++);
        PopupBase& p = MakePopup(name.c_str(), c.Type);
        // The previous case left time stopped or slowed, so each popup is opened at normal speed
        // first.
        zk::Time::SetTimeScale(1.0f);
        p.Show();
        zk::Time::SetTimeScale(c.TimeScale); // the pause screen stops the game right after showing
        // At a time scale of 0.05, 0.3 s would advance scaled time by just 0.015 s, a twentieth of
        // the way, so arriving in full shows that unscaled time is used.
        engine.RunFor(0.3);
        // The shown state is scale 1 for one type and local position 0 for the other, so the case
        // picks both the value and the property to read.
        Vec3 expected = c.Type == PopupTweenType::Scale ? Vec3(1.0f) : Vec3(0.0f);
        Vec3 actual = c.Type == PopupTweenType::Scale ? Panel(p).transform().LocalScale()
                                                      : Panel(p).transform().LocalPosition();
        EXPECT_EQ(actual, expected) << "time scale " << c.TimeScale;
        p.Hide();
        engine.RunFor(0.3);
        EXPECT_FALSE(Panel(p).ActiveSelf()) << "time scale " << c.TimeScale;
    }
}

// Opening covers 1200 units in 18 ticks, so 9 ticks reach -600. Hiding from there spreads the
// remaining 600 over another 18 ticks: -900 after 9 and -1200 at the end.
TEST_F(PopupTest, PositionPopupSlidesFromAndBackToItsHiddenPlace)
{
    PopupBase& p = MakePopup("Deploy", PopupTweenType::Position);
    p.Show();
    EXPECT_EQ(Panel(p).transform().LocalPosition(), Vec3(0, -1200, 0));
    engine.Ticks(9);
    EXPECT_NEAR(Panel(p).transform().LocalPosition().y, -600.0f, 1.0f) << "half way with a linear curve";
    // Hidden half way in: it goes back from where it is, over the full time.
    p.Hide();
    engine.Ticks(9);
    EXPECT_NEAR(Panel(p).transform().LocalPosition().y, -900.0f, 1.0f);
    engine.Ticks(9);
    EXPECT_EQ(Panel(p).transform().LocalPosition(), Vec3(0, -1200, 0));
    EXPECT_FALSE(Panel(p).ActiveSelf());
}

// Exit closes without the closing motion and must also stop the opening one, which would otherwise
// keep changing the scale. The scale stays where it was, about 5/18 of full size.
TEST_F(PopupTest, ExitWhileGrowingLeavesItClosedForGood)
{
    PopupBase& p = MakePopup("Revive", PopupTweenType::Scale);
    p.Show();
    engine.Ticks(5);
    p.Exit();
    EXPECT_FALSE(p.IsShow());
    EXPECT_FALSE(Panel(p).ActiveSelf());
    EXPECT_FALSE(p.Fade->ActiveSelf());
    float frozen = PanelScale(p);
    engine.Ticks(30);
    EXPECT_FALSE(Panel(p).ActiveSelf()) << "the stopped animation does not come back";
    EXPECT_EQ(PanelScale(p), frozen);
    // Shown again, it starts over from nothing.
    p.Show();
    // Opening starts from the hidden state in Stats, not from the scale that Exit left behind.
    EXPECT_EQ(PanelScale(p), 0.0f);
    engine.Ticks(18);
    EXPECT_EQ(PanelScale(p), 1.0f);
}

// Fade is null here, so both the immediate and the animated path have to check it before use. The
// ticks give the animated type time to finish; the static one does not need them.
TEST_F(PopupTest, WithoutAFadeThePanelShowsAndHidesAlone)
{
    for (PopupTweenType type : {PopupTweenType::Static, PopupTweenType::Scale}) {
        PopupBase& p = MakePopup(type == PopupTweenType::Static ? "A" : "B", type, false);
        p.Show();
        engine.Ticks(18);
        EXPECT_TRUE(Panel(p).ActiveSelf());
        p.Hide();
        engine.Ticks(18);
        EXPECT_FALSE(Panel(p).ActiveSelf());
    }
}

TEST_F(PopupTest, AnUnknownTweenTypeShowsNothing)
{
    // 7 stands for a value with no matching tween. Show still records that the popup is open but
    // leaves the panel inactive, and Hide must cope with that.
    PopupBase& p = MakePopup("Odd", static_cast<PopupTweenType>(7));
    p.Show();
    EXPECT_TRUE(p.IsShow());
    EXPECT_FALSE(Panel(p).ActiveSelf());
    p.Hide();
    EXPECT_FALSE(p.IsShow());
}

// ---- the yes/no box ---------------------------------------------------------

class PopupConfirmTest : public PopupTest {
protected:
    // Builds a full confirm box on a scaling popup: title, message and two buttons, each with its
    // own label.
    void SetUp() override
    {
        PopupTest::SetUp();
        PopupConfirm::PlayPopupSound = [this] { ++sounds; };
        // MakePopup's own scope ends when it returns; this outer one holds until the box has its
        // references.
        zk::ConstructionScope scope;
        PopupBase& base = MakePopup("Confirm", PopupTweenType::Scale);
        zk::GameObject& panel = *base.PanelMain.Get();
        auto label = [&](zk::GameObject& parent, const char* name) -> zk::Label& {
            auto& go = scene().CreateObject(name, &parent.transform());
            go.AddComponent<zk::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, 0});
            return go.AddComponent<zk::Label>();
        };
        // With a width of 300 and centres at -200 and 200, the buttons cover -350 to -50 and 50 to
        // 350, so a click meant for one cannot hit the other.
        auto button = [&](const char* name, float x) -> zk::GameObject& {
            auto& go = scene().CreateObject(name, &panel.transform());
            go.AddComponent<zk::RectTransform>().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {300, 100}, {x, -20});
            go.AddComponent<zk::Image>();
            go.AddComponent<zk::Button>();
            return go;
        };
        confirm = &base.gameObject().AddComponent<PopupConfirm>();
        confirm->PopupBase = &base;
        confirm->TxtTitle = &label(panel, "Title");
        confirm->TxtMessage = &label(panel, "Message");
        confirm->ButtonYes = &button("Yes", -200);
        confirm->ButtonNo = &button("No", 200);
        // The label is a child of the button, yet the tests read it through the button's path.
        confirm->TxtYes = &label(*confirm->ButtonYes.Get(), "Text");
        confirm->TxtNo = &label(*confirm->ButtonNo.Get(), "Text");
    }
    // The static hook captured this fixture and must not outlive it.
    void TearDown() override { PopupConfirm::PlayPopupSound = nullptr; }
    // The 18 ticks bring the panel from scale 0 to full size, so that the buttons can be clicked.
    // Callbacks left out arrive as empty functions.
    void ShowFully(const char* title, const char* text, std::function<void()> yes = {}, std::function<void()> no = {})
    {
        confirm->Show(title, text, std::move(yes), std::move(no));
        engine.Ticks(18);
    }

    PopupConfirm* confirm = nullptr;
    int sounds = 0;
};

TEST_F(PopupConfirmTest, ShowsTitleTextAndDefaultButtonLabels)
{
    // The box built in SetUp is the one found; no second one is created.
    EXPECT_EQ(&PopupConfirm::Instance(), confirm);
    // Edited before Show on purpose: Show must undo both the hidden button and the changed label,
    // so lasting edits belong after it.
    confirm->HideNo().EditTextYes("OK");
    ShowFully("Warning", "肉不够");
    EXPECT_TRUE(confirm->PopupBase->IsShow());
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(zk::UiTestDriver::ReadText("Canvas/Confirm/Panel/Title"), "Warning");
    EXPECT_EQ(zk::UiTestDriver::ReadText("Canvas/Confirm/Panel/Message"), "肉不够");
    EXPECT_EQ(zk::UiTestDriver::ReadText("Canvas/Confirm/Panel/Yes"), "确定") << "Show resets the labels";
    EXPECT_EQ(zk::UiTestDriver::ReadText("Canvas/Confirm/Panel/No"), "No");
    EXPECT_TRUE(confirm->ButtonNo->ActiveSelf()) << "Show brings both buttons back";
    // Chained edits after Show.
    confirm->HideNo().EditTextYes("好");
    EXPECT_FALSE(confirm->ButtonNo->ActiveSelf());
    EXPECT_EQ(zk::UiTestDriver::ReadText("Canvas/Confirm/Panel/Yes"), "好");
}

TEST_F(PopupConfirmTest, ButtonsRunTheirCallbackOnceAndCloseTheBox)
{
    int yes = 0, no = 0;
    ShowFully("Warning", "肉不够", [&] { ++yes; }, [&] { ++no; });
    ASSERT_TRUE(zk::UiTestDriver::Click("Canvas/Confirm/Panel/Yes")) << zk::UiTestDriver::LastError();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(confirm->PopupBase->IsShow());
    EXPECT_FALSE(confirm->PopupBase->PanelMain->ActiveSelf()) << "closed at once, no animation";
    // One answer clears both callbacks, including the one that was not run, so neither can fire
    // for a later question.
    EXPECT_FALSE(confirm->YesCallback);
    EXPECT_FALSE(confirm->NoCallback);

    // Shown again without callbacks: the old ones are gone, so No does nothing but close.
    ShowFully("Warning", "Zarvok is locked");
    ASSERT_TRUE(zk::UiTestDriver::Click("Canvas/Confirm/Panel/No"));
    // The sum is still 1 from the first question, so pressing No ran nothing.
    EXPECT_EQ(yes + no, 1);
    EXPECT_FALSE(confirm->PopupBase->IsShow());

    ShowFully("Warning", "x", nullptr, [&] { ++no; });
    // Closing this way drops the stored No callback without calling it.
    confirm->OnClickExit();
    EXPECT_EQ(no, 0) << "the close button answers nothing";
    EXPECT_FALSE(confirm->NoCallback);
}

// Show replaces a stored callback only when it is given one. Old callbacks disappear because an
// answer or the close button clears them, not because Show does.
TEST_F(PopupConfirmTest, AnEmptyArgumentKeepsTheStoredCallback)
{
    int yes = 0;
    confirm->YesCallback = [&] { ++yes; };
    ShowFully("t", "m"); // no yes given
    confirm->OnClickYes();
    EXPECT_EQ(yes, 1);
}

// The callback opens a new question while the first click is still being handled. The box
// therefore has to close and clear its callbacks before running the answer; in the other order it
// would shut the second question or lose its callback.
TEST_F(PopupConfirmTest, AnAnswerMayAskTheNextQuestion)
{
    int second = 0;
    ShowFully("Buy?", "100 meat", [&] {
        confirm->Show("Done", "Bought", [&] { ++second; });
    });
    ASSERT_TRUE(zk::UiTestDriver::Click("Canvas/Confirm/Panel/Yes"));
    EXPECT_TRUE(confirm->PopupBase->IsShow()) << "the second question stays open";
    EXPECT_EQ(zk::UiTestDriver::ReadText("Canvas/Confirm/Panel/Title"), "Done");
    // The second question grows from scale 0 again and needs its time before it can be clicked.
    engine.Ticks(18);
    ASSERT_TRUE(zk::UiTestDriver::Click("Canvas/Confirm/Panel/Yes"));
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(confirm->PopupBase->IsShow());
}

TEST_F(PopupConfirmTest, AnEmptyBoxMadeOnDemandDoesNotCrash)
{
    // Asked for in a scene that has none: Instance makes an empty one.
    zk::Ref<PopupConfirm> old = confirm;
    scene().Destroy(confirm->gameObject());
    // The tick lets the destruction complete; after it the handle tests false.
    engine.Tick();
    ASSERT_FALSE(old);
    PopupConfirm& made = PopupConfirm::Instance();
    EXPECT_EQ(made.gameObject().Name(), "(singleton) PopupConfirm");
    // This box has no popup, labels or buttons attached, so Show and each chained edit must skip
    // what is not there and still return the box.
    made.Show("t", "m", [] {}).HideYes().HideNo().EditTextNo("x");
    made.OnClickYes();
    // The answer is cleared even though there is no popup to close.
    EXPECT_FALSE(made.YesCallback);
}

} // namespace
} // namespace zarvok
