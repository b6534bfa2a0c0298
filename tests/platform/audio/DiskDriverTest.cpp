// The real mixer on SDL's disk driver: what the players ask for is what ends
// up in the mix. Skipped when SDL cannot open the disk driver.
#include "AudioTestSupport.h"

#include "platform/audio/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <malloc.h>

namespace {

using audiotest::AudioTest;
using zk::AudioClips;
using zk::AudioPlayer;

constexpr float kToneAmplitude = 0.5f;

struct Mix {
    std::vector<int16_t> Samples;
    int Rate = 0;
    int Channels = 0;
    int Peak(size_t from, size_t to) const
    {
        int peak = 0;
        for (size_t i = from; i < std::min(to, Samples.size()); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(Samples[i])));
        return peak;
    }
};

class DiskDriverTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        AddSound("tone.wav", audiotest::ToneWav(22050, 0.1f, 1, 16, kToneAmplitude));
    }

    // Opens the device on the disk driver, runs `play`, lets about `seconds`
    // of audio reach the file, closes the device and reads the mix back.
    // False when the driver is not available.
    bool MixToFile(float seconds, const std::function<void()>& play, Mix& mix, int deviceChannels = 1)
    {
        const std::filesystem::path file = Dir() / ("mix" + std::to_string(_runs++) + ".raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        zk::AudioOptions options;
        options.Driver = "disk";
        options.Frequency = 44100;
        options.ChunkFrames = 512;
        options.Channels = deviceChannels;
        if (!zk::AudioDevice::Open(options))
            return false;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(format, AUDIO_S16SYS);
        play();
        // The disk driver writes at the pace of real time.
        const auto wanted = static_cast<std::uintmax_t>(seconds * rate * channels * 2);
        for (int waited = 0; waited < 3000; waited += 10) {
            std::error_code ec;
            if (std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) >= wanted)
                break;
            SDL_Delay(10);
        }
        zk::AudioDevice::Close();
        std::ifstream in(file, std::ios::binary);
        std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        mix.Samples.resize(raw.size() / 2);
        std::memcpy(mix.Samples.data(), raw.data(), mix.Samples.size() * 2);
        mix.Rate = rate;
        mix.Channels = channels;
        return true;
    }

    AudioPlayer& MakePlayer()
    {
        return scene().CreateObject("player").AddComponent<AudioPlayer>(AudioClips::Get("tone"));
    }

    int _runs = 0;
};

TEST_F(DiskDriverTest, PlayedClipIsMixedAtItsVolumeAndStopsWhenItEnds)
{
    // Loaded before the device opens: the clip gets its samples when it is
    // first played, not when the device opens nor when the clip loads.
    ASSERT_TRUE(AudioClips::Get("tone"));
    Mix mix;
    AudioPlayer* player = nullptr;
    if (!MixToFile(0.3f, [&] {
            EXPECT_EQ(AudioClips::Get("tone")->Chunk(), nullptr);
            EXPECT_EQ(zk::AudioDevice::DriverName(), "disk");
            player = &MakePlayer();
            player->Play();
            EXPECT_NE(AudioClips::Get("tone")->Chunk(), nullptr);
            EXPECT_TRUE(player->IsSounding());
        }, mix))
        GTEST_SKIP() << "SDL cannot open its disk audio driver here";
    ASSERT_GT(mix.Samples.size(), static_cast<size_t>(0.25f * mix.Rate * mix.Channels));
    const int full = static_cast<int>(32767 * kToneAmplitude);
    const int peak = mix.Peak(0, mix.Samples.size());
    EXPECT_NEAR(peak, full, full * 0.1) << "the tone was mixed at full volume";
    // The 0.1 s tone is over well before 0.2 s: the rest is silence.
    const auto from = static_cast<size_t>(0.2f * mix.Rate * mix.Channels);
    EXPECT_LT(mix.Peak(from, mix.Samples.size()), 8);
    EXPECT_EQ(AudioClips::Get("tone")->Chunk(), nullptr) << "samples are released with the device";
}

TEST_F(DiskDriverTest, AConvertedClipKeepsItsSamplesAloneNotTheConversionBuffer)
{
    // The 0.1 s tone at 22,050 Hz mono, mixed at 44,100 Hz stereo: 4,410 frames of 4 bytes.
    size_t length = 0, held = 0;
    Mix mix;
    if (!MixToFile(0.05f, [&] {
            MakePlayer().Play();
            const Mix_Chunk* chunk = AudioClips::Get("tone")->Chunk();
            ASSERT_NE(chunk, nullptr);
            length = chunk->alen;
            held = malloc_usable_size(chunk->abuf);
        }, mix, 2))
        GTEST_SKIP() << "SDL cannot open its disk audio driver here";
    ASSERT_EQ(mix.Channels, 2);
    EXPECT_NEAR(static_cast<double>(length), 4410.0 * 4, 64.0);
    EXPECT_LT(held, length + 64) << "the conversion's working buffer is several times the result";
}

TEST_F(DiskDriverTest, PlayerAndMasterVolumesScaleTheMixAndStopOrMuteSilenceIt)
{
    Mix loud, quiet, stopped, muted;
    if (!MixToFile(0.15f, [&] { MakePlayer().Play(); }, loud))
        GTEST_SKIP() << "SDL cannot open its disk audio driver here";
    ASSERT_TRUE(MixToFile(0.15f, [&] {
        zk::AudioDevice::SetMasterVolume(0.5f);
        AudioPlayer& p = MakePlayer();
        p.SetVolume(0.5f);
        p.Play();
    }, quiet));
    zk::AudioDevice::SetMasterVolume(1.0f);
    ASSERT_TRUE(MixToFile(0.15f, [&] {
        AudioPlayer& p = MakePlayer();
        p.Play();
        p.Stop();
    }, stopped));
    ASSERT_TRUE(MixToFile(0.15f, [&] {
        MakePlayer().Play();
        zk::AudioDevice::SetMuted(true);
    }, muted));
    zk::AudioDevice::SetMuted(false);
    const double loudPeak = loud.Peak(0, loud.Samples.size());
    ASSERT_GT(loudPeak, 1000.0);
    EXPECT_NEAR(quiet.Peak(0, quiet.Samples.size()) / loudPeak, 0.25, 0.03);
    EXPECT_LT(stopped.Peak(0, stopped.Samples.size()), 8);
    EXPECT_LT(muted.Peak(0, muted.Samples.size()), 8);
}

TEST_F(DiskDriverTest, DelayedPlayStartsItsVoiceWhenTheDelayIsOver)
{
    Mix mix;
    bool opened = MixToFile(0.05f, [&] {
        AudioPlayer& p = MakePlayer();
        p.PlayDelayed(0.1f);
        engine.Ticks(5);
        EXPECT_TRUE(p.IsPlaying());
        EXPECT_FALSE(p.IsSounding()) << "nothing mixed during the delay";
        engine.Ticks(1);
        EXPECT_TRUE(p.IsSounding()) << "the mixer plays it once 0.1 s have passed";
        p.gameObject().SetActive(false);
        EXPECT_FALSE(p.IsSounding()) << "disabling the player halts its voice";
    }, mix);
    if (!opened)
        GTEST_SKIP() << "SDL cannot open its disk audio driver here";
}

} // namespace
