// Catmull-Rom paths: geometry, constant speed and facing.
#include "TweenTestSupport.h"

#include "platform/core/Log.h"
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <vector>

namespace {

using tweentest::Near;
using tweentest::TweenTest;
using zk::Tweens;
using zk::Vec3;

// Unevenly spaced points with turns in all three axes.
const std::vector<Vec3> kFlight = {
    {0.0f, 10.0f, 0.0f}, {2.0f, 10.0f, 0.0f}, {20.0f, 14.0f, 10.0f}, {24.0f, 12.0f, 40.0f}, {0.0f, 10.0f, 45.0f},
};

// Measures the path without its own length table, by adding up 2000 short chords per segment.
// Chords cut corners, so the sum is slightly short of the true length, well within the 0.1%
// allowed below.
float FineLength(const zk::CatmullRomPath& p)
{
    float total = 0.0f;
    for (size_t s = 0; s < p.SegmentCount(); ++s)
        for (int i = 0; i < 2000; ++i)
            total += glm::length(p.Evaluate(s, (i + 1) / 2000.0f) - p.Evaluate(s, i / 2000.0f));
    return total;
}

TEST(CatmullRomPathTest, RunsThroughItsPointsAndMeasuresItsLength)
{
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        zk::CatmullRomPath p;
        p.Build(kFlight, closed, 10);
        // A closed path has one more segment, from the last point back to the first: the five
        // points give 5 segments closed and 4 open.
        ASSERT_EQ(p.SegmentCount(), closed ? kFlight.size() : kFlight.size() - 1);
        for (size_t i = 0; i + 1 < kFlight.size(); ++i) {
            EXPECT_TRUE(Near(p.Evaluate(i, 0.0f), kFlight[i]));
            EXPECT_TRUE(Near(p.Evaluate(i, 1.0f), kFlight[i + 1]));
        }
        EXPECT_NEAR(p.Length(), FineLength(p), FineLength(p) * 0.001f);
        // Distances are clamped to the path, not wrapped. Going 5 past the end of a closed path
        // gives its first point, which is also its end, and not a place 5 further along.
        EXPECT_TRUE(Near(p.PointAtDistance(-3.0f), kFlight.front()));
        EXPECT_TRUE(Near(p.PointAtDistance(p.Length() + 5.0f), closed ? kFlight.front() : kFlight.back()));
    }
    zk::CatmullRomPath line;
    const Vec3 two[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}};
    // Two points have no neighbours to shape the curve, yet the result must be straight and evenly
    // measured.
    line.Build(two);
    EXPECT_NEAR(line.Length(), 10.0f, 1e-4f);
    EXPECT_TRUE(Near(line.PointAtDistance(2.5f), Vec3(0.0f, 0.0f, 2.5f)));
    EXPECT_TRUE(Near(line.DirectionAtDistance(5.0f), Vec3(0.0f, 0.0f, 1.0f)));
}

TEST_F(TweenTest, PathTweenTravelsAtConstantSpeedFacingItsWay)
{
    // Far from the path on purpose: the tween has to place the object on its first point, not
    // travel there from where it stands.
    zk::Transform& plane = Make("plane", Vec3(50000.0f));
    const float duration = 4.0f;
    bool done = false;
    Tweens::Path(plane, kFlight, duration).OnComplete([&] { done = true; });
    zk::CatmullRomPath reference;
    reference.Build(kFlight);
    // The engine runs 60 ticks a second, so 4 seconds are 240 ticks that should each cover 1/240
    // of the length.
    const float perTick = reference.Length() / (duration * 60.0f);

    // The first tick is taken outside the loop because it includes the jump from the far starting
    // place, which would ruin the largest step.
    engine.Tick();
    Vec3 prev = plane.Position();
    EXPECT_TRUE(Near(prev, reference.PointAtDistance(perTick), 1e-3f)) << "starts from the first point";
    float minStep = 1e9f, maxStep = 0.0f, worstFacing = 1.0f;
    while (!done) {
        engine.Tick();
        Vec3 step = plane.Position() - prev;
        float len = glm::length(step);
        minStep = std::min(minStep, len);
        maxStep = std::max(maxStep, len);
        // Dividing by a zero length would give NaN, so a tick without movement is left out of the
        // facing check.
        if (len > 0.0f)
            worstFacing = std::min(worstFacing, glm::dot(plane.Forward(), step / len));
        prev = plane.Position();
    }
    EXPECT_GT(minStep, perTick * 0.99f);
    EXPECT_LT(maxStep, perTick * 1.01f);
    // A dot product of 0.99 allows the nose to be about 8 degrees off. The step is a chord and the
    // facing is taken at a point, so they differ a little in turns.
    EXPECT_GT(worstFacing, 0.99f) << "the nose points along the path";
    EXPECT_TRUE(Near(plane.Position(), kFlight.back()));
}

