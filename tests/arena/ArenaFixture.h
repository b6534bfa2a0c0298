/*
 * Sets up an arena match that runs without the network and with known names and flags. SetUp puts
 * fixed lists behind the arena's sources, registers a game scene with the arena's screens on top
 * and joins a room of nine rivals; the match itself begins when a test loads that scene. The
 * sources, the hooks and the room are shared by the whole process, so TearDown sets them back. The
 * small readers at the end let tests look at rivals, rank rows and labels without walking the
 * scene.
 */
#pragma once
// An arena match in the level tests' game scene: the game's own rank list,
// loss screen and results list on top, a roster of nine named rivals with
// small flags drawn from fixed lists, and the arena's hooks installed.

#include "level/ScreensFixture.h"

#include "arena/ArenaHooks.h"
#include "arena/ArenaSources.h"
#include "arena/IoManager.h"
#include "arena/PopupLoseIO.h"
#include "arena/PopupWinIO.h"
#include "arena/RankSlot.h"
#include "arena/RankUI.h"
#include "arena/WinIOSlot.h"
#include "scenes/game/ArenaScreens.h"
#include "scenes/UiBuild.h"

#include <string>
#include <vector>

namespace zarvok::test {

// Fixed lists for the arena's sources: names "Rival_1".., flags "aa".. and "default".
inline void UseFixedArenaSources(std::vector<std::string> names, std::vector<std::string> flagNames,
                                 bool online = true)
{
    // The lists are held by shared pointers because the lambdas below stay installed long after
    // this function has returned.
    auto flags = std::make_shared<std::vector<ArenaFlag>>();
    const uint8_t pixel[4] = {255, 255, 255, 255};
    for (const std::string& n : flagNames)
        flags->push_back({n, zk::Sprite::FromPixels(1, 1, pixel)});
    auto nameList = std::make_shared<std::vector<std::string>>(std::move(names));
    ArenaSources::DrawNames = [nameList](int count) {
        // Shuffles a copy, so the shared list keeps its order and each call draws from all names.
        // Asking for 20 out of 9 returns the 9.
        std::vector<std::string> all = *nameList;
        zk::Random::Shuffle(all);
        all.resize(std::min(all.size(), static_cast<size_t>(count)));
        return all;
    };
    ArenaSources::DrawFlags = [flags](int count) {
        std::vector<ArenaFlag> all = *flags;
        zk::Random::Shuffle(all);
        all.resize(std::min(all.size(), static_cast<size_t>(count)));
        return all;
    };
    // Looks for the exact code first and for "default" second. An empty code thus gives the
    // default flag, and a list without a "default" entry gives an empty one.
    ArenaSources::FlagByCode = [flags](std::string_view code) {
        for (const ArenaFlag& f : *flags)
            if (f.Name == code)
                return f;
        for (const ArenaFlag& f : *flags)
            if (f.Name == "default")
                return f;
        return ArenaFlag{};
    };
    auto isOnline = std::make_shared<bool>(online);
    ArenaSources::IsInternetReachable = [isOnline] { return *isOnline; };
}

inline std::vector<std::string> RivalNames(int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("Rival_" + std::to_string(i));
    return out;
}

// FlagNames(2) gives "default", "aa" and "bb". The letters count up from 'a', so n may be at most
// 26.
inline std::vector<std::string> FlagNames(int n)
{
    std::vector<std::string> out{"default"};
    for (int i = 0; i < n; ++i)
        out.push_back(std::string{static_cast<char>('a' + i), static_cast<char>('a' + i)});
    return out;
}

class ArenaFixture : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        ArenaHooks::Install();
        UseFixedArenaSources(RivalNames(9), FlagNames(12));
        RegisterArenaTemplates();
        level.RivalPoints.clear();
        // Nine points in a row along x, from -40 to 40 in steps of 10, one for each rival.
        for (int i = 0; i < 9; ++i)
            level.RivalPoints.push_back(Vec3(-40.0f + 10.0f * static_cast<float>(i), 0.0f, 30.0f));
        // Rivals grow only when a test says so.
        level.MaxEnemy = 0;
        // The base scene is built first, since the arena screens are added to it and the
        // RoomManager looked up below must already exist. Ten colours cover the player and nine
        // rivals.
        zk::SceneManager::Register("GameScene", [this](zk::Scene& s) {
            BuildGameScene(s);
            testing::BuildAdsObjects(s);
            zk::GameObject& canvas = ui::Canvas(s, "HudCanvas", 10);
            BuildArenaHud(canvas);
            BuildArenaResults(BuildResultScreens(s));
            RoomManager& room = *zk::FindObjectOfType<RoomManager>();
            room.ColorList.assign(10, zk::Vec4(0.5f, 0.5f, 0.5f, 1));
        });
        GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
        IoManager::MapId = 1;
        // Joins after the fixed sources are installed, so names and flags drawn for the room come
        // from them.
        IoManager::Join(9);
    }

    void TearDown() override
    {
        IoManager::Reset();
        ArenaSources::UseAppStores();
        ScreensFixture::TearDown();
        // Installs the hooks again after the base has cleaned up, so they are in place when this
        // fixture is done.
        ArenaHooks::Install();
    }

    // Lists the rivals in spawn order. Dead rivals keep their place, so tests can go on using the
    // same index after a kill.
    std::vector<DinoProfile*> Rivals()
    {
        std::vector<DinoProfile*> out;
        for (const auto& r : gm().RivalSpawnList)
            out.push_back(r.Get()->DinoProfile.Get());
        return out;
    }
    RankUI& Rank() { return RankUI::Instance(); }
    // The participant shown in the rank row at place `index`, or nullptr.
    const DinoProfile* AtPlace(int index)
    {
        // Searches by RankIndex and not by position in Slots; rows that are gone or have no
        // participant are passed over.
        for (const auto& row : Rank().Slots)
            if (RankSlot* r = row.Get(); r && r->DinoProfile && r->RankIndex == index)
                return r->DinoProfile.Get();
        return nullptr;
    }
    // A missing label reads as "", so a test fails on the comparison instead of crashing.
    static std::string Text(const zk::Ref<zk::Label>& label) { return label.Get() ? label.Get()->Text() : ""; }
    const GameData& Data() { return GameModels::GetGameData(); }
};

} // namespace zarvok::test
