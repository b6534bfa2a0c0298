/*
 * Turns the ad service's events into game state: whether an ad covers the screen, whether an
 * interstitial may show, and which reward id the stored callback receives. Enabling subscribes,
 * hands over the key and initializes; the ad units are then set up from the Initialized event, or
 * at once if the service is already up. A show request records its id and callback first, and the
 * later events read them back. Update drives the service each frame and retries interstitial
 * loading on a timer.
 */
#include "app/AdsManager.h"

#include "app/AttributionManager.h"
#include "app/CloudExecute.h"
#include "app/GameAnalytic.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceKeys.h"
#include "platform/services/Services.h"
#include "vocab/GameSave.h"

namespace zarvok {

namespace {
const zk::AttributionValues UsdCurrency{{"af_currency", "USD"}};
}

void AdsManager::OnEnable()
{
    zk::AdService& ads = zk::Services::Ads();
    Subscribe(ads);
    // The key has to be in place before Initialize runs.
    ads.SetKey(zk::ServiceKeys::Read(zk::ServiceKeys::AdService));
    ads.Initialize();
    IsShowAds = true;
    // Back after a pause with the service already up: carry on as if it had just said so.
    if (ads.IsInitialized()) {
        InitVideoAds();
        InitInter();
        InitBanner();
        ShowBanner();
    }
}

// Subscribed once per instance: enabling again must not double every reward.
void AdsManager::Subscribe(zk::AdService& ads)
{
    if (_subscribed)
        return;
    _subscribed = true;

    // While this component is disabled the event is ignored; OnEnable makes the same four calls
    // once it finds the service initialized.
    ads.Initialized.AddListener(*this, [this] {
        if (!IsActiveAndEnabled())
            return;
        InitVideoAds();
        InitInter();
        InitBanner();
        ShowBanner();
    });

    // The requester hears of the failure with its own id before the next video is requested.
    ads.RewardedDisplayFailed.AddListener(*this, [this](const std::string&) {
        _adOnScreen = false;
        if (RewardFailedCallback)
            RewardFailedCallback(_id);
        LoadRewardedAd();
    });
    ads.RewardedDisplayed.AddListener(*this, [this](const std::string&) {
        _adOnScreen = true;
        GameAnalytic::RewardAds();
    });
    ads.RewardedHidden.AddListener(*this, [this](const std::string&) {
        _adOnScreen = false;
        LoadRewardedAd();
    });
    // The grant hangs on this event and not on the ad closing, so a video that closes without it
    // pays nothing.
    ads.RewardReceived.AddListener(*this, [this](const std::string&, const std::string&, int) {
        if (RewardCallback)
            RewardCallback(_id);
        AttributionManager::SendEvent("show_rewarded", UsdCurrency);
    });

    ads.InterstitialLoadFailed.AddListener(*this, [](const std::string&) { GameAnalytic::InterLoadError(); });
    ads.InterstitialDisplayFailed.AddListener(*this, [this](const std::string&) {
        _adOnScreen = false;
        CheckLoadInters();
        GameAnalytic::InterShowError();
    });
    // The pause between interstitials counts from the moment one appears, so a request that never
    // displays does not use it up.
    ads.InterstitialDisplayed.AddListener(*this, [this](const std::string&) {
        _adOnScreen = true;
        CheckCanShowInter();
        GameAnalytic::InterAds();
        AttributionManager::SendEvent("show_inter", UsdCurrency);
    });
    // An interstitial standing in for a video has no reward event here, so closing it is what
    // grants the reward.
    ads.InterstitialHidden.AddListener(*this, [this](const std::string&) {
        _adOnScreen = false;
        if (_isInterReward) {
            if (RewardCallback)
                RewardCallback(_id);
            GameAnalytic::InterRewardAds();
        } else {
            GameAnalytic::InterAds();
        }
        CheckLoadInters();
    });
}

void AdsManager::Update()
{
    zk::Services::Ads().Update();
    // With a check due at 10.0 s and a frame at 10.02 s, the next is due at 15.0 s if an
    // interstitial is ready; otherwise CheckLoadInters moves it to 15.02 s.
    if (_interChecking && zk::Time::Seconds() >= _nextInterCheck) {
        _nextInterCheck += InterCheckSeconds;
        CheckLoadInters();
    }
}

void AdsManager::InitVideoAds()
{
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd()
{
    zk::Services::Ads().LoadRewarded(AdRewardId);
}

void AdsManager::InitInter()
{
    _interChecking = true;
    _nextInterCheck = zk::Time::Seconds() + InterCheckSeconds;
    CheckLoadInters();
}

void AdsManager::CheckLoadInters()
{
    zk::AdService& ads = zk::Services::Ads();
    if (ads.IsInterstitialReady(AdInterId))
        return;
    // Any load request restarts the five seconds, so the timer in Update does not repeat it right
    // away.
    _nextInterCheck = zk::Time::Seconds() + InterCheckSeconds;
    ads.LoadInterstitial(AdInterId);
}

void AdsManager::InitBanner()
{
    zk::AdService& ads = zk::Services::Ads();
    ads.CreateBanner(AdBannerId, zk::BannerPosition::BottomCenter);
    ads.SetBannerBackground(AdBannerId, 0.0f, 0.0f, 0.0f, 1.0f);
}

void AdsManager::ShowBanner()
{
    zk::Services::Ads().ShowBanner(AdBannerId);
}

void AdsManager::DestroyBanner()
{
    zk::Services::Ads().HideBanner(AdBannerId);
}

bool AdsManager::IsVideoAvailable() const
{
    return zk::Services::Ads().IsRewardedReady(AdRewardId);
}

bool AdsManager::IsInterAvailable() const
{
    return zk::Services::Ads().IsInterstitialReady(AdInterId);
}

// Clears the reward state before anything else, so that closing a plain interstitial does not call
// the stored callback. During the pause nothing is requested; when no ad is ready, one is loaded
// for a later call.
void AdsManager::ShowInter()
{
    _id = 0;
    _isInterReward = false;
    if (!IsShowAds)
        return;
    if (!IsInterAvailable()) {
        CheckLoadInters();
        return;
    }
    zk::Services::Ads().ShowInterstitial(AdInterId);
    GameAnalytic::InterClick();
    GameAnalytic::PlayInterLevel();
}

void AdsManager::ShowRewardVideo(int32_t id, Callback success)
{
    if (!IsVideoAvailable()) {
        ShowInterReward(id, std::move(success));
        return;
    }
    _id = id;
    // An empty callback leaves the one stored earlier in place, here and in ShowInterReward.
    if (success)
        RewardCallback = std::move(success);
    zk::Services::Ads().ShowRewarded(AdRewardId);
}

// Does not look at IsShowAds: the player asked for this reward, so the pause between interstitials
// does not hold it back.
void AdsManager::ShowInterReward(int32_t id, Callback success)
{
    _id = id;
    _isInterReward = true;
    if (success)
        RewardCallback = std::move(success);
    if (IsInterAvailable())
        zk::Services::Ads().ShowInterstitial(AdInterId);
}

void AdsManager::CheckCanShowInter()
{
    IsShowAds = false;
    // With a remote value of 45, ShowInter stays shut for 45 seconds after this display. Enabling
    // the component again opens it sooner.
    StartRoutine("Pacing", PacingRoutine(static_cast<float>(CloudExecute::RemoteData.TimeShowInter)));
}

zk::Routine AdsManager::PacingRoutine(float seconds)
{
    co_await zk::Wait(seconds);
    IsShowAds = true;
}

} // namespace zarvok
