#include "Clips.h"
#include "common/ContentFolders.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace soundsynth {
namespace {

// Every clip the game's sound entry points name, plus the claim clip.
const char* const GameClips[] = {"mfx_menu", "mfx_crowd_chaos", "mfx_bonus", "sfx_click", "sfx_dinosaur", "sfx_eat",
                                 "sfx_bomb", "sfx_destruction", "sfx_level_up", "sfx_footstep", "sfx_popup",
                                 "sfx_buy_upgrade", "sfx_spaceship_fly", "sfx_deploy", "sfx_bomb_drop",
                                 "sfx_bomb_explosion", "sfx_win", "sfx_claim", "sfx_dino_death", "sfx_lose"};

float Seconds(const Buffer& b) { return static_cast<float>(b.size()) / SampleRate; }

float Rms(const Buffer& b, float from, float to)
{
    size_t a = std::min(Samples(from), b.size());
    size_t e = std::min(Samples(to), b.size());
    double s = 0.0;
    for (size_t i = a; i < e; ++i)
        s += b[i] * b[i];
    return e > a ? static_cast<float>(std::sqrt(s / static_cast<double>(e - a))) : 0.0f;
}

// Zero crossings per second: a rough measure of how high a sound sits.
float CrossingRate(const Buffer& b, float from, float to)
{
    size_t a = std::min(Samples(from), b.size());
    size_t e = std::min(Samples(to), b.size());
    int n = 0;
    for (size_t i = a + 1; i < e; ++i)
        n += (b[i - 1] < 0.0f) != (b[i] < 0.0f);
    return static_cast<float>(n) / (to - from);
}

// The best normalised autocorrelation for periods of 1.5 to 20 ms: near 1
// for a steady tone, low for noise.
float Tonality(const Buffer& b, float from, float length = 0.08f)
{
    size_t a = Samples(from);
    size_t n = Samples(length);
    if (a + n + Samples(0.02f) > b.size())
        return 0.0f;
    float best = 0.0f;
    for (size_t lag = Samples(0.0015f); lag < Samples(0.02f); ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = a; i < a + n; ++i) {
            xy += b[i] * b[i + lag];
            xx += b[i] * b[i];
            yy += b[i + lag] * b[i + lag];
        }
        if (xx > 0 && yy > 0)
            best = std::max(best, static_cast<float>(xy / std::sqrt(xx * yy)));
    }
    return best;
}

class Rendered : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _clips = new std::map<std::string, Buffer>();
        for (auto& c : AllClips())
            (*_clips)[std::string(c.Name)] = MakeClip(c);
    }
    static void TearDownTestSuite() { delete _clips; }
    static const Buffer& Clip(const char* name) { return _clips->at(name); }
    static inline std::map<std::string, Buffer>* _clips = nullptr;
};

TEST_F(Rendered, EveryClipOfTheGameExistsOnceAndIsAudible)
{
    EXPECT_EQ(AllClips().size(), std::size(GameClips));
    for (const char* name : GameClips) {
        const ClipRecipe* recipe = FindClip(name);
        ASSERT_NE(recipe, nullptr) << name;
        EXPECT_EQ(recipe->Music(), std::string(name).rfind("mfx_", 0) == 0) << name;
        const Buffer& b = Clip(name);
        float peak = 0.0f;
        for (float s : b) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GE(peak, 0.1f) << name;
        if (recipe->Music()) {
            EXPECT_GE(Seconds(b), 10.0f) << name;
            EXPECT_LE(Seconds(b), 30.0f) << name;
            // Music keeps playing: no silent stretch of half a second anywhere.
            for (float t = 0.0f; t + 0.5f <= Seconds(b); t += 0.5f)
                EXPECT_GT(Rms(b, t, t + 0.5f), 0.02f) << name << " at " << t;
        } else {
            EXPECT_LE(Seconds(b), 3.0f) << name;
            // One-shots fade in and out instead of clicking.
            EXPECT_LT(std::abs(b.front()), 1e-3f) << name;
            EXPECT_LT(std::abs(b.back()), 1e-3f) << name;
        }
    }
}

