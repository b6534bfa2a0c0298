#include "platform/services/LocalAdService.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceKeys.h"

#include <algorithm>

namespace zk {

std::optional<AdFill> ParseAdFill(std::string_view text)
{
    if (text == "ready")
        return AdFill::Ready;
    if (text == "none")
        return AdFill::None;
    if (text == "fail")
        return AdFill::Fail;
    return std::nullopt;
}

void LocalAdService::SetKey(const std::string& key)
{
    // The key itself is never logged, only whether it looks right.
    if (key.empty())
        Log::Warning("Ad service: no service key is set; serving local ads only.");
    else if (!ServiceKeys::IsWellFormedAdKey(key))
        Log::Warning("Ad service: the service key is malformed (expected 86 URL-safe characters).");
}

void LocalAdService::Initialize()
{
    if (_initialized || _initPending)
        return;
    _initPending = true;
}

void LocalAdService::LoadRewarded(const std::string& unit)
{
    _rewarded.Id = unit;
    if (_rewarded.State != Slot::Ready)
        _rewarded.State = Slot::Loading;
}

bool LocalAdService::IsRewardedReady(const std::string& unit) const
{
    return _rewarded.State == Slot::Ready && _rewarded.Id == unit && _showing == AdOnScreen::Nothing;
}

void LocalAdService::ShowRewarded(const std::string& unit)
{
    if (!IsRewardedReady(unit)) {
        RewardedDisplayFailed.Invoke(unit);
        return;
    }
    _rewarded.State = Slot::Empty;
    if (_rewardedFill == AdFill::Fail) {
        RewardedDisplayFailed.Invoke(unit);
        return;
    }
    _showing = AdOnScreen::Rewarded;
    _showingUnit = unit;
    _closesAt = Time::UnscaledSeconds() + _rewardedSeconds;
    RewardedDisplayed.Invoke(unit);
}

void LocalAdService::LoadInterstitial(const std::string& unit)
{
    _inter.Id = unit;
    if (_inter.State != Slot::Ready)
        _inter.State = Slot::Loading;
}

bool LocalAdService::IsInterstitialReady(const std::string& unit) const
{
    return _inter.State == Slot::Ready && _inter.Id == unit && _showing == AdOnScreen::Nothing;
}

void LocalAdService::ShowInterstitial(const std::string& unit)
{
    if (!IsInterstitialReady(unit)) {
        InterstitialDisplayFailed.Invoke(unit);
        return;
    }
    _inter.State = Slot::Empty;
    if (_interFill == AdFill::Fail) {
        InterstitialDisplayFailed.Invoke(unit);
        return;
    }
    _showing = AdOnScreen::Interstitial;
    _showingUnit = unit;
    _closesAt = Time::UnscaledSeconds() + _interSeconds;
    InterstitialDisplayed.Invoke(unit);
}

void LocalAdService::CreateBanner(const std::string& unit, BannerPosition position)
{
    _banner = unit;
    _bannerPosition = position;
}

void LocalAdService::SetBannerBackground(const std::string& unit, float r, float g, float b, float a)
{
    if (!_banner.empty() && unit == _banner)
        _bannerColour = Vec4(r, g, b, a);
}

void LocalAdService::ShowBanner(const std::string& unit)
{
    _bannerVisible = !_banner.empty() && unit == _banner;
}

void LocalAdService::HideBanner(const std::string& unit)
{
    if (unit == _banner)
        _bannerVisible = false;
}

void LocalAdService::Update()
{
    if (_initPending) {
        _initPending = false;
        _initialized = true;
        Initialized.Invoke();
    }
    // A load started this frame is answered on a later one, as over a network.
    auto answer = [](Unit& slot, AdFill fill, Event<std::string>& loaded, Event<std::string>& failed) {
        if (slot.State != Slot::Loading)
            return;
        if (fill == AdFill::None) {
            slot.State = Slot::Empty;
            failed.Invoke(slot.Id);
        } else {
            slot.State = Slot::Ready;
            loaded.Invoke(slot.Id);
        }
    };
    answer(_rewarded, _rewardedFill, RewardedLoaded, RewardedLoadFailed);
    answer(_inter, _interFill, InterstitialLoaded, InterstitialLoadFailed);

    if (_showing != AdOnScreen::Nothing && Time::UnscaledSeconds() >= _closesAt)
        Finish(true);
}

double LocalAdService::SecondsLeft() const
{
    if (_showing == AdOnScreen::Nothing)
        return 0.0;
    return std::max(0.0, _closesAt - Time::UnscaledSeconds());
}

void LocalAdService::CloseAd()
{
    if (_showing != AdOnScreen::Nothing)
        Finish(false);
}

void LocalAdService::Finish(bool watchedToEnd)
{
    AdOnScreen was = _showing;
    std::string unit = _showingUnit;
    _showing = AdOnScreen::Nothing;
    _showingUnit.clear();
    if (was == AdOnScreen::Rewarded) {
        if (watchedToEnd)
            RewardReceived.Invoke(unit, "reward", 1);
        RewardedHidden.Invoke(unit);
    } else {
        InterstitialHidden.Invoke(unit);
    }
}

} // namespace zk
