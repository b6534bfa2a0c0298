/*
 * Tests the sound manager in a scene with a real pool and short made-up clips. Music tracks keep
 * one looping player each under the manager, while effects borrow players from the sound pool and
 * give them back once their clip has ended. Most tests start sounds through SoundUtils or the
 * manager, advance the engine, and then look at the players, the pool counts or the captured log.
 * The on and off switches live in the global settings, which the fixture resets around every test.
 */
#include "common/sound/SoundManager.h"
#include "common/sound/SoundUtils.h"
#include "common/ContentFolders.h"
#include "platform/audio/AudioClips.h"
#include "framework/ButtonUI.h"
#include "framework/PopupConfirm.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/store/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace zarvok {
namespace {

// Makes a clip with a chosen name and length, the two things the tests look up and time against.
std::shared_ptr<zk::AudioClip> Clip(std::string name, float seconds)
{
    return std::make_shared<zk::AudioClip>(std::move(name), "", seconds, 44100, 1);
}

// A scene with the sound pool, a manager holding short clips, and every switch on.
class SoundTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::ObjectPool* pool = nullptr;
    SoundManager* sound = nullptr;

    void SetUp() override
    {
        zk::Resources::Clear();
        zk::Settings::DeleteAll();
        BuildScene(zk::SceneManager::Active());
        // Both switches must be turned on here, because a missing setting reads as off and the
        // wipe above removed them.
        sound->MusicOn();
        SoundManager::SoundOn();
    }
    void TearDown() override
    {
        // The click and popup hooks are static and would outlive the manager that filled them, so
        // they are emptied before the next test.
        ButtonUI::PlayClickSound = nullptr;
        PopupConfirm::PlayPopupSound = nullptr;
        zk::Settings::DeleteAll();
        zk::Resources::Clear();
    }

    // Also used as the builder of a second scene. Each run points pool and sound at the newest
    // scene's objects, so pointers read before a scene change are stale afterwards.
    void BuildScene(zk::Scene& s)
    {
        const zk::Template& player = SoundManager::RegisterSoundPoolTemplate();
        pool = &s.CreateObject("Pool_Sound").AddComponent<zk::ObjectPool>("Pool_Sound");
        // The pool must hold the player template before any effect is played, since effects draw
        // their players from it.
        pool->Hold(player);
        sound = &s.CreateObject("SoundManager").AddComponent<SoundManager>();
        sound->musics = {Clip("mfx_menu", 20.0f), Clip("mfx_crowd_chaos", 20.0f), Clip("mfx_bonus", 20.0f)};
        sound->sounds = {Clip("sfx_click", 0.2f), Clip("sfx_footstep", 0.25f), Clip("sfx_eat", 0.5f),
                         Clip("sfx_popup", 0.3f)};
    }

    // Finds a track's player by its object's name, which is the clip's name. Gives null if that
    // track never got a player; one that has stopped is still found.
    zk::AudioPlayer* Music(std::string_view name) const
    {
        for (auto& p : sound->musicList)
            if (p && p->gameObject().Name() == name)
                return p.Get();
        return nullptr;
    }
    // Counts stopped players as well, so it grows only when a track gets its first player.
    size_t MusicPlayers() const { return sound->musicList.size(); }
};

TEST_F(SoundTest, ATrackThatPlaysIsNeitherRestartedNorDuplicated)
{
    SoundUtils::CrowdChaos();
    engine.RunFor(2.0);
    const float into = Music("mfx_crowd_chaos")->PlaybackSeconds();
    ASSERT_GT(into, 1.5f);
    // Asking again for the track that is playing must leave it alone: still one player, and its
    // position has not gone back.
    SoundUtils::CrowdChaos();
    EXPECT_EQ(MusicPlayers(), 1u);
    EXPECT_TRUE(Music("mfx_crowd_chaos")->IsPlaying());
    EXPECT_GE(Music("mfx_crowd_chaos")->PlaybackSeconds(), into);
    EXPECT_TRUE(Music("mfx_crowd_chaos")->Loop());
    EXPECT_EQ(Music("mfx_crowd_chaos")->gameObject().transform().Parent(), &sound->transform());
}

