// The real game scene's screens in both languages at 1280x720: the objective
// panel and its hints, the mission screen of every kind of objective, the
// win, lose, revive and pause screens, the arena's result screens, the
// floating texts and the ad overlay. Each text comes from the text table and
// fits the widget it is drawn in.

#include "arena/PopupLoseIO.h"
#include "arena/PopupWinIO.h"
#include "common/TextTables.h"
#include "common/effects/HudText.h"
#include "common/effects/TooltipMessageUI.h"
#include "level/GameManager.h"
#include "level/MissionCompletedUI.h"
#include "level/MissionText.h"
#include "level/PanelModeUI.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "level/PopupRevive.h"
#include "level/PopupWin.h"
#include "level/TooltipMissionLeft.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/AdOverlay.h"
#include "platform/store/Settings.h"
#include "platform/text/Strings.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestDriver.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "scenes/SceneRegistry.h"
#include "support/TextFit.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarvok {
namespace {

using GameType = GameEnum::GameType;

// Walks the game scene through its screens and gathers what it finds in one survey: how many
// labels were seen, which text keys they showed and what did not fit. The walk only fills the
// survey; the test judges it afterwards.
class GameTextsTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zktest::TextSurvey survey;

    void SetUp() override
    {
        zk::Settings::Close();
        zk::Input::Reset();
        zk::UiInput::Reset();
        PrepareRunProgress(CommandLine{});
        GameSave::GameMode = GameEnum::GameMode::Campaign;
        // Set before any scene loads, so that layouts and text fits are worked out for this size
        // from the start.
        zk::Screen::Set(zk::Vec2(1280, 720));
        RegisterScenes();
    }

    void TearDown() override
    {
        // The time scale outlives the scene, so it is put back to 1 in case a screen changed it
        // and would slow or stop the tests that follow.
        zk::Time::SetTimeScale(1.0f);
        zk::UiInput::Reset();
        zk::Input::Reset();
    }

    // Records the scene as it stands at this moment. A text counts only if its screen is shown
    // when Look is called, so each screen is opened first and surveyed before it is hidden or its
    // text replaced.
    void Look(const char* when)
    {
        SCOPED_TRACE(when);
        zktest::SurveyScene(zk::SceneManager::Active(), survey);
    }

    static zk::Label* LabelAt(const std::string& path)
    {
        zk::GameObject* o = zk::UiTestDriver::Find(path);
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. The
        // caller gets null and has to stop by itself.
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<zk::Label>() : nullptr;
    }

    // Shows `key` (with `args`) on the label at `path` and its parents, as the screen that owns it would.
    void ShowOn(const std::string& path, const char* key, std::vector<std::string> args)
    {
        zk::Label* label = LabelAt(path);
        ASSERT_NE(label, nullptr);
        // A label is visible only when all its parents are active too, so the whole chain up to
        // the root is switched on. Nothing switches it off again, and later surveys still see it.
        for (zk::Transform* t = &label->gameObject().transform(); t; t = t->Parent())
            t->gameObject().SetActive(true);
        label->SetTextKey(key, std::move(args));
    }

