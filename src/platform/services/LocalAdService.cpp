/*
 * Simulates ads as a small state machine that Update drives. A rewarded video and an interstitial
 * have a slot each, going from Empty to Loading to Ready, but they share one screen, so neither is
 * ready while an ad is up. Showing an ad empties its slot and sets a closing time; Update or
 * CloseAd later ends it through Finish, which raises the hidden event. The banner is kept apart
 * from all this and only remembers what was asked for.
 */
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
        Log::Info("Ad service: no service key is set; serving local ads only.");
    else if (!ServiceKeys::IsWellFormedAdKey(key))
        Log::Warning("Ad service: the service key is malformed (expected 86 URL-safe characters).");
}

void LocalAdService::Initialize()
{
    // Repeated calls do nothing, whether the first is still pending or done, so Initialized is
    // raised once, from Update.
    if (_initialized || _initPending)
        return;
    _initPending = true;
}

void LocalAdService::Load(Unit& slot, const std::string& unit)
{
    slot.Id = unit;
    // A slot that is already Ready keeps its ad and takes the new id, and no further loaded event
    // follows.
    if (slot.State != Slot::Ready)
        slot.State = Slot::Loading;
}

bool LocalAdService::IsReady(const Unit& slot, const std::string& unit) const
{
    return slot.State == Slot::Ready && slot.Id == unit && _showing == AdOnScreen::Nothing;
}

void LocalAdService::Show(Unit& slot, const std::string& unit, const ShowKind& kind)
{
    if (!IsReady(slot, unit)) {
        kind.Failed.Invoke(unit);
        return;
    }
    // The ad is used up before the fill is looked at, so a display that fails also needs a new
    // load.
    slot.State = Slot::Empty;
    if (kind.Fill == AdFill::Fail) {
        kind.Failed.Invoke(unit);
        return;
    }
    _showing = kind.OnScreen;
    _showingUnit = unit;
    // With the default 5 seconds, a video shown at 12.0 is closed by the first Update at 17.0 or
    // later.
    _closesAt = Time::UnscaledSeconds() + kind.Seconds;
    kind.Displayed.Invoke(unit);
}

void LocalAdService::LoadRewarded(const std::string& unit) { Load(_rewarded, unit); }

bool LocalAdService::IsRewardedReady(const std::string& unit) const { return IsReady(_rewarded, unit); }

void LocalAdService::ShowRewarded(const std::string& unit)
{
    Show(_rewarded, unit,
         {_rewardedFill, _rewardedSeconds, AdOnScreen::Rewarded, RewardedDisplayFailed, RewardedDisplayed});
}

void LocalAdService::LoadInterstitial(const std::string& unit) { Load(_inter, unit); }

bool LocalAdService::IsInterstitialReady(const std::string& unit) const { return IsReady(_inter, unit); }

void LocalAdService::ShowInterstitial(const std::string& unit)
{
    Show(_inter, unit,
         {_interFill, _interSeconds, AdOnScreen::Interstitial, InterstitialDisplayFailed, InterstitialDisplayed});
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
    // Asking for a unit other than the created banner hides the banner that is up.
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
        // Set before the event, so a handler that asks IsInitialized gets true.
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
    // The screen is cleared before any event is raised, so that a handler can show the next ad at
    // once: IsReady refuses while something is showing. The copies keep the old ad's kind and unit
    // for the events below.
    AdOnScreen was = _showing;
    std::string unit = _showingUnit;
    _showing = AdOnScreen::Nothing;
    _showingUnit.clear();
    if (was == AdOnScreen::Rewarded) {
        // The reward comes before the hidden event, so whoever handles the latter already knows
        // whether one was earned.
        if (watchedToEnd)
            RewardReceived.Invoke(unit, "reward", 1);
        RewardedHidden.Invoke(unit);
    } else {
        InterstitialHidden.Invoke(unit);
    }
}

} // namespace zk
