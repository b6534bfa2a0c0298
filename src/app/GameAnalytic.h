#pragma once
// The game's analytics events, each sent through the cloud service. Events
// tied to the campaign are skipped in the arena. A failure to send is written
// to the debug log and goes no further.

namespace zarvok {

class GameAnalytic {
public:
    GameAnalytic() = delete;

    static void PlayLevelFunnel();
    static void PlayLevel();
    static void PlayLevelWin();
    static void PlayLevelLose();
    static void PlayInterLevel();
    static void InterClick();
    static void InterShowError();
    static void InterLoadError();
    static void InterAds();
    static void RewardAds();
    static void InterRewardAds();
};

} // namespace zarvok