TEST_F(Rendered, RenderingTwiceGivesTheSameSamples)
{
    for (auto& c : AllClips())
        EXPECT_TRUE(MakeClip(c) == Clip(std::string(c.Name).c_str())) << c.Name;
}

TEST_F(Rendered, MusicLoopsHaveNoSeam)
{
    for (const char* name : {"mfx_menu", "mfx_crowd_chaos", "mfx_bonus"}) {
        const Buffer& b = Clip(name);
        // The step from the last sample back to the first is no bigger than
        // the steps inside the loop.
        std::vector<float> steps;
        for (size_t i = 1; i < b.size(); ++i)
            steps.push_back(std::abs(b[i] - b[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
        float typicalLarge = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(b.front() - b.back()), typicalLarge) << name;
    }
}

TEST_F(Rendered, EffectsSoundLikeWhatTheyName)
{
    const Buffer& click = Clip("sfx_click");
    EXPECT_LE(Seconds(click), 0.1f);
    EXPECT_LT(Rms(click, 0.02f, Seconds(click)), 0.1f * Rms(click, 0.0f, 0.01f)) << "a click is over at once";

    // Heavy things are low: a footstep, an explosion and a roar sit far below
    // a click, a coin chime and a falling whistle.
    const float step = CrossingRate(Clip("sfx_footstep"), 0.0f, 0.2f);
    const float boom = CrossingRate(Clip("sfx_bomb_explosion"), 0.1f, 1.0f);
    const float roar = CrossingRate(Clip("sfx_dinosaur"), 0.2f, 1.2f);
    for (float low : {step, boom, roar}) {
        EXPECT_LT(low, 0.5f * CrossingRate(Clip("sfx_buy_upgrade"), 0.0f, 0.3f));
        EXPECT_LT(low, 0.5f * CrossingRate(Clip("sfx_bomb_drop"), 0.1f, 0.6f));
    }
    EXPECT_LT(step, 400.0f);

    // An explosion is loud at first and rolls away.
    const Buffer& blast = Clip("sfx_bomb_explosion");
    EXPECT_GE(Seconds(blast), 1.5f);
    EXPECT_LT(Rms(blast, 1.6f, Seconds(blast)), 0.25f * Rms(blast, 0.0f, 0.4f));

    // Tunes are tones, crashes are noise.
    EXPECT_GT(Tonality(Clip("sfx_win"), 0.8f), 0.8f);
    EXPECT_GT(Tonality(Clip("sfx_level_up"), 0.05f), 0.8f);
    EXPECT_GT(Tonality(Clip("sfx_bomb_drop"), 0.5f), 0.9f);
    EXPECT_LT(Tonality(Clip("sfx_destruction"), 0.3f), 0.6f);
    EXPECT_LT(Tonality(Clip("sfx_eat"), 0.0f), 0.6f);

    // A falling whistle falls; a level-up climbs; a lose jingle sinks.
    EXPECT_GT(CrossingRate(Clip("sfx_bomb_drop"), 0.1f, 0.4f), 1.8f * CrossingRate(Clip("sfx_bomb_drop"), 1.0f, 1.3f));
    EXPECT_LT(CrossingRate(Clip("sfx_level_up"), 0.0f, 0.08f), CrossingRate(Clip("sfx_level_up"), 0.37f, 0.45f));
    EXPECT_GT(CrossingRate(Clip("sfx_lose"), 0.02f, 0.25f), CrossingRate(Clip("sfx_lose"), 0.92f, 1.3f));

    // A crunch is three bites: three bursts with quiet between.
    const Buffer& eat = Clip("sfx_eat");
    int bursts = 0;
    bool loud = false;
    for (float t = 0.0f; t < Seconds(eat); t += 0.01f) {
        bool now = Rms(eat, t, t + 0.01f) > 0.3f * Rms(eat, 0.0f, 0.02f);
        bursts += now && !loud;
        loud = now;
    }
    EXPECT_EQ(bursts, 3);
}

TEST(Wav, EncodesSixteenBitMonoThatDecodesBack)
{
    Buffer b = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, NAN};
    auto bytes = EncodeWav(b, 22050);
    ASSERT_EQ(bytes.size(), 44u + 2u * b.size());
    auto w = DecodeWav(bytes);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->SampleRate, 22050);
    EXPECT_EQ(w->Channels, 1);
    EXPECT_EQ(w->BitsPerSample, 16);
    EXPECT_EQ(w->Samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32767, 0}));
    // Truncated or foreign data is refused.
    EXPECT_FALSE(DecodeWav(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 50)));
    bytes[0] = 'X';
    EXPECT_FALSE(DecodeWav(bytes));
}

