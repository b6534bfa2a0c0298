#pragma once
// The game's single entry point to advertising: a banner from start-up on,
// interstitials between screens no more often than the remote interval, and
// rewarded videos whose reward arrives through a callback with its reward id.
// When no rewarded video is ready an interstitial stands in for it.

#include "framework/SingletonGame.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zk {
class AdService;
}

namespace zarvok {

class AdsManager : public SingletonGame<AdsManager> {
public:
    using Callback = std::function<void(int32_t)>;

    std::string AdRewardId;
    std::string AdInterId;
    std::string AdBannerId;
    Callback RewardCallback;
    Callback RewardFailedCallback;
    bool IsShowAds = true;

    static constexpr float InterCheckSeconds = 5.0f;

    void ShowRewardVideo(int32_t id, Callback success);
    void ShowInterReward(int32_t id, Callback success);
    void ShowInter();
    bool IsVideoAvailable() const;
    bool IsInterAvailable() const;
    void ShowBanner();
    void DestroyBanner();

    void InitVideoAds();
    void InitInter();
    void InitBanner();
    void LoadRewardedAd();
    void CheckLoadInters();
    void CheckCanShowInter();

    int32_t CurrentRewardId() const { return _id; }
    // An advertisement is on screen (from its display to its close). A phone
    // suspends the game meanwhile; screens that count down wait for it.
    bool IsShowingAd() const { return _adOnScreen; }
    bool IsInterReward() const { return _isInterReward; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    zk::Routine PacingRoutine(float seconds);
    void Subscribe(zk::AdService& ads);

    int32_t _id = 0;
    bool _isInterReward = false;
    bool _adOnScreen = false;
    bool _subscribed = false;
    bool _interChecking = false;
    double _nextInterCheck = 0.0;
};

} // namespace zarvok
