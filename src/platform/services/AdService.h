#pragma once
// The ad-mediation service: rewarded videos, interstitials and a banner, by
// ad unit id. Results arrive as notifications on the main thread.

#include "platform/core/Event.h"

#include <string>

namespace zk {

enum class BannerPosition { BottomCenter, TopCenter };

class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unit, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // Delivers due notifications; called once a frame by the game's ad manager.
    virtual void Update() {}

    Event<> Initialized;

    Event<std::string> RewardedLoaded;
    Event<std::string> RewardedLoadFailed;
    Event<std::string> RewardedDisplayFailed;
    Event<std::string> RewardedDisplayed;
    Event<std::string> RewardedClicked;
    Event<std::string> RewardedHidden;
    // Unit, reward label, amount.
    Event<std::string, std::string, int> RewardReceived;

    Event<std::string> InterstitialLoaded;
    Event<std::string> InterstitialLoadFailed;
    Event<std::string> InterstitialDisplayFailed;
    Event<std::string> InterstitialDisplayed;
    Event<std::string> InterstitialHidden;
};

} // namespace zk
