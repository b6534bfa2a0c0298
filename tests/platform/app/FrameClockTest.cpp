/*
 * Checks how frame times turn into fixed 60 Hz ticks, and how a window size is parsed from text.
 * The clock saves up real time, hands out whole ticks up to a cap and counts those it drops.
 */
#include "platform/app/AppOptions.h"
#include "platform/app/FrameClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace zk;

TEST(FrameClock, RealTimeBecomesWholeTicksWithACatchUpCap)
{
    constexpr double T = 1.0 / 60.0;
    struct Case {
        const char* Name;
        std::vector<double> Frames;
        std::vector<int> Ticks;
        long Dropped;
    };
    // Seven ticks of time against a cap of 4 run 4 and drop 3, and the next frame runs just its
    // own tick. A 5 s stall is first cut to 0.25 s, or 15 ticks, of which 4 run and 11 are
    // dropped.
    const Case cases[] = {
        {"one tick per 60 Hz frame", {T, T, T}, {1, 1, 1}, 0},
        {"120 Hz frames tick every other frame", {T / 2, T / 2, T / 2, T / 2}, {0, 1, 0, 1}, 0},
        {"a slow frame catches up", {3 * T}, {3}, 0},
        {"beyond the cap the backlog is dropped", {7 * T, T}, {4, 1}, 3},
        {"a long stall counts as a quarter second", {5.0}, {4}, 11},
        {"clocks that do not move forward", {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrameClock clock(4);
        std::vector<int> got;
        for (double f : c.Frames)
            got.push_back(clock.Advance(f));
        EXPECT_EQ(got, c.Ticks);
        EXPECT_EQ(clock.DroppedTicks(), c.Dropped);
    }
}

TEST(FrameClock, ResetForgetsTheBacklogAfterAPause)
{
    FrameClock clock(4);
    EXPECT_EQ(clock.Advance(1.0 / 90.0), 0);
    EXPECT_GT(clock.Backlog(), 0.0);
    // Each 1/90 s is two thirds of a tick. Without the reset the second frame would bring the
    // backlog to 4/3 and return 1.
    clock.Reset();
    EXPECT_EQ(clock.Advance(1.0 / 90.0), 0);
    // Over many frames the tick count follows real time.
    int ticks = 0;
    for (int i = 0; i < 144; ++i)
        ticks += clock.Advance(1.0 / 144.0);
    EXPECT_NEAR(ticks, 60, 1);
}

TEST(AppOptions, WindowSizeText)
{
    struct Case {
        const char* Text;
        bool Ok;
        int W, H;
    };
    // The smallest accepted side is 64, so 63 is refused.
    const Case cases[] = {
        {"1280x720", true, 1280, 720}, {"800X600", true, 800, 600}, {"64x64", true, 64, 64},
        {"1280", false, 0, 0},         {"x720", false, 0, 0},       {"1280x", false, 0, 0},
        {"-5x720", false, 0, 0},       {"1280x720x3", false, 0, 0}, {"63x100", false, 0, 0},
        {"99999x100", false, 0, 0},    {"12a0x720", false, 0, 0},   {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        // No valid size contains -1, so an output that was not written can be told apart.
        int w = -1, h = -1;
        EXPECT_EQ(ParseWindowSize(c.Text, w, h), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(w, c.W);
            EXPECT_EQ(h, c.H);
        } else {
            EXPECT_EQ(w, -1) << "left alone on error: " << c.Text;
        }
    }
}

} // namespace