TEST_F(TweenTest, RepeatedPathStartsEachPassAtTheFirstPoint)
{
    zk::Transform& plane = Make("plane");
    zk::Tween flight = Tweens::Path(plane, kFlight, 1.0f).SetLoops(-1);
    // One pass is exactly 60 ticks. On the boundary the position must already be that of the new
    // pass, not the last point.
    engine.Ticks(60);
    EXPECT_TRUE(Near(plane.Position(), kFlight.front(), 1e-3f)) << "a new pass begins at the first point";
    engine.Ticks(30);
    Vec3 midway = plane.Position();
    // 30 ticks reach the middle of the second pass, and 60 more reach the same place in the third.
    engine.Ticks(60);
    EXPECT_TRUE(Near(plane.Position(), midway, 1e-2f)) << "every pass follows the same curve";
    EXPECT_TRUE(flight.IsActive());
    // Shot down: the tween stops where it is.
    EXPECT_EQ(Tweens::Kill(plane), 1);
    // Ten ticks would have carried a live tween a sixth of the way along the path.
    engine.Ticks(10);
    EXPECT_TRUE(Near(plane.Position(), midway, 1e-2f));
}

TEST_F(TweenTest, ClosedPathTurnsSmoothlyAcrossItsSeam)
{
    const std::vector<Vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    zk::Transform& t = Make("patrol");
    zk::PathOptions options;
    options.Closed = true;
    options.LookAhead = 0.01f;
    Tweens::Path(t, square, 2.0f, options).SetLoops(2);
    Vec3 prevForward(0.0f);
    float worstTurn = 1.0f;
    // Two passes of 2 seconds are 240 ticks, so the seam is crossed in mid-run near tick 120, and
    // the run ends on it.
    for (int i = 0; i < 240; ++i) {
        engine.Tick();
        // The first tick has no earlier direction to compare with.
        if (i > 0)
            worstTurn = std::min(worstTurn, glm::dot(prevForward, t.Forward()));
        prevForward = t.Forward();
    }
    EXPECT_GT(worstTurn, 0.95f) << "no sudden turn where the loop closes";
    EXPECT_TRUE(Near(t.Position(), square.front(), 1e-3f));
}

TEST_F(TweenTest, PathWithoutPointsIsRefusedAndOnePointIsAPlace)
{
    zk::Transform& t = Make("lost");
    // The capture has to exist before the call, since the refusal is reported while Path runs.
    zk::LogCapture log;
    zk::Tween none = Tweens::Path(t, std::vector<Vec3>{}, 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains("'lost' was given no points"));

    const Vec3 one[] = {{3.0f, 4.0f, 5.0f}};
    bool done = false;
    Tweens::Path(t, one, 0.5f).OnComplete([&] { done = true; });
    // 30 ticks are the full half second, so a path that is a single place still completes and
    // calls back.
    engine.Ticks(30);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(t.Position(), one[0]));
}

} // namespace
