#pragma once
// The game-services component: sign-in only. The game has no leaderboards
// or achievements, so their operations do nothing; nothing in the game calls
// any of this yet.

#include "framework/SingletonGame.h"

#include <functional>
#include <string>
#include <vector>

namespace zarvok {

class GPSManager : public SingletonGame<GPSManager> {
public:
    bool IsActive = false;
    bool IsAuthenticate = false;
    std::vector<std::string> LeaderBoards;

    // Calls `callback` if, and only if, the player got signed in.
    void Authenticate(std::function<void()> callback);

    void AuthenticateAndShowLeaderBoard() {}
    void ShowLeaderBoard() {}
    void ShowAllLeaderBoard() {}
    void UnLockAchievement() {}
    void ShowAchievementUI() {}
    void PutScore() {}
    void PutLevel() {}
};

} // namespace zarvok
