/*
 * Sends named events to the cloud service, with the campaign level attached where it matters. The
 * public methods go through Send, SendCampaign or Guarded, so a standard exception from the
 * service ends in the log and does not interrupt play.
 */
#include "app/GameAnalytic.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "vocab/GameSave.h"

#include <exception>
#include <string>

namespace zarvok {

namespace {

bool InCampaign()
{
    return GameSave::GameMode == GameEnum::GameMode::Campaign;
}

std::string Level()
{
    return std::to_string(GameSave::GetCurrentLevel());
}

template <class F>
void Guarded(F&& send)
{
    try {
        // The service is looked up inside the try block, so a failure there is caught as well.
        send(zk::Services::Cloud());
    } catch (const std::exception& e) {
        zk::Log::Error(e.what());
    }
}

void Send(const char* name)
{
    Guarded([&](zk::CloudService& c) { c.LogEvent(name); });
}

void SendCampaign(const char* name, const char* parameter)
{
    // Outside the campaign the event is dropped without a log line.
    if (!InCampaign())
        return;
    Guarded([&](zk::CloudService& c) { c.LogEvent(name, parameter, Level()); });
}

} // namespace

void GameAnalytic::PlayLevelFunnel()
{
    if (InCampaign())
        Guarded([](zk::CloudService& c) { c.LogEvent("Play_" + Level()); });
    else
        Send("PlayIo");
}

void GameAnalytic::PlayLevel() { SendCampaign("Play", "Level"); }
void GameAnalytic::PlayLevelWin() { SendCampaign("Level_Win_Campaign", "LevelWin"); }
void GameAnalytic::PlayLevelLose() { SendCampaign("Level_Lose_Campaign", "LevelLose"); }
void GameAnalytic::PlayInterLevel() { SendCampaign("Inter_Ads", "LevelInter"); }
void GameAnalytic::InterClick() { Send("i_inter_click"); }
void GameAnalytic::InterShowError() { Send("i_inter_error"); }
void GameAnalytic::InterLoadError() { Send("i_inter_load_error"); }
void GameAnalytic::InterAds() { Send("i_inter"); }
void GameAnalytic::RewardAds() { Send("i_reward"); }
void GameAnalytic::InterRewardAds() { Send("i_inter_reward"); }

} // namespace zarvok
