#pragma once
// What the local ad service shows in the window: a full-screen house ad while
// a rewarded video or an interstitial is up (title, countdown, close button)
// and a strip for the banner while it is visible. It reads the service each
// frame, builds its objects once and only touches a label when its number
// changes. It sits in the persistent scene above every game canvas, so it
// survives scene loads and takes the clicks while an ad is up. Without a
// local ad service it shows nothing.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/LocalAdService.h"

#include <memory>

namespace zk {

class Scene;
class Label;
class Image;
class RectTransform;
class Sprite;

class AdOverlay final : public Component {
public:
    // Above every game canvas.
    static constexpr int SortOrder = 30000;
    static constexpr const char* RootName = "AdOverlay";

    // The overlay of `persistent`, made on the first call. Its objects, for
    // tests and autoplay: "AdOverlay/Screen" (up while an ad is),
    // "AdOverlay/Screen/Title", "AdOverlay/Screen/Countdown",
    // "AdOverlay/Screen/Close" and "AdOverlay/Banner".
    static AdOverlay& Install(Scene& persistent);

    // The house ad's picture ("AdOverlay/Screen/Picture"), asked for the first
    // time an ad is up. Set by the game (run/GameRun.cpp, before Install);
    // without it the ad shows its text alone.
    using PictureFn = std::shared_ptr<Sprite> (*)();
    static inline PictureFn Picture = nullptr;

    // Clicked by the close button: the ad closes now, a rewarded video earns nothing.
    void Close();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Build();
    void ShowScreen(AdOnScreen kind, int seconds);
    void ShowBanner(const LocalAdService* ads);
    void PlaceBanner(BannerPosition place);

    Ref<GameObject> _screen;
    Ref<GameObject> _banner;
    Ref<Label> _countdown;
    Ref<Image> _bannerImage;
    Ref<Image> _picture;
    bool _pictureAsked = false;
    Ref<RectTransform> _bannerRect;

    AdOnScreen _shownKind = AdOnScreen::Nothing;
    int _shownSeconds = -1;
    bool _bannerShown = false;
    BannerPosition _bannerPlace = BannerPosition::BottomCenter;
};

} // namespace zk