    void WalkLevel(int level)
    {
        GameSave::SetCurrentLevel(level);
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
        engine.RunFor(0.3f);
        Look("start");
        // Each kind of objective: its panel, the mission screen, its hint and its banner.
        const GameType types[] = {GameType::KillCitizen, GameType::KillRival, GameType::LevelUp,
                                  GameType::DestroyBuilding, GameType::FleeBomb, GameType::Bonus};
        for (GameType type : types) {
            const int t = static_cast<int>(type);
            // The number of the type is part of the panel's name, so KillRival as 1 would be found
            // under Mode_1. Bonus is left out and gets only the mission screen and the banner
            // here.
            if (type != GameType::Bonus)
                ShowOn("HudCanvas/PanelMode/Mode_" + std::to_string(t) + "/TxtTitle",
                       t == 0 ? "objective.kill_citizen"
                       : t == 1 ? "objective.kill_rival"
                       : t == 2 ? "objective.level_up"
                       : t == 3 ? "objective.destroy_building"
                                : "objective.flee_bomb",
                       {});
            PopupMission::Instance().Show(type, 1000);
            engine.RunFor(0.3f);
            ShowOn("HudCanvas/MissionCompleted/Panel/TxtMission", MissionTextKey(type), zk::TextArgs(1000));
            // The key is null for a type that has no hint about what is left, and the label then
            // keeps its earlier text.
            if (const char* left = TooltipMissionLeft::MessageKey(type))
                ShowOn("HudCanvas/TooltipMissionLeft/Panel/TxtMessage", left, zk::TextArgs(100));
            Look(MissionTextKey(type));
        }
        PopupMission::Instance().Hide();
        ShowOn("HudCanvas/MissionCompleted/Panel/TxtMission", "hud.mission_completed", {});
        const std::pair<const char*, const char*> rows[] = {
            {"PanelSpeed", "item.speed"}, {"PanelPower", "item.power"}, {"PanelImmortal", "item.shield"}};
        for (const auto& [row, key] : rows)
            ShowOn(std::string("HudCanvas/PanelItem/") + row + "/TxtTitle", key, {});
        Look("banner and items");
        ShowOn("HudCanvas/TooltipMessage/Panel/TxtMessage", PanelModeUI::BonusMessageKey, zk::TextArgs(60));
        Look("bonus message");
        ShowOn("HudCanvas/TooltipMessage/Panel/TxtMessage", "notice.save_failed", {});
        Look("save notice");
        // A floating text: the floating-text template's label (400x60 at 34, scaled as a whole in the world).
        for (const char* key : {"float.level_up", "float.power_up"}) {
            // This label stands alone and is in no scene, so Look cannot find it. Its fit is
            // measured here and its key is added to the survey by hand.
            zk::Label label;
            label.SetFontSize(34);
            label.SetTextKey(key);
            // At 1280x720 both sides are two thirds of 1920x1080, so width and height ask for the
            // same scale.
            label.EnsureLayout(zk::Vec2(400, 60), zk::Canvas::ScaleFor(zk::Screen::Size(), {1920, 1080}, 0.5f));
            EXPECT_LE(label.TextSize().x, 400.0f) << key << ": " << label.Text();
            EXPECT_LE(label.TextSize().y, 60.0f) << key << ": " << label.Text();
            survey.Keys.insert(key);
        }
        PopupPause::Instance().Show();
        Look("pause");
        // The blood switch has a text for each of its two states, so the pause screen is surveyed
        // once before the click and once after it.
        PopupPause::Instance().OnClickBlood();
        Look("pause, blood switched");
        PopupPause::Instance().Hide();
        PopupRevive::Instance().Show();
        ShowOn("PopupCanvas/PopupRevive/PanelMain/NoThanks/Text", "revive.decline", {});
        Look("revive");
        PopupRevive::Instance().Hide();
        PopupLose::Instance().Show();
        Look("lose");
        PopupWin::Instance().Show();
        Look("win");
        // The next zarvok's progress and its claim.
        const std::string reward = "PopupCanvas/PopupWin/PanelMain/PanelZarvokReward/";
        // Sample numbers fill the places in the text, so the fit is measured with two digits on
        // each side and not on the bare pattern.
        ShowOn(reward + "PanelProgress/TxtLevelReward", "win.level_reward", zk::TextArgs(59, 60));
        ShowOn(reward + "ButtonClaim/Text", "win.claim", {});
        ShowOn(reward + "Unlocked", "win.unlocked", {});
        Look("win, the next zarvok");
        PopupWinIO::Instance().Show();
        Look("arena results");
        PopupLoseIO::Instance().Show();
        Look("arena loss");
        // The developer panel's level buttons.
        const std::pair<const char*, const char*> buttons[] = {{"BtnAnUi", "dev.hide_ui"},
                                                               {"BtnTangLevel", "dev.level_up"},
                                                               {"BtnTangSucManh", "dev.power"},
                                                               {"BtnShadow", "dev.shadows"}};
        for (const auto& [button, key] : buttons)
            ShowOn(std::string("HackCanvas/PopupHack/PanelMain/") + button + "/Text", key, {});
        Look("developer panel");
    }
};

TEST_F(GameTextsTest, EveryTextIsFromTheTableAndFitsInBothLanguages)
{
    for (zk::Language language : {zk::Language::Chinese, zk::Language::English}) {
        SCOPED_TRACE(zk::LanguageCode(language));
        ASSERT_TRUE(UseLanguage(language));
        // Emptied for each language. Otherwise keys found in the Chinese walk would hide a screen
        // missing from the English one.
        survey = {};
        WalkLevel(59);
        // Guards against an empty success: a survey that met hardly any labels would also have no
        // problems to report.
        EXPECT_GT(survey.Labels, 60);
        // ADD_FAILURE does not end the test, so one run lists all the texts that do not fit.
        for (const std::string& problem : survey.Problems)
            ADD_FAILURE() << problem;
        // The groups of keys this level must show. The developer keys are written out in full, so
        // other keys that begin with "dev." are not demanded here.
        const std::vector<std::string> prefixes = {"mission.", "objective.", "left.", "bonus.", "hud.", "item.",
                                                   "float.", "win.", "lose.", "result.", "revive.", "pause.",
                                                   "plate.", "notice.", "dev.hide_ui", "dev.level_up",
                                                   "dev.power", "dev.shadows"};
        for (const std::string& key : zk::Strings::Table().Keys()) {
            // A key belongs here when it starts with one of the prefixes: "win.claim" matches
            // "win.", while a key with "win." further in does not.
            const bool mine = std::any_of(prefixes.begin(), prefixes.end(),
                                          [&](const std::string& p) { return key.rfind(p, 0) == 0; });
            if (mine) {
                EXPECT_TRUE(survey.Keys.count(key)) << key << " was on no screen of the level";
            }
        }
    }
}

} // namespace
} // namespace zarvok
