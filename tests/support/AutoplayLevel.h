#pragma once
// A campaign level set up to be played by the built-in player, as the game's
// --autoplay run does: the run's progress prepared from an empty command line
// and the pilots that play and close the mission screen.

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

} // namespace zarvok::test
