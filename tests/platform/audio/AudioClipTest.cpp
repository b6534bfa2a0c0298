// Loading clips by name: formats, lengths, caching and bad input.
#include "AudioTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace {

using audiotest::AudioTest;
using zk::AudioClips;

// Expected values are the arguments each file was built from, so a mismatch points at the reader.
// The files are written before the first Get because a name that fails once is remembered as
// failed.
TEST_F(AudioTest, WavClipsLoadByNameWithTheirLength)
{
    struct Case {
        const char* Name;
        int Rate;
        float Seconds;
        int Channels;
        // Goes into building the file and is not read back from the clip.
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
        // A file holds whole frames: 0.25 s at 22050 Hz is 5512.5 frames, which ToneWav rounds to
        // 5513, so the real length is about 0.250023 s. The tolerance leaves room for that half
        // frame.
        EXPECT_NEAR(clip->Length(), c.Seconds, 1e-4f);
        EXPECT_EQ(clip->SampleRate(), c.Rate);
        EXPECT_EQ(clip->Channels(), c.Channels);
        EXPECT_EQ(clip->Chunk(), nullptr) << "no samples are decoded without a device";
        EXPECT_EQ(AudioClips::Get(c.Name), clip) << "loaded once and shared";
    }
    // Each name was asked for twice, yet the count is of distinct clips. It also relies on
    // AudioTest::SetUp having emptied the cache, which outlives a single test.
    EXPECT_EQ(AudioClips::Count(), 4u);
}

TEST_F(AudioTest, OggVorbisLengthComesFromItsLastPage)
{
    // 2.5 s at 44100 Hz puts position 110250 on the last page and 55125 on the page before it. A
    // reader that stopped at the first audio page would report 1.25 s.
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
    // The two files differ in length so that the length tells which one was loaded: 0.5 s is the
    // WAV, 9 s would be the Ogg.
    EXPECT_NEAR(AudioClips::Get("sfx_win")->Length(), 0.5f, 1e-4f);
}

