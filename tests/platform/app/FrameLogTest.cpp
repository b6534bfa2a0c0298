/*
 * Logs frames with known figures and checks the summary drawn from them: medians, maxima and the
 * 90th percentile of frame time. Frames go in one by one with their time in seconds, and the
 * summary reports milliseconds.
 */
#include "platform/app/FrameLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zk;

RenderStats Frame(int draws, int64_t triangles)
{
    RenderStats s;
    s.DrawCalls = draws;
    s.Triangles = triangles;
    return s;
}

TEST(FrameLog, SummaryIsZeroWithoutFrames)
{
    FrameLog log;
    FrameSummary s = log.Summarise();
    EXPECT_EQ(s.Frames, 0u);
    EXPECT_EQ(s.DrawCallsMax, 0);
    EXPECT_EQ(s.FrameMsP90, 0.0);
}

TEST(FrameLog, MediansAndExtremesByNearestRankWhateverTheOrder)
{
    struct Case {
        std::vector<int> Draws;
        int Median, Max;
    };
    const Case cases[] = {
        {{7}, 7, 7},
        {{4, 1, 3, 2}, 2, 4},          // even count: the lower middle
        {{50, 10, 30, 20, 40}, 30, 50},
        {{5, 5, 5, 90}, 5, 90},        // one spike does not move the median
    };
    for (const Case& c : cases) {
        FrameLog log;
        // Triangles are a thousand times the draws, and the frame time in milliseconds equals
        // them, so one expected median serves all three figures.
        for (int d : c.Draws)
            log.Add(Frame(d, int64_t(d) * 1000), 0.001 * d);
        FrameSummary s = log.Summarise();
        SCOPED_TRACE(c.Draws.size());
        EXPECT_EQ(s.Frames, c.Draws.size());
        EXPECT_EQ(s.DrawCallsMedian, c.Median);
        EXPECT_EQ(s.DrawCallsMax, c.Max);
        EXPECT_EQ(s.TrianglesMedian, int64_t(c.Median) * 1000);
        EXPECT_EQ(s.TrianglesMax, int64_t(c.Max) * 1000);
        EXPECT_DOUBLE_EQ(s.FrameMsMedian, double(c.Median));
    }
}

TEST(FrameLog, NinetiethPercentileOfFrameTimeAndClear)
{
    FrameLog log;
    // The slowest frame goes in first, so the ranks come out right only if the times are ordered.
    // Of 100 values, rank 90 is 90 ms and rank 50 is 50 ms, not the average 50.5.
    for (int i = 1; i <= 100; ++i)
        log.Add(Frame(1, 1), double(101 - i) / 1000.0); // 100 ms down to 1 ms
    FrameSummary s = log.Summarise();
    EXPECT_DOUBLE_EQ(s.FrameMsP90, 90.0);
    EXPECT_DOUBLE_EQ(s.FrameMsMedian, 50.0);
    EXPECT_EQ(log.Summarise().FrameMsP90, s.FrameMsP90) << "summarising leaves the log as it was";
    log.Clear();
    EXPECT_EQ(log.Summarise().Frames, 0u);
}

} // namespace
