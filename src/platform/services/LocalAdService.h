#pragma once
// An ad service that works without a network. What it does is set by its
// fill: Ready loads every ad, None never fills a load, Fail loads ads that
// then fail to display. Loads are filled on the next update; a shown ad is
// displayed at once and closes by itself after a simulated duration of
// unscaled time, so pacing and rewards behave as on a device. A rewarded
// video grants its reward only when watched to the end.

#include "platform/core/Math.h"
#include "platform/services/AdService.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

enum class AdFill { Ready, None, Fail };
enum class AdOnScreen { Nothing, Rewarded, Interstitial };

std::optional<AdFill> ParseAdFill(std::string_view text);

class LocalAdService : public AdService {
public:
    explicit LocalAdService(AdFill fill = AdFill::Ready) : _rewardedFill(fill), _interFill(fill) {}

    void SetFill(AdFill fill) { _rewardedFill = _interFill = fill; }
    void SetRewardedFill(AdFill fill) { _rewardedFill = fill; }
    void SetInterstitialFill(AdFill fill) { _interFill = fill; }
    void SetDurations(double rewardedSeconds, double interstitialSeconds)
    {
        _rewardedSeconds = rewardedSeconds;
        _interSeconds = interstitialSeconds;
    }

    void SetKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadRewarded(const std::string& unit) override;
    bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit) override;

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackground(const std::string& unit, float r, float g, float b, float a) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    bool IsBannerVisible() const { return _bannerVisible; }
    BannerPosition BannerPlace() const { return _bannerPosition; }
    // Black until SetBannerBackground says otherwise.
    Vec4 BannerColour() const { return _bannerColour; }

    void Update() override;

    // Closes the ad on screen now; a rewarded video closed early earns nothing.
    void CloseAd();
    bool IsShowingAd() const { return _showing != AdOnScreen::Nothing; }
    AdOnScreen Showing() const { return _showing; }
    // Until the ad on screen closes by itself (unscaled seconds); 0 when none is up.
    double SecondsLeft() const;

private:
    enum class Slot { Empty, Loading, Ready };

    struct Unit {
        std::string Id;
        Slot State = Slot::Empty;
    };

    // What differs between showing a rewarded video and an interstitial.
    struct ShowKind {
        AdFill Fill;
        double Seconds;
        AdOnScreen OnScreen;
        Event<std::string>& Failed;
        Event<std::string>& Displayed;
    };

    static void Load(Unit& slot, const std::string& unit);
    bool IsReady(const Unit& slot, const std::string& unit) const;
    void Show(Unit& slot, const std::string& unit, const ShowKind& kind);
    void Finish(bool watchedToEnd);

    AdFill _rewardedFill;
    AdFill _interFill;
    bool _initialized = false;
    bool _initPending = false;
    double _rewardedSeconds = 5.0;
    double _interSeconds = 3.0;
    Unit _rewarded;
    Unit _inter;
    std::string _banner;
    bool _bannerVisible = false;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    Vec4 _bannerColour{0.0f, 0.0f, 0.0f, 1.0f};
    AdOnScreen _showing = AdOnScreen::Nothing;
    std::string _showingUnit;
    double _closesAt = 0.0;
};

} // namespace zk