// A WAV of silence in any layout: `extensible` wraps the format code in
// WAVE_FORMAT_EXTENSIBLE, `before` is a chunk put between "fmt " and "data",
// and `cut` drops that many bytes off the end of the file.
audiotest::Bytes LayoutWav(uint16_t tag, int channels, int rate, int bits, uint32_t frames, bool extensible = false,
                           const audiotest::Bytes& before = {}, size_t cut = 0)
{
    using audiotest::Put16;
    using audiotest::Put32;
    using audiotest::PutText;
    // Bytes in one frame across its channels: 24-bit stereo gives 2 * 24 / 8 = 6.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t data = frames * block;
    audiotest::Bytes fmt;
    // The extensible form moves the real format code to the end of the chunk, where it is written
    // below.
    Put16(fmt, extensible ? 0xFFFE : tag);
    Put16(fmt, static_cast<uint32_t>(channels));
    Put32(fmt, static_cast<uint32_t>(rate));
    Put32(fmt, static_cast<uint32_t>(rate) * block);
    Put16(fmt, block);
    Put16(fmt, static_cast<uint32_t>(bits));
    if (extensible) {
        // Size of the extension after this field: 2 bytes of valid bits, 4 of channel mask and 16
        // of subformat. The "fmt " body grows from 16 to 40 bytes.
        Put16(fmt, 22);
        Put16(fmt, static_cast<uint32_t>(bits));
        Put32(fmt, channels == 1 ? 0x4 : 0x3);
        // The subformat starts with the plain format code as 32 bits; the twelve bytes after it
        // are the same for PCM and float.
        Put32(fmt, tag);
        for (unsigned char c : {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
            fmt.push_back(c);
    }
    audiotest::Bytes b;
    PutText(b, "RIFF");
    // Counts what follows this field: "WAVE", the "fmt " header and body, the extra chunk with its
    // own header, then the "data" header and samples. For 4000 bytes of plain PCM that is 4 + 8 +
    // 16 + 0 + 8 + 4000 = 4036. `cut` is left out, so a shortened file still claims its full size.
    Put32(b, static_cast<uint32_t>(4 + 8 + fmt.size() + before.size() + 8 + data));
    PutText(b, "WAVEfmt ");
    Put32(b, static_cast<uint32_t>(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    b.insert(b.end(), before.begin(), before.end());
    PutText(b, "data");
    Put32(b, data);
    // `cut` is capped at the sample bytes, so the headers stay whole. Silence is the midpoint 0x80
    // in 8-bit WAV, whose samples are unsigned, and zero in the wider formats.
    b.resize(b.size() + data - std::min<size_t>(cut, data), bits == 8 ? 0x80 : 0);
    return b;
}

// Each layout is read through both overloads of ReadSoundFileInfo, once from the bytes in memory
// and once from the same bytes on disk, and the two must agree on success as well as on the
// numbers.
TEST_F(AudioTest, LengthReadFromTheHeaderIsTheLengthOfTheFullDecode)
{
    audiotest::Bytes list; // an odd-sized chunk, padded to even
    audiotest::PutText(list, "LIST");
    // The size field leaves out the pad byte: the chunk takes 8 + 5 + 1 = 14 bytes. A reader that
    // skipped just 5 after the header would land on the pad instead of on "data".
    audiotest::Put32(list, 5);
    audiotest::PutText(list, "INFOx");
    list.push_back(0);
    audiotest::Bytes fact;
    audiotest::PutText(fact, "fact");
    audiotest::Put32(fact, 4);
    // Disagrees on purpose with the 500 frames of the file that carries it: going by this count
    // would give 100 / 11025 = 0.009 s, going by the data 0.045 s.
    audiotest::Put32(fact, 100);
    struct Case {
        const char* Name;
        audiotest::Bytes File;
    };
    // The frame counts are mostly uneven so that rounding differences show. The last case declares
    // 22050 * 4 = 88200 bytes of data but holds 87199, which is 21799 whole frames and 3 bytes of
    // another.
    const Case cases[] = {
        {"pcm8 mono", LayoutWav(1, 1, 8000, 8, 4000)},
        {"pcm16 stereo", LayoutWav(1, 2, 44100, 16, 44100 * 3 + 7)},
        {"pcm24", LayoutWav(1, 2, 48000, 24, 12345)},
        {"pcm32", LayoutWav(1, 1, 22050, 32, 999)},
        {"float32", LayoutWav(3, 2, 44100, 32, 4410)},
        {"extensible pcm16", LayoutWav(1, 2, 32000, 16, 16000, true)},
        {"extensible float", LayoutWav(3, 1, 44100, 32, 300, true)},
        {"list chunk first", LayoutWav(1, 1, 11025, 16, 11025, false, list)},
        {"fact chunk", LayoutWav(1, 1, 11025, 16, 500, false, fact)},
        {"data cut short", LayoutWav(1, 2, 22050, 16, 22050, false, {}, 1001)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path path = Dir() / "layout.wav";
        audiotest::WriteFile(path, c.File);
        zk::SoundFileInfo fromHeader, fromDecode;
        std::string headerError, decodeError;
        const bool decoded = zk::ReadSoundFileInfo(c.File, fromDecode, decodeError);
        const zk::SoundFileRead read = zk::ReadSoundFileInfo(path, fromHeader, headerError);
        // A layout may be refused, but then by both readings; the numbers are compared when both
        // succeeded.
        ASSERT_EQ(read == zk::SoundFileRead::Ok, decoded) << headerError << " / " << decodeError;
        if (!decoded)
            continue;
        EXPECT_EQ(fromHeader.LengthSeconds, fromDecode.LengthSeconds) << "exactly: players are timed by it";
        EXPECT_EQ(fromHeader.SampleRate, fromDecode.SampleRate);
        EXPECT_EQ(fromHeader.Channels, fromDecode.Channels);
        EXPECT_GT(fromHeader.LengthSeconds, 0.0f);
    }
}

TEST_F(AudioTest, BrokenOrMissingFilesAreReportedOnceAndLoadNothing)
{
    // Carries the RIFF and WAVE marks, then ends two bytes into what should be an 8-byte chunk
    // header, so it gets a different message from the plain text file below.
    audiotest::Bytes garbage = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 'x', 'y'};
    AddSound("sfx_broken.wav", garbage);
    AddSound("sfx_cut.ogg", audiotest::VorbisLayout(44100, 1.0, 2, false));
    // The replacement codec name has six letters like "vorbis", which keeps the later header
    // fields at the same offsets; the name is the sole difference.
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
        // A new capture for each case, so the count of one line covers this name alone.
        zk::LogCapture log;
        EXPECT_EQ(AudioClips::Get(c.Name), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.Message)) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.Name));
        log.Clear();
        // The failure is remembered with the name, so asking again gives null without another log
        // line.
        EXPECT_EQ(AudioClips::Get(c.Name), nullptr);
        EXPECT_TRUE(log.Lines().empty()) << "reported once";
    }
    zk::LogCapture log;
    // Needs a name not asked for before: "sfx_missing" has already been reported and would log
    // nothing.
    AudioClips::Get("sfx_missing2");
    EXPECT_TRUE(log.Contains("sounds/sfx_missing2.wav")) << "names the places it looked";
    EXPECT_TRUE(log.Contains("sounds/sfx_missing2.ogg"));
}

TEST_F(AudioTest, ClipNamesCannotReachOutsideTheSoundsFolder)
{
    // A real sound one folder up must stay out of reach.
    audiotest::WriteFile(Dir() / "content" / "secret.wav", audiotest::ToneWav(8000, 0.1f));
    // Null alone would not tell a refused name from a missing file, since names such as
    // "sub/secret" have no file behind them. The log text shows that the name itself was turned
    // down.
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
    // Makes the name a remembered failure first, so the later Get shows that LoadFile replaces
    // that record.
    EXPECT_EQ(AudioClips::Get("sfx_claim"), nullptr);
    auto clip = AudioClips::LoadFile("sfx_claim", path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(AudioClips::Get("sfx_claim"), clip) << "a name that failed before is served once loaded";
    EXPECT_NEAR(clip->Length(), 0.75f, 1e-4f);
    EXPECT_EQ(AudioClips::LoadFile("sfx_none", Dir() / "nope.wav"), nullptr);
    EXPECT_TRUE(log.Contains("cannot read the file"));
}

} // namespace