TEST_F(SoundTest, SwitchingTracksStopsTheOldOneAndReusesEachTracksPlayer)
{
    SoundUtils::Menu();
    engine.RunFor(1.0);
    SoundUtils::CrowdChaos();
    EXPECT_FALSE(Music("mfx_menu")->IsPlaying());
    EXPECT_TRUE(Music("mfx_crowd_chaos")->IsPlaying());
    engine.RunFor(1.0);

    SoundUtils::Menu();
    // Two and not three: the menu track's stopped player is used again.
    EXPECT_EQ(MusicPlayers(), 2u);
    EXPECT_TRUE(Music("mfx_menu")->IsPlaying());
    EXPECT_LT(Music("mfx_menu")->PlaybackSeconds(), 0.1f) << "played again from its beginning";
    EXPECT_FALSE(Music("mfx_crowd_chaos")->IsPlaying());
    EXPECT_TRUE(sound->IsMusicPlay("mfx_menu"));
    EXPECT_FALSE(sound->IsMusicPlay("mfx_crowd_chaos"));
}

TEST_F(SoundTest, ReloadKeepsTheOtherTracksAndAnUnknownTrackOnlyStopsThem)
{
    sound->PlayMusic("mfx_menu");
    // The last argument keeps the other tracks going, so both play at once; by default PlayMusic
    // stops them.
    sound->PlayMusic("mfx_bonus", 0.5f, true);
    EXPECT_TRUE(sound->IsMusicPlay("mfx_menu"));
    EXPECT_TRUE(sound->IsMusicPlay("mfx_bonus"));

    // An unknown name still stops whatever plays, but it starts nothing and adds no player. The
    // two stopped players are kept for later use.
    sound->PlayMusic("mfx_nothing");
    EXPECT_FALSE(sound->IsMusicPlay("mfx_menu"));
    EXPECT_FALSE(sound->IsMusicPlay("mfx_bonus"));
    EXPECT_EQ(MusicPlayers(), 2u);
}

TEST_F(SoundTest, MusicOffCreatesNothingAndMusicOnWaitsForTheNextTrack)
{
    SoundUtils::Menu();
    sound->MusicOff();
    EXPECT_FALSE(sound->IsMusicPlay("mfx_menu")) << "switching music off stops it at once";
    EXPECT_EQ(zk::Settings::GetInt("music"), 0);

    SoundUtils::CrowdChaos();
    EXPECT_EQ(Music("mfx_crowd_chaos"), nullptr);
    // ReplayMusic obeys the switch too, even for a track whose player already exists.
    sound->ReplayMusic("mfx_menu");
    EXPECT_FALSE(sound->IsMusicPlay("mfx_menu"));

    sound->MusicOn();
    // Switching music on starts nothing by itself; a track sounds again only after the next call
    // that asks for one.
    engine.Tick();
    EXPECT_FALSE(sound->IsMusicPlay("mfx_menu"));
    EXPECT_EQ(Music("mfx_crowd_chaos"), nullptr);
    sound->ReplayMusic("mfx_menu");
    EXPECT_TRUE(sound->IsMusicPlay("mfx_menu"));
    SoundUtils::CrowdChaos();
    EXPECT_TRUE(sound->IsMusicPlay("mfx_crowd_chaos"));
}

TEST_F(SoundTest, StoredSwitchesReadOnOnlyAsOne)
{
    struct Case {
        const char* Key;
        bool (*IsOn)();
    };
    // The same readings are tried on all three switches: missing, 2 and the text "1" count as off,
    // and only the whole number 1 counts as on.
    for (const Case& c : {Case{"music", &SoundManager::IsMusicOn}, Case{"sound", &SoundManager::IsSoundOn},
                          Case{"vibration", &SoundManager::IsVibrationOn}}) {
        zk::Settings::DeleteKey(c.Key);
        EXPECT_FALSE(c.IsOn()) << c.Key << " missing";
        zk::Settings::SetInt(c.Key, 2);
        EXPECT_FALSE(c.IsOn()) << c.Key << " = 2";
        zk::Settings::SetString(c.Key, "1");
        EXPECT_FALSE(c.IsOn()) << c.Key << " as text";
        zk::Settings::SetInt(c.Key, 1);
        EXPECT_TRUE(c.IsOn()) << c.Key << " = 1";
    }
    SoundManager::VibrationOff();
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(zk::Settings::GetInt("vibration", -1), 0);
    SoundManager::SoundOff();
    EXPECT_EQ(zk::Settings::GetInt("sound", -1), 0);
}

