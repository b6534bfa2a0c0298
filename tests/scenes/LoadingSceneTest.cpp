// The loading scene as a player sees it at the three landscape phone shapes:
// the rocket comes down clear of the title and stops in a hover over the
// pad's deck, raising dust as it nears; on the short view it stands on the
// deck, clear of the bar.

#include "app/LoadingScene.h"
#include "common/TextTables.h"
#include "data/FirstRunDefaults.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/render/UiDrawList.h"
#include "platform/store/Settings.h"
#include "platform/ui/CpuTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "scenes/flow/DeployScenery.h"
#include "scenes/flow/LoadingSceneBuilder.h"
#include "scenes/models/Pictures.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvok {
namespace {

using zk::Vec2;

constexpr Vec2 kSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

std::string Name(Vec2 size) { return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)); }

// Boxes that merely touch do not count: x ranges 0 to 10 and 10 to 20 share a width of 0, which
// fails the test for more than zero.
bool Overlap(const zk::UiRect& a, const zk::UiRect& b)
{
    const zk::UiRect both = a.Intersect(b);
    return both.Size().x > 0.0f && both.Size().y > 0.0f;
}

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings and run state outlive a single test, so both are cleared here before the
        // first-run defaults are applied; otherwise an earlier test's progress could decide which
        // view opens.
        zk::Settings::Close();
        zk::Settings::DeleteAll();
        // The longer of the two titles.
        ASSERT_TRUE(UseLanguage(zk::Language::English));
        FirstRunDefaults::LoadAndApply();
        GameSave::ResetRunState();
        RegisterLoadingScene();
        // An empty scene under the game's name: a switch to it finds a registered scene without
        // building a level.
        zk::SceneManager::Register(Constants::GameScene, [](zk::Scene&) {});
    }
    void TearDown() override
    {
        // The screen size is global, so the last shape tried must not carry over into the next
        // test.
        zk::Screen::Set({1280, 720});
        zk::Settings::DeleteAll();
    }

    // The saved id picks the view: -1 gives the long new-deploy view, 0 the short one. It has to
    // be set before the scene loads, and IsNewDeploy confirms the choice after one tick.
    LoadingScene& Open(Vec2 size, bool longView)
    {
        zk::Screen::Set(size);
        GameSave::SetCurrentZarvokId(longView ? -1 : 0); // nothing deployed yet, or the first zarvok again
        EXPECT_TRUE(zk::SceneManager::LoadSceneNow(Constants::LoadingScene));
        engine.Tick();
        EXPECT_EQ(LoadingScene::Instance().IsNewDeploy(), longView);
        return LoadingScene::Instance();
    }

    // The draw list is thrown away; building the frame is what brings rectangles and text sizes up
    // to date, so call this after a change and before measuring.
    static void Draw(Vec2 size)
    {
        zk::UiDrawList list;
        zk::UiSystem::BuildFrame(list, size);
    }

    static const zk::RectTransform& Rect(const zk::GameObject& root, const char* path)
    {
        const zk::Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject().GetComponent<zk::RectTransform>();
    }

    // The title's text, not its whole box.
    static zk::UiRect TitleText(const zk::Label& label)
    {
        const zk::RectTransform& rt = *label.gameObject().GetComponent<zk::RectTransform>();
        const zk::UiRect r = rt.ScreenRect();
        // Text is measured in the label's own units and scaled to the screen: a box 400 units wide
        // shown 600 pixels wide gives 1.5, so a 200-unit text covers 300 pixels.
        const Vec2 text = label.TextSize() * (r.Size().x / rt.Size().x);
        const Vec2 centre = (r.Min + r.Max) * 0.5f;
        return {centre - text * 0.5f, centre + text * 0.5f};
    }

    // Screen y of the pad's deck.
    static float Deck(const zk::GameObject& canvas)
    {
        const zk::RectTransform& pad = Rect(canvas, "Pad");
        const float scale = pad.ScreenRect().Size().y / pad.Size().y;
        // Screen y grows downwards and Deck counts up from the pad's bottom edge: with a scale of
        // 1.5 and a Deck of 40, the deck lies 60 pixels above that edge.
        return pad.ScreenRect().Max.y - pad.gameObject().GetComponent<LandingPad>()->Deck * scale;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so both run with a live
    // engine.
    zk::Engine engine;
};

