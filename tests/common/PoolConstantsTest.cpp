/*
 * Checks that the pool names for enemy bite effects are chosen from the stored blood setting on
 * every call, so a switch between two calls shows in the very next name.
 */
#include "common/PoolConstants.h"
#include "data/SettingSave.h"
#include "platform/store/Settings.h"

#include <gtest/gtest.h>

namespace zarvok {
namespace {

TEST(PoolConstantsTest, BiteSplashesFollowTheBloodSettingAtEveryCall)
{
    // Stored settings outlive a test, so they are wiped first; otherwise a leftover value could
    // decide the first answer.
    zk::Settings::DeleteAll();
    // Never written: blood is off.
    EXPECT_EQ(PoolConstants::GetEnemyBite(), "Pool_Enemy_Bited_NoBlood");
    EXPECT_EQ(PoolConstants::GetEnemyBiteBig(), "Pool_Enemy_Bited_NoBlood_Big");
    SettingSave::BloodOn();
    EXPECT_EQ(PoolConstants::GetEnemyBite(), "Pool_Enemy_Bited");
    EXPECT_EQ(PoolConstants::GetEnemyBiteBig(), "Pool_Enemy_Bited_Big");
    SettingSave::BloodOff();
    EXPECT_EQ(PoolConstants::GetEnemyBite(), "Pool_Enemy_Bited_NoBlood");
    EXPECT_EQ(PoolConstants::GetEnemyBiteBig(), "Pool_Enemy_Bited_NoBlood_Big");
    zk::Settings::DeleteAll();
}

} // namespace
} // namespace zarvok