TEST_F(SoundTest, AnEffectPlaysOnAPooledPlayerThatGoesBackAfterItsClip)
{
    sound->volume = 0.7f;
    SoundUtils::DinoEat();
    SoundUtils::DinoEat();
    ASSERT_EQ(pool->SpawnedCount(), 2u) << "the same effect overlaps itself";
    std::vector<zk::AudioPlayer*> players;
    zk::SceneManager::Active().FindObjectsOfType(players);
    int eating = 0;
    // The search finds every player in the scene, so the clip's name picks out those of this
    // effect. A player may have no clip, hence the check first.
    for (zk::AudioPlayer* p : players)
        if (p->Clip() && p->Clip()->Name() == "sfx_eat") {
            ++eating;
            EXPECT_TRUE(p->IsPlaying());
            EXPECT_FLOAT_EQ(p->Volume(), 0.7f);
            EXPECT_FALSE(p->Loop());
        }
    EXPECT_EQ(eating, 2);

    // A player goes back 0.15 s after its clip ends, here at 0.5 + 0.15 = 0.65 s. At 0.6 s both
    // are still out, and at 0.7 s both are back.
    engine.RunFor(0.6); // clip 0.5 s + 0.15 s
    EXPECT_EQ(pool->SpawnedCount(), 2u);
    engine.RunFor(0.1);
    EXPECT_EQ(pool->SpawnedCount(), 0u);
}

TEST_F(SoundTest, FootStepPlaysAtItsOwnVolume)
{
    // Differs from the 0.3 passed below, so a player at 0.3 shows that the argument wins over the
    // manager's volume.
    sound->volume = 0.9f;
    SoundUtils::FootStep(0.3f);
    // No music was started, so the footstep's player is the only one in the scene.
    zk::AudioPlayer* p = zk::SceneManager::Active().FindObjectOfType<zk::AudioPlayer>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Clip()->Name(), "sfx_footstep");
    EXPECT_FLOAT_EQ(p->Volume(), 0.3f);
}

TEST_F(SoundTest, NoEffectIsSpawnedWhenSoundIsOffOrTheClipUnknown)
{
    zk::LogCapture log;
    // SetUp switched sound on; removing the key makes the switch read as off again.
    zk::Settings::DeleteKey("sound");
    EXPECT_EQ(sound->PlaySound("sfx_click"), nullptr);
    EXPECT_FALSE(log.Contains("[SoundManager.class] - ")) << "quiet unless debugLevel";
    sound->debugLevel = true;
    SoundUtils::Click();
    EXPECT_TRUE(log.Contains("[SoundManager.class] - Is Sound Off : sfx_click"));
    EXPECT_EQ(pool->SpawnedCount(), 0u);

    SoundManager::SoundOn();
    // Drops the lines logged so far, so that the check for an empty log covers only the unknown
    // clip.
    log.Clear();
    EXPECT_EQ(sound->PlaySound("sfx_unknown"), nullptr);
    EXPECT_EQ(pool->SpawnedCount(), 0u);
    EXPECT_TRUE(log.Lines().empty()) << "a missing clip reports nothing";

    zk::Settings::SetInt("music", 0);
    sound->PlayMusic("mfx_menu");
    EXPECT_TRUE(log.Contains("[SoundManager.class] - Is Music Off : mfx_menu"));
}

TEST_F(SoundTest, SwitchingSoundOffLetsPlayingEffectsEnd)
{
    zk::AudioPlayer* p = sound->PlaySound("sfx_eat");
    ASSERT_NE(p, nullptr);
    // The switch is read when an effect starts, so one that already plays runs to its end.
    SoundManager::SoundOff();
    engine.Tick();
    EXPECT_TRUE(p->IsPlaying());
}

TEST_F(SoundTest, DelayedAndPlacedEffects)
{
    zk::AudioPlayer* delayed = sound->PlaySoundDelay("sfx_eat", 1.0f);
    ASSERT_NE(delayed, nullptr);
    EXPECT_TRUE(delayed->IsPlaying()) << "waiting for its delay counts as playing";
    // The return time counts from the end of the delay: 1 + 0.5 + 0.15 = 1.65 s, between the 1.6 s
    // and 1.7 s checked here.
    engine.RunFor(1.6); // delay 1 + clip 0.5 + 0.15
    EXPECT_TRUE(delayed->gameObject().ActiveSelf());
    engine.RunFor(0.1);
    EXPECT_FALSE(delayed->gameObject().ActiveSelf());

    zk::AudioPlayer* placed = sound->PlaySoundAtPosition("sfx_click", Vec3(3.0f, 1.0f, -2.0f), 0.4f);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().Position(), Vec3(3.0f, 1.0f, -2.0f));
    EXPECT_FLOAT_EQ(placed->Volume(), 0.4f);
    // An effect without a place sits at the origin and does not take over the position given to
    // the one before.
    zk::AudioPlayer* plain = sound->PlaySound("sfx_click");
    EXPECT_EQ(plain->transform().Position(), Vec3(0.0f));
}

TEST_F(SoundTest, ClipsAreFoundByNameInListOrder)
{
    auto second = Clip("sfx_click", 1.0f);
    // The list already has an sfx_click of 0.2 s, so the length shows which of the two was found:
    // the first.
    sound->sounds.push_back(second);
    const auto* found = sound->GetAudioClipByName("sfx_click");
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ((*found)->Length(), 0.2f);
    EXPECT_EQ(sound->GetAudioClipByName("sfx_none"), nullptr);
}

