/*
 * Drives the static Input interface as a platform layer would, with key, stick and rumble calls,
 * and checks what game code reads back. Key edges live until EndTick, while held keys and stick
 * positions stay until they are changed. Direction chooses between keyboard and sticks and may
 * switch the active device while doing so. Because this state is shared by the whole process, the
 * fixture resets it around each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

using namespace zk;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyboardKeysMapToTheTwoAxes)
{
    // Half of the squared length on each axis: 0.7071 twice gives a vector of length 1, the same
    // speed as a single key.
    const float d = std::sqrt(0.5f);
    struct Case {
        std::initializer_list<Key> Keys;
        Vec2 Expected;
    };
    const Case cases[] = {
        {{}, {0, 0}},
        {{Key::W}, {0, 1}},
        {{Key::Up}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::Down}, {0, -1}},
        {{Key::D}, {1, 0}},
        {{Key::Right}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::Left}, {-1, 0}},
        {{Key::W, Key::D}, {d, d}},   // diagonals are not faster
        {{Key::Down, Key::A}, {-d, -d}},
        {{Key::A, Key::D}, {0, 0}},   // opposite keys cancel
        {{Key::W, Key::Up}, {0, 1}},  // the same way twice is not doubled
        {{Key::E, Key::Q}, {0, 0}},   // other keys do not move
    };
    for (const Case& c : cases) {
        // Keys stay held until released, so without this the keys of earlier cases would add to
        // the next one.
        Input::Reset();
        for (Key k : c.Keys)
            Input::PressKey(k);
        Vec2 v = Input::Direction();
        EXPECT_NEAR(v.x, c.Expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.Expected.y, 1e-5f);
    }
}

TEST_F(InputTest, KeyEdgesLastOneTickAndShortTapsAreNotLost)
{
    Input::PressKey(Key::H);
    EXPECT_TRUE(Input::GetKeyDown(Key::H));
    EXPECT_TRUE(Input::GetKey(Key::H));
    Input::PressKey(Key::H); // key repeat from the system
    // Ends the press edge only. The repeated press above must not renew it, and the key itself
    // remains held.
    Input::EndTick();
    EXPECT_FALSE(Input::GetKeyDown(Key::H));
    EXPECT_TRUE(Input::GetKey(Key::H));
    Input::ReleaseKey(Key::H);
    EXPECT_TRUE(Input::GetKeyUp(Key::H));
    EXPECT_FALSE(Input::GetKey(Key::H));
    Input::EndTick();
    EXPECT_FALSE(Input::GetKeyUp(Key::H));

    // Pressed and released between two ticks: the next tick still sees the press.
    Input::PressKey(Key::Escape);
    // The release must not cancel the unread press: both edges are visible until EndTick although
    // the key is already up.
    Input::ReleaseKey(Key::Escape);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::M));
    Input::ReleaseKey(Key::M); // a release without a press is no edge
    EXPECT_FALSE(Input::GetKeyUp(Key::M));
}

TEST_F(InputTest, TheDeviceThatMovedLastIsTheActiveOne)
{
    Input::PressKey(Key::W);
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Keyboard);
    Input::SetVirtualStick({0.5f, 0});
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::VirtualStick);
    EXPECT_EQ(Input::Direction(), Vec2(0.5f, 0)) << "the stick wins while pushed, though W is held";
    Input::SetVirtualStick({0, 0});
    EXPECT_EQ(Input::Direction(), Vec2(0, 1)) << "released: the held key takes over";
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Keyboard);

    Input::SetControllerStick({-0.3f, 0.4f});
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Controller);
    EXPECT_EQ(Input::Direction(), Vec2(-0.3f, 0.4f));
    Input::PressKey(Key::D);
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Keyboard);
    // W is still held from the start of the test, so both keys have to go before the controller
    // takes over. Its stick was never moved back, so its old value counts again without a new
    // event.
    Input::ReleaseKey(Key::W);
    Input::ReleaseKey(Key::D);
    EXPECT_EQ(Input::Direction(), Vec2(-0.3f, 0.4f));
    Input::SetControllerStick({0, 0});
    EXPECT_EQ(Input::Direction(), Vec2(0, 0));
}

TEST_F(InputTest, StickValuesAreCutToUnitLengthAndGarbageIsRest)
{
    // Length 5 is scaled down to 1 with the direction kept: 3/5 = 0.6 and 4/5 = 0.8.
    Input::SetVirtualStick({3, 4});
    EXPECT_NEAR(Input::VirtualStick().x, 0.6f, 1e-6f);
    EXPECT_NEAR(Input::VirtualStick().y, 0.8f, 1e-6f);
    float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN component is enough to turn the whole vector into rest; the valid 1 is not kept.
    Input::SetVirtualStick({nan, 1});
    EXPECT_EQ(Input::VirtualStick(), Vec2(0, 0));
    Input::SetControllerStick({nan, nan});
    EXPECT_EQ(Input::Direction(), Vec2(0, 0));
}

TEST_F(InputTest, VibrationRumblesOnlyAConnectedController)
{
    EXPECT_FALSE(Input::ControllerConnected());
    EXPECT_FALSE(Input::Vibrate());
    float strength = -1;
    uint32_t ms = 0;
    // Installing a rumble callback is what makes a controller count as connected. The lambda
    // writes to locals of this test, so it must not be called after the test returns.
    Input::SetRumble([&](float s, uint32_t m) {
        strength = s;
        ms = m;
        return true;
    });
    EXPECT_TRUE(Input::ControllerConnected());
    // Seconds become milliseconds, 0.25 to 250, and the strength of 3.0 reaches the callback as
    // 1.0.
    EXPECT_TRUE(Input::Vibrate(0.25f, 3.0f));
    EXPECT_EQ(ms, 250u);
    EXPECT_EQ(strength, 1.0f) << "strength is clamped";
    EXPECT_FALSE(Input::Vibrate(0.0f)) << "nothing to do for no time";
    EXPECT_TRUE(Input::Vibrate(1e9f));
    EXPECT_EQ(ms, 10000u) << "a runaway duration is capped";
}

} // namespace
