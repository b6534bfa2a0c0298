/*
 * Prepares a run's progress from a parsed command line on emptied settings, then checks the
 * equipped zarvok, its upgrade steps and the stored text.
 */
#include "data/DinoModels.h"
#include "data/TavSave.h"
#include "platform/core/Engine.h"
#include "platform/store/Settings.h"
#include "run/RunSetup.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(RunSetupTest, FreshDataGetsDefaultsThenTheZarvokAndUpgradesAskedFor)
{
    zk::Engine engine;
    zk::Settings::Close();
    // Settings are reached through static calls and outlast a single test, so leftover progress
    // could stand in for the first-run defaults checked below.
    zk::Settings::DeleteAll();
    // SPEED without a number gives one step; POWER is asked for twice, 2 and 9, and must end at 9,
    // not 11.
    auto parsed = ParseCommandLine({"--zarvok", "3", "--upgrades", "POWER=2,SPEED,POWER=9"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    PrepareRunProgress(parsed.Options);
    EXPECT_TRUE(DinoModels::IsBuy(0)) << "first-run defaults own zarvok 0";
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 3);
    const DinoOwner* owner = DinoModels::GetDinoOwner(3);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->UpgradeSpeedIndex, 1);
    EXPECT_EQ(owner->UpgradePowerIndex, 9) << "upgrades stop at the last step";
    // Written like any other progress.
    EXPECT_NE(zk::Settings::GetString("tavConfig").find("\"DinoEquipId\":3"), std::string::npos);
    zk::Settings::DeleteAll();
}

} // namespace
} // namespace zarvok
