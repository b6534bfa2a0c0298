// Recording a run's input must not touch the heap tick by tick: the lines go
// to a reserved buffer, written out in chunks.
#include "support/CountingAllocator.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputRecording.h"
#include "platform/ui/UiInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

namespace {

TEST(InputRecordingAllocation, RecordingBusyInputEveryTickDoesNotAllocate)
{
    char pattern[] = "/tmp/zarvok-inrec-steady-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    zk::Engine engine;
    zk::SceneManager::Register("Empty", [](zk::Scene&) {});
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow("Empty"));
    zk::Input::Reset();
    zk::InputRecorder rec;
    zk::InputRecordingHeader header;
    header.Version = "test";
    std::string error;
    ASSERT_TRUE(rec.Start(dir / "steady.zkin", header, error)) << error;
    // Every tick a new stick value, a key edge and a pointer drag: enough
    // lines to cross the chunk size several times.
    auto tick = [&](int i) {
        float a = static_cast<float>(i) * 0.01f;
        zk::Input::SetVirtualStick(zk::Vec2(std::sin(a), std::cos(a)) * 0.9f);
        if (i % 2)
            zk::Input::PressKey(zk::Key::Space);
        else
            zk::Input::ReleaseKey(zk::Key::Space);
        zk::UiInput::PointerMove(0, zk::Vec2(float(i % 1280), float(i % 720))); // hovering: not kept
        engine.Tick();
        zk::Input::EndTick();
    };
    for (int i = 0; i < 600; ++i)
        tick(i);
    const auto before = zk::testing::AllocationCount();
    for (int i = 600; i < 6600; ++i)
        tick(i);
    EXPECT_EQ(zk::testing::AllocationCount() - before, 0u) << "heap allocations in 6000 recorded ticks";
    ASSERT_TRUE(rec.Finish(0, error)) << error;
    EXPECT_GT(std::filesystem::file_size(dir / "steady.zkin"), 3u * 64 * 1024) << "several chunks were written";
    zk::Input::Reset();
    std::filesystem::remove_all(dir);
}

} // namespace
