// Running tweens must not touch the heap once their pool has grown: this
// program counts every operator new while a thousand tweens of every kind
// run, finish and are replaced.
#include "support/CountingAllocator.h"
#include "platform/tween/TweenTestSupport.h"

#include <vector>

namespace {

using tweentest::FadeProbe;
using tweentest::TweenTest;
using zk::Tweens;
using zk::Vec3;

// A tween that starts its successor when it ends; the callback captures two
// pointers, small enough to be stored without the heap.
void Hop(zk::Transform* t, int* hops)
{
    ++*hops;
    float x = t->LocalPosition().x > 0.5f ? 0.0f : 1.0f;
    Tweens::LocalMoveX(*t, x, 0.25f).SetEase(zk::Ease::InOutSine).OnComplete([t, hops] { Hop(t, hops); });
}

TEST_F(TweenTest, ThousandTweensRunFinishAndRestartWithoutHeapAllocation)
{
    const std::vector<Vec3> route = {{0, 5, 0}, {10, 6, 0}, {20, 5, 10}, {5, 7, 25}, {-5, 5, 10}};
    float sink = 0.0f;
    int hops = 0;
    for (int i = 0; i < 1000; ++i) {
        zk::Transform& t = Make("t", Vec3(static_cast<float>(i), 0.0f, 0.0f));
        switch (i % 9) {
        case 0: Tweens::Move(t, Vec3(0.0f, 5.0f, 0.0f), 1.0f).SetLoops(-1, zk::LoopType::Yoyo); break;
        case 1: Hop(&t, &hops); break;
        case 2: Tweens::LocalScale(t, 2.0f, 0.7f).SetEase(zk::Ease::OutBack).SetLoops(-1, zk::LoopType::Yoyo); break;
        case 3: Tweens::LocalRotate(t, Vec3(0.0f, 90.0f, 0.0f), 0.9f).SetLoops(-1).SetUnscaled(); break;
        case 4: Tweens::ShakeRotation(t, 0.5f, 1.0f, {90, 180.0f, true}).SetLoops(-1); break;
        case 5: Tweens::Path(t, route, 3.0f).SetLoops(-1); break;
        case 6: Tweens::Fade(t.gameObject().AddComponent<FadeProbe>(), 0.0f, 0.4f).SetLoops(-1, zk::LoopType::Yoyo); break;
        case 7: Tweens::Float(t.gameObject(), 0.0f, 1.0f, 0.6f, [&sink](float v) { sink += v; }).SetLoops(-1); break;
        case 8: Tweens::CameraShake(t).SetLoops(-1).SetEase(zk::AnimationCurve::EaseInOut(0, 0, 1, 1)); break;
        }
    }
    engine.Ticks(120); // the pool and the running list reach their size
    const int hopsBefore = hops;
    const long before = static_cast<long>(zk::testing::AllocationCount());
    engine.Ticks(600);
    const long during = static_cast<long>(zk::testing::AllocationCount()) - before;
    EXPECT_EQ(during, 0) << "heap allocations in 600 ticks of steady play";
    EXPECT_GT(hops - hopsBefore, 1000) << "tweens did finish and restart during the count";
    EXPECT_EQ(Tweens::Count(), 1000u);
    EXPECT_GT(sink, 0.0f);
}

} // namespace
