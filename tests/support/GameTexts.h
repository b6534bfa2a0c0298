#pragma once
// Tests that check the game's own texts read them in Chinese, the language the
// game is written in; the English table is checked beside it where it matters.

#include "common/TextTables.h"

#include <gtest/gtest.h>

namespace zktest {

inline void UseChineseTexts() { ASSERT_TRUE(zarvok::UseLanguage(zk::Language::Chinese)); }

} // namespace zktest
