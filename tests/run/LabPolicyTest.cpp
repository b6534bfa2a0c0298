// The career's lab policy on the game's own roster: what a plain player buys
// next with the meat in hand.

#include "data/DinoModels.h"
#include "run/LabPolicy.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zarvok {
namespace {

using Kind = LabAction::Kind;
using Stat = GameEnum::DinoUpgradeType;

struct PolicyCase {
    const char* Name;
    std::vector<DinoOwner> Owned; // id, power step, speed step
    int32_t Equipped;
    int64_t Meat;
    int32_t MaxLevel;
    bool Ads;
    LabAction Expected;
};
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.Name; }

class LabPolicyCases : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(LabPolicyCases, ChoosesTheNextStep)
{
    const PolicyCase& c = GetParam();
    DinoData data;
    for (const DinoOwner& o : c.Owned)
        data.Owners.push_back(o);
    data.DinoEquipId = c.Equipped;
    LabState state{&DinoModels::DinoList(), &data, c.Meat, c.MaxLevel, c.Ads};
    const LabAction got = NextLabAction(state);
    EXPECT_EQ(static_cast<int>(got.What), static_cast<int>(c.Expected.What));
    EXPECT_EQ(got.Id, c.Expected.Id);
    if (c.Expected.What == Kind::Upgrade) {
        EXPECT_EQ(got.Stat, c.Expected.Stat);
    }
}

// Roster facts the cases lean on: zarvok 0 starts at power 100, its first
// step costs 500; 1 (150) opens at level 5; 5 (230) costs 15000 meat, 8 (330)
// 30000; 7 (280) is had for an ad; 2 (70) comes with the login reward.
INSTANTIATE_TEST_SUITE_P(
    Roster, LabPolicyCases,
    ::testing::Values(
        PolicyCase{"NothingAffordable", {{0, 0, 0}}, 0, 499, 1, false, {}},
        PolicyCase{"PowerFirstOnATie", {{0, 0, 0}}, 0, 500, 1, false, {Kind::Upgrade, 0, Stat::Power}},
        PolicyCase{"ThenTheWeakerSpeed", {{0, 1, 0}}, 0, 5000, 1, false, {Kind::Upgrade, 0, Stat::Speed}},
        PolicyCase{"ThePriceOfTheNextStep", {{0, 2, 2}}, 0, 1099, 1, false, {}},
        PolicyCase{"SpeedWhenPowerIsDone", {{0, 9, 4}}, 0, 3000, 1, false, {Kind::Upgrade, 0, Stat::Speed}},
        PolicyCase{"AllDone", {{0, 9, 9}}, 0, 100000, 1, false, {}},
        PolicyCase{"ClaimTheLevelZarvok", {{0, 0, 0}}, 0, 0, 5, false, {Kind::Unlock, 1}},
        PolicyCase{"NotBeforeItsLevel", {{0, 0, 0}}, 0, 0, 4, false, {}},
        PolicyCase{"NotWhenWeakerThanTheUpgradedOne", {{0, 3, 0}}, 0, 0, 5, false, {}},
        PolicyCase{"EquipTheStrongestOwned", {{0, 0, 0}, {1, 0, 0}}, 0, 0, 5, false, {Kind::Equip, 1}},
        PolicyCase{"KeepTheUpgradedOne", {{0, 5, 0}, {1, 0, 0}, {2, 0, 0}}, 2, 0, 5, false, {Kind::Equip, 0}},
        PolicyCase{"BuyWithMeat", {{0, 0, 0}}, 0, 15000, 1, false, {Kind::Unlock, 5}},
        PolicyCase{"TheStrongestAffordable", {{0, 0, 0}}, 0, 30000, 1, false, {Kind::Unlock, 8}},
        PolicyCase{"AnAdOnlyWhenAdsFill", {{0, 0, 0}}, 0, 0, 1, true, {Kind::Unlock, 7}},
        PolicyCase{"NoAdOtherwise", {{0, 0, 0}}, 0, 0, 1, false, {}}),
    [](const ::testing::TestParamInfo<PolicyCase>& p) { return std::string(p.param.Name); });

} // namespace
} // namespace zarvok
