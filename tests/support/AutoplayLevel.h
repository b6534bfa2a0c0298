#pragma once
// A campaign level or an arena match set up to be played by the built-in
// player, as the game's --autoplay run does: the run's progress prepared from
// an empty command line and the pilots that play and close the screens.

#include "arena/ArenaHooks.h"
#include "arena/IoManager.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "platform/core/SceneManager.h"
#include "run/AutoPilot.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "run/ScreenPilot.h"
#include "vocab/GameSave.h"

namespace zarvok::test {

// The next game scene loaded plays campaign level `level` on its own.
inline void PrepareAutoplay(int level)
{
    PrepareRunProgress(CommandLine{});
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(level);
    zk::GameObject& run = zk::SceneManager::Persistent().CreateObject("Run");
    run.AddComponent<AutoPilot>();
    run.AddComponent<ScreenPilot>(); // closes the mission screen as a player would
}

// The next game scene loaded plays a match on arena map `map`, with the
// roster the matchmaking screen would draw, as --arena MAP --autoplay does.
inline void PrepareArenaAutoplay(int map)
{
    PrepareRunProgress(CommandLine{});
    ArenaSources::UseAppStores();
    ArenaHooks::Install();
    IoManager::MapId = map;
    IoManager::Join(PopupMultiPlayerConfig::RivalCount);
    GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
    zk::GameObject& run = zk::SceneManager::Persistent().CreateObject("Run");
    run.AddComponent<AutoPilot>();
    run.AddComponent<ScreenPilot>();
}

} // namespace zarvok::test
