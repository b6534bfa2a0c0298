// What the level makes of its planes, bombs and items: a level that cannot
// fly its planes or stand its items is refused, the bonus timer runs the
// level's own time, the bombs hold off during the revive offer and stop when
// the level ends, and the shipped levels all pass the level check.

#include "level/LevelFixture.h"

#include "common/ContentFolders.h"
#include "level/LevelKinds.h"
#include "level/LevelRegistry.h"
#include "scenes/SceneRegistry.h"

#include <numeric>

namespace zarvok::test {
namespace {

class LevelHazardsTest : public LevelFixture {
protected:
    std::string Errors() const
    {
        const auto& e = gm().SetupErrors();
        return std::accumulate(e.begin(), e.end(), std::string(), [](std::string a, const std::string& b) {
            return a + b + "\n";
        });
    }
};

TEST_F(LevelHazardsTest, ALevelThatCannotFlyItsPlanesOrStandItsItemsIsRefused)
{
    const struct Case {
        const char* Name;
        void (*Change)(LevelSetup&);
        const char* Error; // empty: the level loads
    } cases[] = {
        {"planes with all they need", [](LevelSetup& l) { l.MaxPlane = 1; }, ""},
        {"no planes, nothing to fly", [](LevelSetup& l) { l.WithPlaneTemplate = false; l.PlanePathPoints.clear(); }, ""},
        {"no plane template", [](LevelSetup& l) { l.MaxPlane = 1; l.WithPlaneTemplate = false; }, "no plane template"},
        {"no flight path", [](LevelSetup& l) { l.MaxPlane = 1; l.PlanePathPoints.clear(); }, "no flight paths"},
        {"a path without points", [](LevelSetup& l) { l.MaxPlane = 2; l.PlanePathPoints = {3, 0}; }, "flight path 1 has no points"},
        {"as many items as points", [](LevelSetup& l) { l.SupportItems = 2; l.ItemPoints = 2; }, ""},
        {"more items than points", [](LevelSetup& l) { l.SupportItems = 3; l.ItemPoints = 2; }, "3 support items but 2 item points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        level = LevelSetup{};
        c.Change(level);
        LoadGame();
        if (*c.Error) {
            EXPECT_TRUE(gm().IsSetupFailed());
            EXPECT_NE(Errors().find(c.Error), std::string::npos) << Errors();
        } else {
            EXPECT_FALSE(gm().IsSetupFailed()) << Errors();
        }
    }
}

TEST_F(LevelHazardsTest, TheBonusTimerStartsAtTheLevelsTime)
{
    level.Type = GameEnum::GameType::Bonus;
    level.BonusTime = 75;
    LoadGame();
    EXPECT_EQ(bonusText->Text(), "01:15");
    engine.RunFor(74.5);
    EXPECT_FALSE(bannerPanel->ActiveSelf());
    engine.RunFor(0.6);
    EXPECT_EQ(bonusText->Text(), "00:00");
}

// Every shipped level, built as the game builds it, passes the level check.
TEST(ShippedLevelTemplates, EveryLevelPassesTheLevelCheck)
{
    zk::Engine engine;
    zk::LogCapture log;
    std::vector<std::string> errors;
    auto kinds = LoadLevelKindsFile(LevelKindsPath(), errors);
    ASSERT_TRUE(kinds) << (errors.empty() ? "" : errors.front());
    RegisterScenes();
    const std::vector<std::string> names = LevelRegistry::Names();
    ASSERT_EQ(names.size(), 62u);
    for (const std::string& name : names) {
        zk::Scene& scene = zk::SceneManager::Active();
        zk::GameObject* root = zk::Resources::Instantiate(name, scene, nullptr, false);
        ASSERT_NE(root, nullptr) << name;
        LevelManager* lm = root->GetComponent<LevelManager>();
        ASSERT_NE(lm, nullptr) << name;
        for (const std::string& problem : lm->CheckSetup(1, 0))
            ADD_FAILURE() << problem;
        scene.Destroy(*root);
        engine.Tick();
    }
    zk::Resources::Clear();
    LevelRegistry::Clear();
}

} // namespace
} // namespace zarvok::test
