// Loading clips by name: formats, lengths, caching and bad input.
#include "AudioTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace {

using audiotest::AudioTest;
using zk::AudioClips;

TEST_F(AudioTest, WavClipsLoadByNameWithTheirLength)
{
    struct Case {
        const char* Name;
        int Rate;
        float Seconds;
        int Channels;
        int Bits;
    };
    const Case cases[] = {
        {"sfx_click", 22050, 0.25f, 1, 16},
        {"mfx_menu", 44100, 1.0f, 2, 16},
        {"sfx_eat", 8000, 0.5f, 1, 8},
        {"sfx_footstep", 48000, 0.01f, 2, 16},
    };
    for (const Case& c : cases)
        AddSound(std::string(c.Name) + ".wav", audiotest::ToneWav(c.Rate, c.Seconds, c.Channels, c.Bits));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto clip = AudioClips::Get(c.Name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), c.Name);
        EXPECT_NEAR(clip->Length(), c.Seconds, 1e-4f);
        EXPECT_EQ(clip->SampleRate(), c.Rate);
        EXPECT_EQ(clip->Channels(), c.Channels);
        EXPECT_EQ(clip->Chunk(), nullptr) << "no samples are decoded without a device";
        EXPECT_EQ(AudioClips::Get(c.Name), clip) << "loaded once and shared";
    }
    EXPECT_EQ(AudioClips::Count(), 4u);
}

TEST_F(AudioTest, OggVorbisLengthComesFromItsLastPage)
{
    AddSound("mfx_bonus.ogg", audiotest::VorbisLayout(44100, 2.5));
    auto clip = AudioClips::Get("mfx_bonus");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 2.5f, 1e-5f);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 2);

    // The WAV wins when both exist.
    AddSound("sfx_win.ogg", audiotest::VorbisLayout(44100, 9.0));
    AddSound("sfx_win.wav", audiotest::ToneWav(22050, 0.5f));
    ASSERT_TRUE(AudioClips::Get("sfx_win"));
    EXPECT_NEAR(AudioClips::Get("sfx_win")->Length(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, BrokenOrMissingFilesAreReportedOnceAndLoadNothing)
{
    audiotest::Bytes garbage = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 'x', 'y'};
    AddSound("sfx_broken.wav", garbage);
    AddSound("sfx_cut.ogg", audiotest::VorbisLayout(44100, 1.0, 2, false));
    AddSound("sfx_opus.ogg", audiotest::VorbisLayout(48000, 1.0, 2, true, "OpusHd"));
    AddSound("sfx_text.wav", audiotest::Bytes{'h', 'e', 'l', 'l', 'o'});
    struct Case {
        const char* Name;
        const char* Message;
    };
    const Case cases[] = {
        {"sfx_broken", "unreadable WAV data"},
        {"sfx_cut", "no audio pages"},
        {"sfx_opus", "not Vorbis"},
        {"sfx_text", "neither WAV nor Ogg"},
        {"sfx_missing", "no clip named 'sfx_missing'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        zk::LogCapture log;
        EXPECT_EQ(AudioClips::Get(c.Name), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.Message)) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.Name));
        log.Clear();
        EXPECT_EQ(AudioClips::Get(c.Name), nullptr);
        EXPECT_TRUE(log.Lines().empty()) << "reported once";
    }
    zk::LogCapture log;
    AudioClips::Get("sfx_missing2");
    EXPECT_TRUE(log.Contains("sounds/sfx_missing2.wav")) << "names the places it looked";
    EXPECT_TRUE(log.Contains("sounds/sfx_missing2.ogg"));
}

TEST_F(AudioTest, ClipNamesCannotReachOutsideTheSoundsFolder)
{
    // A real sound one folder up must stay out of reach.
    audiotest::WriteFile(Dir() / "content" / "secret.wav", audiotest::ToneWav(8000, 0.1f));
    for (const char* name : {"../secret", "sub/secret", "..\\secret", ".hidden", ""}) {
        SCOPED_TRACE(name);
        zk::LogCapture log;
        EXPECT_EQ(AudioClips::Get(name), nullptr);
        EXPECT_TRUE(log.Contains("not a plain clip name"));
    }
}

TEST_F(AudioTest, LoadFileNamesAClipFromAnyPath)
{
    const std::filesystem::path path = Dir() / "elsewhere" / "tone.wav";
    audiotest::WriteFile(path, audiotest::ToneWav(16000, 0.75f));
    zk::LogCapture log;
    EXPECT_EQ(AudioClips::Get("sfx_claim"), nullptr);
    auto clip = AudioClips::LoadFile("sfx_claim", path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(AudioClips::Get("sfx_claim"), clip) << "a name that failed before is served once loaded";
    EXPECT_NEAR(clip->Length(), 0.75f, 1e-4f);
    EXPECT_EQ(AudioClips::LoadFile("sfx_none", Dir() / "nope.wav"), nullptr);
    EXPECT_TRUE(log.Contains("cannot read the file"));
}

} // namespace
