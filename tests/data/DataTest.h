#pragma once
// Each data test starts from an empty in-memory settings store, no loaded
// record, the system clock and the C culture.

#include "data/JsonUtils.h"
#include "data/TavConfigJson.h"
#include "data/TavSave.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LongDate.h"
#include "platform/store/Settings.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace zktest {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        zk::Settings::Close();
        zarvok::TavSave::TavConfig = {};
        zarvok::GameSave::ResetRunState();
        zk::Clock::UseSystemTime();
        zk::LongDate::SetCulture("C");
    }

    // The text under "tavConfig" now.
    static std::string Stored() { return zk::Settings::GetString(zarvok::SettingKeys::TavConfig); }
    // The live record as it would be saved.
    static std::string LiveText() { return zarvok::JsonUtils::ExportDataString(zarvok::TavSave::TavConfig); }
};

} // namespace zktest
