#pragma once
// Fixed numbers and names of the game.

namespace zarvok {

struct Constants {
    Constants() = delete;

    // The last campaign level.
    static constexpr int MaxLevel = 60;
    // The arena opens once the reached level is above this.
    static constexpr int MultiPlayerRequire = 20;
    // Participants of an arena match: the player and nine rivals.
    static constexpr int MaxPlayer = 10;
    // The second arena map opens once the reached level is above this.
    static constexpr int MultiPlayerMap2 = 25;

    static constexpr const char* SplashScene = "SplashScene";
    static constexpr const char* MenuScene = "MenuScene";
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* GameScene = "GameScene";

    // Settings-store key of the daily login-reward timer.
    static constexpr const char* LoginRewardKey = "LoginReward";
    // Opened by the settings screen's rating button.
    static constexpr const char* StoreUrl = "https://zarvok.example.com/store";
};

} // namespace zarvok
