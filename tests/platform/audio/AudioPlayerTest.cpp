// Players on the null backend: the same timing a device would give.
#include "AudioTestSupport.h"

#include "platform/audio/AudioPlayer.h"
#include "platform/core/Log.h"

#include <string>

namespace {

using audiotest::AudioTest;
using zk::AudioClips;
using zk::AudioPlayer;

// No device is opened here, so engine ticks alone move playback forward. The expected counts
// follow from 60 ticks a second: 0.25 s is 15 ticks, 0.5 s is 30.
class PlayerTest : public AudioTest {
protected:
    void SetUp() override
    {
        // Has to come before any clip is loaded: it empties the clip cache and points the loader
        // at the folder AddSound writes to.
        AudioTest::SetUp();
        AddSound("quarter.wav", audiotest::ToneWav(16000, 0.25f)); // 4000 whole frames
        AddSound("half.wav", audiotest::ToneWav(44100, 0.5f, 2));
    }
    // The scene owns the player, so the reference is good until its object is destroyed. Each call
    // makes a new object, even for the same clip.
    AudioPlayer& MakePlayer(const char* clip)
    {
        return scene().CreateObject(std::string("player ") + clip).AddComponent<AudioPlayer>(AudioClips::Get(clip));
    }
    // Ticks until the player stops playing; -1 if it never does.
    int TicksWhilePlaying(AudioPlayer& p, int limit = 5000)
    {
        // Counts from 1 because the tick comes before the check: a player that stops during the
        // first tick gives 1.
        for (int i = 1; i <= limit; ++i) {
            engine.Tick();
            if (!p.IsPlaying())
                return i;
        }
        return -1;
    }
};

TEST_F(PlayerTest, PlaysForTheClipLengthInRealTimeWhateverTheTimeScale)
{
    struct Case {
        const char* Clip;
        float Scale;
        int Ticks;
    };
    // Were playback scaled, "half" would never end at scale 0 and would take 600 ticks at 0.05,
    // and "quarter" would take 5 at scale 3.
    const Case cases[] = {{"quarter", 1.0f, 15}, {"half", 1.0f, 30}, {"half", 0.0f, 30}, {"half", 0.05f, 30},
                          {"quarter", 3.0f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Clip) + " at scale " + std::to_string(c.Scale));
        zk::Time::SetTimeScale(c.Scale);
        AudioPlayer& p = MakePlayer(c.Clip);
        EXPECT_FALSE(p.IsPlaying());
        p.Play();
        EXPECT_TRUE(p.IsPlaying());
        EXPECT_EQ(TicksWhilePlaying(p), c.Ticks);
        // The position returns to zero at the end instead of resting at the clip length.
        EXPECT_FLOAT_EQ(p.PlaybackSeconds(), 0.0f);
    }
}

TEST_F(PlayerTest, DelayedPlayCountsTheDelayAndStartsTheClipAfterIt)
{
    AudioPlayer& p = MakePlayer("quarter");
    p.PlayDelayed(0.5f);
    EXPECT_TRUE(p.IsPlaying()) << "a scheduled sound counts as playing";
    // 29 ticks are 0.483 s, just inside the delay, so the position has not moved.
    engine.Ticks(29);
    EXPECT_FLOAT_EQ(p.PlaybackSeconds(), 0.0f);
    // Now 36 ticks or 0.6 s in: the delay took 0.5 s and the clip has run for 0.1 s. That leaves
    // 45 - 36 = 9 ticks.
    engine.Ticks(7);
    EXPECT_NEAR(p.PlaybackSeconds(), 0.1f, 1e-4f);
    EXPECT_EQ(TicksWhilePlaying(p), 9) << "0.5 s of delay + 0.25 s of clip = 45 ticks";
}

TEST_F(PlayerTest, LoopingPlaysUntilStoppedAndPlayRestarts)
{
    AudioPlayer& music = MakePlayer("quarter");
    music.SetLoop(true);
    music.SetVolume(0.6f);
    music.Play();
    engine.Ticks(600);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.PlaybackSeconds(), 0.0f, 1e-4f) << "ten seconds are forty whole passes";
    engine.Ticks(6);
    EXPECT_NEAR(music.PlaybackSeconds(), 0.1f, 1e-4f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.6f);

    AudioPlayer& sfx = MakePlayer("half");
    sfx.Play();
    engine.Ticks(20);
    sfx.Play(); // from the beginning again
    // 20 of the 30 ticks had passed; without a restart 10 would be left.
    EXPECT_EQ(TicksWhilePlaying(sfx), 30);

    // Loop is read when playing starts.
    AudioPlayer& once = MakePlayer("quarter");
    once.Play();
    // Set after Play, so this pass still ends after its 15 ticks.
    once.SetLoop(true);
    EXPECT_EQ(TicksWhilePlaying(once), 15);
}

TEST_F(PlayerTest, ClipChangesDisablingAndDestructionStopThePlayer)
{
    AudioPlayer& p = MakePlayer("half");
    EXPECT_FLOAT_EQ(p.ClipLength(), 0.5f);
    p.Play();
    // Get hands back the shared clip, so this is the very clip the player already holds.
    p.SetClip(AudioClips::Get("half"));
    EXPECT_TRUE(p.IsPlaying()) << "the same clip changes nothing";
    p.SetClip(AudioClips::Get("quarter"));
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FLOAT_EQ(p.ClipLength(), 0.25f);

    // A sound still waiting out its delay counts as playing, so deactivating the object has to
    // cancel it too.
    p.PlayDelayed(1.0f);
    p.gameObject().SetActive(false);
    EXPECT_FALSE(p.IsPlaying());
    zk::LogCapture log;
    p.Play();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(log.Contains("cannot play 'quarter' while it is inactive"));
    p.gameObject().SetActive(true);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    scene().Destroy(p.gameObject());
    // Destruction waits for the end of the frame. The ticks carry the engine past the removal of a
    // player that was still playing; `p` must not be used after them.
    engine.Ticks(3);

    AudioPlayer& empty = scene().CreateObject("silent").AddComponent<AudioPlayer>();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FLOAT_EQ(empty.ClipLength(), 0.0f);
}

TEST_F(PlayerTest, VolumeIsClampedToTheUnitRange)
{
    AudioPlayer& p = MakePlayer("quarter");
    // NaN has its own case because it fails every ordered comparison and would pass through a
    // plain min/max clamp such as std::clamp; here it must become 0.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (auto [in, out] : cases) {
        p.SetVolume(in);
        EXPECT_FLOAT_EQ(p.Volume(), out) << in;
    }
    zk::AudioDevice::SetMasterVolume(4.0f);
    EXPECT_FLOAT_EQ(zk::AudioDevice::MasterVolume(), 1.0f);
    zk::AudioDevice::SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(zk::AudioDevice::MasterVolume(), 0.25f);
}

TEST_F(PlayerTest, NullBackendIsWhatRunsWithoutADevice)
{
    EXPECT_FALSE(zk::AudioDevice::IsOpen());
    EXPECT_EQ(zk::AudioDevice::DriverName(), "null");
    AudioPlayer& p = MakePlayer("quarter");
    p.Play();
    // IsPlaying follows the player's own timing, while IsSounding asks about a voice in the mixer,
    // so the two differ without a device.
    EXPECT_FALSE(zk::AudioDevice::IsSounding({})) << "nothing is mixed";
    EXPECT_TRUE(p.IsPlaying());
}

} // namespace
