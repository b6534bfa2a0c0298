/*
 * Checks that the social service ignores app activations until Init has run, then counts each one
 * and appends it to a log in its own directory. The early call must leave no trace: the log ends
 * with two events, not three.
 */
#include "platform/services/LocalSocialService.h"
#include "support/JsonLines.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalSocialServiceTest, ActivationsCountOnlyAfterInitialisation)
{
    zktest::ScratchDir dir;
    zk::LocalSocialService social(dir.Path());
    social.ActivateApp();
    EXPECT_EQ(social.Activations(), 0);
    EXPECT_FALSE(social.IsInitialized());

    int ready = 0;
    // The callback runs before Init returns, which is why the counter can be checked on the very
    // next line without waiting.
    social.Init([&] {
        ++ready;
        EXPECT_TRUE(social.IsInitialized()) << "ready before the callback runs";
    });
    EXPECT_EQ(ready, 1);
    social.ActivateApp();
    social.ActivateApp();
    EXPECT_EQ(social.Activations(), 2);
    EXPECT_EQ(zktest::ReadJsonEvents(dir / zk::LocalSocialService::LogFile),
              (std::vector<std::string>{"activate_app", "activate_app"}));
}

} // namespace