TEST(BuiltSounds, TheBuildWroteEveryClipIntoTheSoundFolder)
{
    const std::string folder = zarvok::SoundFolder();
    std::ifstream manifest(folder + "/clips.txt");
    ASSERT_TRUE(manifest) << "no clips.txt in " << folder;
    std::vector<std::string> listed{std::istream_iterator<std::string>(manifest), {}};
    EXPECT_EQ(listed.size(), std::size(GameClips));
    for (const char* name : GameClips) {
        std::ifstream f(folder + "/" + name + ".wav", std::ios::binary);
        ASSERT_TRUE(f) << name;
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
        auto w = DecodeWav(bytes);
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->SampleRate, SampleRate);
        EXPECT_EQ(w->Channels, 1);
        EXPECT_EQ(w->Samples.size(), FindClip(name)->Make().size()) << name;
    }
}

// What the player hears, measured on the files the build wrote: no DC offset
// (it clicks when a clip starts or stops), no peak above -1 dBFS, and each
// kind of clip (effects, interface, music) at its own loudness, so that no
// effect is drowned by another or by the music.
TEST(BuiltSounds, ClipsHaveNoOffsetAndTheLoudnessOfTheirKind)
{
    const std::string folder = zarvok::SoundFolder();
    for (const ClipRecipe& recipe : AllClips()) {
        const std::string name(recipe.Name);
        std::ifstream f(folder + "/" + name + ".wav", std::ios::binary);
        ASSERT_TRUE(f) << name;
        auto w = DecodeWav(std::vector<uint8_t>{std::istreambuf_iterator<char>(f), {}});
        ASSERT_TRUE(w) << name;
        Buffer b;
        for (int16_t s : w->Samples)
            b.push_back(static_cast<float>(s) / 32767.0f);
        float peak = 0.0f;
        for (float s : b)
            peak = std::max(peak, std::abs(s));
        EXPECT_LT(std::abs(DcOffset(b)), 0.002f) << name;
        EXPECT_LE(peak, PeakCeiling + 0.002f) << name;
        EXPECT_NEAR(LoudnessDb(b, recipe.Music()), TargetLoudnessDb(recipe.Kind), 1.5f) << name;
    }
}

TEST(Master, RemovesAnOffsetAndLevelsQuietAndLoudClipsAlike)
{
    // A quiet tone riding on an offset, and a loud one that would clip.
    const Buffer quiet = Render(0.5f, [](float t, size_t) { return 0.2f + 0.05f * std::sin(2.0f * Pi * 220.0f * t); });
    const Buffer loud = Render(0.5f, [](float t, size_t) { return 0.95f * std::sin(2.0f * Pi * 220.0f * t); });
    for (const Buffer* in : {&quiet, &loud}) {
        const Buffer out = Master(*in, ClipKind::Effect);
        ASSERT_EQ(out.size(), in->size());
        EXPECT_LT(std::abs(DcOffset(out)), 0.002f);
        EXPECT_NEAR(LoudnessDb(out, false), TargetLoudnessDb(ClipKind::Effect), 1.0f);
        for (float s : out)
            ASSERT_LE(std::abs(s), PeakCeiling);
        EXPECT_LT(std::abs(out.front()), 1e-3f);
        EXPECT_LT(std::abs(out.back()), 1e-3f);
    }
    // Silence stays silent.
    const Buffer silent(1000, 0.0f);
    EXPECT_TRUE(Master(silent, ClipKind::Music) == silent);
}

} // namespace
} // namespace soundsynth
