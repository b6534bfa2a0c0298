// Libraries opened on first use: a missing library or symbol is reported and
// leaves nothing half usable; a present one gives working functions.
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

using StrlenFn = size_t(const char*);

TEST(SharedLibraryTest, OpensALibraryAndFindsItsFunctions)
{
    zk::SharedLibrary c;
    // libc.so.6 is the C library of glibc systems and is normally loaded already, so the test
    // needs no library of its own.
    ASSERT_TRUE(c.Open("libc.so.6")) << c.Error();
    StrlenFn* length = nullptr;
    ASSERT_TRUE(c.Find("strlen", length));
    EXPECT_EQ(length("zarvok"), 6u);
    EXPECT_TRUE(c.Open("libc.so.6")) << "opening again is harmless";
}

TEST(SharedLibraryTest, MissingLibraryOrSymbolIsReportedOnce)
{
    {
        zk::LogCapture log;
        zk::SharedLibrary missing;
        EXPECT_FALSE(missing.Open("libzarvok-no-such-library.so.9"));
        EXPECT_FALSE(missing.IsOpen());
        // Starts at a real address, so the null below proves that Find clears the pointer when it
        // fails and leaves no stale function to call.
        StrlenFn* fn = &::strlen;
        EXPECT_FALSE(missing.Find("strlen", fn));
        EXPECT_EQ(fn, nullptr) << "a closed library hands out no address";
        // One line for both calls: the failed Open reports, and the Find after it adds nothing.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("cannot load libzarvok-no-such-library.so.9"));
        EXPECT_TRUE(missing.Error().find("libzarvok-no-such-library.so.9") != std::string::npos);
    }
    // A second capture, begun after the first has ended with its block.
    zk::LogCapture log;
    zk::SharedLibrary c;
    ASSERT_TRUE(c.Open("libc.so.6"));
    StrlenFn* fn = nullptr;
    EXPECT_FALSE(c.Find("zarvok_no_such_function", fn));
    EXPECT_EQ(fn, nullptr);
    EXPECT_TRUE(log.Contains("libc.so.6 has no zarvok_no_such_function"));
}

} // namespace