TEST_F(LoadingSceneTest, TheRocketComesDownClearOfTheTitleToHoverOverThePad)
{
    for (Vec2 size : kSizes) {
        SCOPED_TRACE(Name(size));
        LoadingScene& loading = Open(size, true);
        const zk::GameObject& canvas = *zk::SceneManager::Active().Find("LoadingCanvas");
        const zk::RectTransform& ship = Rect(*loading.NewDeploy, "Ship");
        const LandingDust& dust = *Rect(*loading.NewDeploy, "Dust").gameObject().GetComponent<LandingDust>();
        Draw(size);
        EXPECT_LT(ship.ScreenRect().Max.y, 0.0f) << "it comes in from above the screen";
        EXPECT_EQ(dust.Closeness(), 0.0f) << "no dust while it is high";
        // Stops about 0.2 s short of the full duration, so the hover is measured before the
        // new-deploy time has run out. Drawing after each 0.1 s step refreshes the ship's
        // rectangle for the check.
        for (float t = 0.0f; t < LoadingScene::NewDeploySeconds - 0.2f; t += 0.1f) {
            engine.RunFor(0.1);
            Draw(size);
            ASSERT_FALSE(Overlap(ship.ScreenRect(), TitleText(*loading.TxtTitle)))
                << "at " << t << " s the rocket " << ship.ScreenRect().Min.x << "," << ship.ScreenRect().Min.y
                << " hides the title";
        }
        // Over the deck's middle, its flame's full length from it.
        const zk::UiRect at = ship.ScreenRect();
        const zk::UiRect pad = Rect(canvas, "Pad").ScreenRect();
        EXPECT_NEAR((at.Min.x + at.Max.x) * 0.5f, (pad.Min.x + pad.Max.x) * 0.5f, 1.0f);
        const EnginePlume& flame = *Rect(*loading.NewDeploy, "Ship/Flame").gameObject().GetComponent<EnginePlume>();
        const float scale = at.Size().y / ship.Size().y;
        // Nozzle is a fraction of the ship's height from its top: top 100, height 200 and a
        // fraction of 0.9 would put it at y 280.
        const float nozzle = at.Min.y + at.Size().y * flame.Nozzle;
        EXPECT_GT(Deck(canvas) - nozzle, 0.0f) << "above the deck, not in it";
        EXPECT_LT(Deck(canvas) - nozzle, flame.Length * scale) << "near enough for the flame to reach the deck";
        EXPECT_EQ(dust.Closeness(), 1.0f) << "the dust at its thickest";
    }
}

TEST_F(LoadingSceneTest, TheShortViewStandsTheRocketOnTheDeckBesideTheBar)
{
    // How far down the picture the rocket's fins end.
    const zk::CpuTexture& picture = models::RocketPicture()->Texture();
    int lowest = -1;
    // Pixels are four bytes each with alpha last. Rows are scanned in rising order, so the last
    // row holding a pixel of alpha above 128 wins, and fainter edge pixels are ignored.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixels()[(size_t(y) * size_t(picture.Width()) + size_t(x)) * 4 + 3] > 128)
                lowest = y;
    ASSERT_GT(lowest, 0);
    for (Vec2 size : kSizes) {
        SCOPED_TRACE(Name(size));
        LoadingScene& loading = Open(size, false);
        engine.RunFor(1.0);
        Draw(size);
        const zk::GameObject& canvas = *zk::SceneManager::Active().Find("LoadingCanvas");
        const zk::UiRect ship = Rect(*loading.OldDeploy, "Ship").ScreenRect();
        // The added 1 takes the bottom edge of the fins' last row, not its top: row 89 of 100 ends
        // at 0.9 of the height.
        const float fins = ship.Min.y + ship.Size().y * float(lowest + 1) / float(picture.Height());
        // The tolerance grows with the ship: 2% of a 300-pixel height allows 6 pixels either way.
        EXPECT_NEAR(fins, Deck(canvas), ship.Size().y * 0.02f);
        EXPECT_FALSE(Overlap(ship, Rect(*loading.OldDeploy, "BarTrack").ScreenRect()));
        EXPECT_FALSE(Overlap(ship, TitleText(*loading.TxtTitle)));
    }
}

} // namespace
} // namespace zarvok