TEST_F(SoundTest, InstanceFollowsTheSceneAndEntryPointsAreSilentWithoutOne)
{
    EXPECT_EQ(SoundManager::Instance(), sound);
    zk::SceneManager::Register("Next", [this](zk::Scene& s) { BuildScene(s); });
    // A weak reference to the first manager, taken before loading because BuildScene overwrites
    // sound.
    zk::Ref<SoundManager> old = sound;
    zk::SceneManager::LoadSceneNow("Next");
    ASSERT_FALSE(old) << "the first scene's manager went with its scene";
    EXPECT_EQ(SoundManager::Instance(), sound);

    // A scene without a manager: the calls below must neither crash nor create a player, which the
    // object count of zero confirms.
    zk::SceneManager::Register("Silent", [](zk::Scene&) {});
    zk::SceneManager::LoadSceneNow("Silent");
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundUtils::Menu();
    SoundUtils::Click();
    SoundUtils::FootStep(0.3f);
    EXPECT_EQ(zk::SceneManager::Active().ObjectCount(), 0u);
}

TEST_F(SoundTest, ButtonsAndPopupsSoundThroughTheManager)
{
    // TearDown empties both hooks after each test, so finding them set here means that this
    // scene's manager filled them.
    ASSERT_TRUE(ButtonUI::PlayClickSound);
    ASSERT_TRUE(PopupConfirm::PlayPopupSound);
    sound->debugLevel = true;
    // With sound off and debugLevel on, the log names the clip that each hook asked for, so no
    // player has to be inspected.
    SoundManager::SoundOff();
    zk::LogCapture log;
    ButtonUI::PlayClickSound();
    PopupConfirm::PlayPopupSound();
    EXPECT_TRUE(log.Contains("Is Sound Off : sfx_click"));
    EXPECT_TRUE(log.Contains("Is Sound Off : sfx_popup"));
}

TEST_F(SoundTest, VibrationFollowsItsSwitch)
{
    int buzzes = 0;
    // The hook is static but refers to a local counter, so it must be cleared before this test
    // returns.
    SoundManager::Vibrate = [&] { ++buzzes; };
    SoundManager::VibrationOff();
    sound->PlayVibration();
    SoundManager::VibrationOn();
    sound->PlayVibration();
    SoundManager::Vibrate = nullptr;
    EXPECT_EQ(buzzes, 1);
}

TEST_F(SoundTest, TimeSoundRoutineCallsBackAfterScaledTime)
{
    int calls = 0;
    sound->StartRoutine(sound->TimeSoundRoutine(1.0f, [&] { ++calls; }));
    // An empty callback is allowed: the routine reaches its end at 0.5 s and has to finish without
    // calling it.
    sound->StartRoutine(sound->TimeSoundRoutine(0.5f, {}));
    // 0.9 s and then 1.1 s lie on either side of the 1 s wait, and the count of 1 also shows that
    // the callback does not repeat.
    engine.RunFor(0.9);
    EXPECT_EQ(calls, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundTest, EveryEntryPointsClipIsMadeByTheSynthesiserAndLoaded)
{
    // The content folder is global, so it is saved here and put back right after loading, before
    // any ASSERT can leave the test early.
    const std::filesystem::path saved = zk::AudioClips::ContentDir();
    zk::AudioClips::SetContentDir(std::filesystem::path(SoundFolder()).parent_path());
    // Drops clips that are already loaded, so that LoadClips has to read them from the folder just
    // set.
    zk::AudioClips::Clear();
    sound->musics.clear();
    sound->sounds.clear();
    sound->LoadClips();
    zk::AudioClips::SetContentDir(saved);

    // A set keeps each name once, so reaching 3 + 17 = 20 proves that no name occurs twice,
    // neither within one list nor across the two.
    std::set<std::string_view> names(SoundUtils::MusicNames().begin(), SoundUtils::MusicNames().end());
    names.insert(SoundUtils::SoundNames().begin(), SoundUtils::SoundNames().end());
    EXPECT_EQ(names.size(), 20u) << "three tracks and seventeen effects, none twice";
    ASSERT_EQ(sound->musics.size(), 3u);
    ASSERT_EQ(sound->sounds.size(), 17u);
    for (auto& c : sound->musics)
        EXPECT_EQ(c->Name().substr(0, 4), "mfx_");
    for (auto& c : sound->sounds)
        EXPECT_GT(c->Length(), 0.0f) << c->Name();
    zk::AudioClips::Clear();
}

} // namespace
} // namespace zarvok
