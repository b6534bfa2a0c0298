/*
 * Mirrors the state of the local ad service in a small tree of UI objects. Awake builds the tree
 * once with the screen and banner hidden; from then on LateUpdate polls the service and hands what
 * it finds to ShowScreen and ShowBanner. These compare it with the _shown fields and _bannerPlace,
 * so most widget changes happen only when the state does. The close button goes the other way,
 * telling the service first and then hiding the screen. Widgets are held through Ref and checked
 * before each use, since they may be gone.
 */
#include "platform/services/AdOverlay.h"

#include "platform/input/Input.h"

#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

#include <cmath>
#include <string>

namespace zk {

namespace {

constexpr float BannerHeight = 110.0f;

const Vec4 ScreenColour{0.05f, 0.05f, 0.08f, 0.96f};
const Vec4 CloseColour{0.25f, 0.25f, 0.3f, 1.0f};
const Vec4 Muted{0.7f, 0.7f, 0.75f, 1.0f};

// Null when the installed ad service is of another kind; callers treat that as no ad and no
// banner.
LocalAdService* LocalAds()
{
    return dynamic_cast<LocalAdService*>(&Services::Ads());
}

GameObject& Rect(GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position)
{
    GameObject& go = parent.scene().CreateObject(name, &parent.transform());
    go.AddComponent<RectTransform>().Place(anchor, pivot, size, position);
    return go;
}

Label& Text(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position, TextKey text,
            float fontSize, Vec4 colour)
{
    GameObject& go = Rect(parent, name, anchor, Vec2(0.5f), size, position);
    Label& label = go.AddComponent<Label>();
    label.SetRichText(false);
    label.SetFontSize(fontSize);
    label.SetAlign(TextAlign::Center);
    label.SetVerticalAlign(TextVerticalAlign::Middle);
    label.Color = colour;
    // Labels lie over images such as the close button's, and must not take the click meant for
    // them.
    label.RaycastTarget = false;
    // An empty key means the text comes later, as for the countdown, which ShowScreen fills in.
    if (text.Key.empty())
        label.SetText("");
    else
        label.SetTextKey(text.Key);
    return label;
}

} // namespace

AdOverlay& AdOverlay::Install(Scene& persistent)
{
    for (GameObject* root : persistent.Roots())
        if (!root->IsDestroying())
            if (AdOverlay* existing = root->GetComponent<AdOverlay>())
                return *existing;
    GameObject& root = persistent.CreateObject(RootName);
    // The canvas goes on before the overlay, whose Awake builds UI objects under this root.
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SortOrder = SortOrder;
    return root.AddComponent<AdOverlay>();
}

void AdOverlay::Awake()
{
    Build();
}

void AdOverlay::Build()
{
    GameObject& root = gameObject();

    // The full-screen house ad. Its panel is a raycast target over the whole
    // screen, so nothing under it is pressed while it is up.
    GameObject& screen = Rect(root, "Screen", Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(0.0f));
    screen.GetComponent<RectTransform>()->Stretch();
    screen.AddComponent<Image>().Color = ScreenColour;
    Text(screen, "Title", Vec2(0.5f, 0.22f), Vec2(1400.0f, 120.0f), Vec2(0.0f), Txt("ad.title"), 84.0f, Vec4(1.0f))
        .SetFontSource(&FontLibrary::Display);
    Text(screen, "Body", Vec2(0.5f, 0.36f), Vec2(1400.0f, 80.0f), Vec2(0.0f), Txt("ad.body"),
         44.0f, Muted);
    // The picture between the text and the countdown, shown once there is one.
    GameObject& picture = Rect(screen, "Picture", Vec2(0.5f, 0.57f), Vec2(0.5f), Vec2(340.0f), Vec2(0.0f));
    Image& pictureImage = picture.AddComponent<Image>();
    pictureImage.PreserveAspect = true;
    pictureImage.RaycastTarget = false;
    picture.SetActive(false);
    _picture = &pictureImage;
    _countdown = &Text(screen, "Countdown", Vec2(0.5f, 0.8f), Vec2(1400.0f, 180.0f), Vec2(0.0f), Txt(""), 120.0f, Vec4(1.0f));

    // Anchor and pivot are both the top right corner, so the offset leaves a 40 unit gap to the
    // top and right edges.
    GameObject& close = Rect(screen, "Close", Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(240.0f, 100.0f), Vec2(-40.0f, 40.0f));
    Image& closeImage = close.AddComponent<Image>();
    closeImage.Color = CloseColour;
    closeImage.Box.Radius = 28.0f;
    closeImage.Box.BorderWidth = 4.0f;
    closeImage.Box.BorderColor = Muted;
    // The listener holds a Ref rather than a bare this, so a click finds null once the overlay is
    // gone.
    Ref<AdOverlay> self(this);
    Button& closeButton = close.AddComponent<Button>();
    closeButton.Default = closeButton.Cancel = true; // Return, Escape or a controller's A or B
    closeButton.OnClick.AddListener(*this, [self] {
        if (AdOverlay* overlay = self.Get())
            overlay->Close();
    });
    Text(close, "Text", Vec2(0.5f), Vec2(240.0f, 100.0f), Vec2(0.0f), Txt("ad.close"), 44.0f, Vec4(1.0f));
    // Has to agree with _shownKind starting as Nothing, because ShowScreen switches the object
    // only when the kind changes.
    screen.SetActive(false);
    _screen = &screen;

    // The banner strip. It takes no clicks: the game's screens were laid out
    // without it, and a house banner has nothing to open.
    GameObject& banner = Rect(root, "Banner", Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, BannerHeight), Vec2(0.0f));
    Image& strip = banner.AddComponent<Image>();
    strip.RaycastTarget = false;
    Text(banner, "Text", Vec2(0.5f), Vec2(1400.0f, BannerHeight), Vec2(0.0f), Txt("ad.banner"),
         40.0f, Vec4(1.0f));
    banner.SetActive(false);
    _banner = &banner;
    _bannerImage = &strip;
    _bannerRect = banner.GetComponent<RectTransform>();
    // Rect gave the strip no width; this call stretches it. _bannerPlace already starts as
    // BottomCenter, so ShowBanner would see no change and leave a bottom banner unstretched.
    PlaceBanner(BannerPosition::BottomCenter);
}

// Hides the screen at once instead of waiting for the next LateUpdate. Passing 0 seconds matches
// what LateUpdate sends when no ad is up.
void AdOverlay::Close()
{
    if (LocalAdService* ads = LocalAds())
        ads->CloseAd();
    ShowScreen(AdOnScreen::Nothing, 0);
}

// LateUpdate stops running once the overlay is disabled, so a block set during an ad would
// otherwise stay on.
void AdOverlay::OnDisable() { Input::SetBlocked(false); }

void AdOverlay::LateUpdate()
{
    LocalAdService* ads = LocalAds();
    AdOnScreen kind = ads ? ads->Showing() : AdOnScreen::Nothing;
    // Rounded up, so 4.2 seconds shows as 5 and the count reaches 0 only when the time is up. A
    // kind other than Nothing implies that ads is not null.
    int seconds = kind == AdOnScreen::Nothing ? 0 : static_cast<int>(std::ceil(ads->SecondsLeft()));
    ShowScreen(kind, seconds);
    ShowBanner(ads);
    // The game under a full-screen ad takes no keys or steering, as on a phone.
    Input::SetBlocked(kind != AdOnScreen::Nothing);
}

void AdOverlay::ShowScreen(AdOnScreen kind, int seconds)
{
    // LateUpdate calls this every frame, but the label changes only when the whole second does.
    // _shownSeconds starts at -1, which no ad time here matches.
    if (kind == _shownKind && seconds == _shownSeconds)
        return;
    GameObject* screen = _screen.Get();
    if (kind != _shownKind && screen)
        screen->SetActive(kind != AdOnScreen::Nothing);
    _shownKind = kind;
    _shownSeconds = seconds;
    if (kind != AdOnScreen::Nothing && !_pictureAsked && Picture) {
        // Set before the call, so a null picture is final and is not asked for again on later ads.
        // While no Picture function is set the flag stays false, and one set later is still used.
        _pictureAsked = true;
        // The assignment stores the sprite and tests it in one go; the object stays hidden if it
        // is null.
        if (Image* picture = _picture.Get(); picture && (picture->SpritePicture = Picture()))
            picture->gameObject().SetActive(true);
    }
    if (Label* countdown = _countdown.Get(); countdown && kind != AdOnScreen::Nothing)
        countdown->SetTextKey(kind == AdOnScreen::Rewarded ? "ad.reward_in" : "ad.closes_in", TextArgs(seconds));
}

void AdOverlay::ShowBanner(const LocalAdService* ads)
{
    bool visible = ads && ads->IsBannerVisible();
    if (visible != _bannerShown) {
        if (GameObject* banner = _banner.Get())
            banner->SetActive(visible);
        _bannerShown = visible;
    }
    // A position changed while the banner is hidden is picked up on the first visible frame. Past
    // this point ads is not null.
    if (!visible)
        return;
    if (Image* strip = _bannerImage.Get())
        strip->Color = ads->BannerColour();
    if (ads->BannerPlace() != _bannerPlace)
        PlaceBanner(ads->BannerPlace());
}

void AdOverlay::PlaceBanner(BannerPosition place)
{
    // Recorded even if the rect is gone, so ShowBanner does not call again every frame.
    _bannerPlace = place;
    RectTransform* rect = _bannerRect.Get();
    if (!rect)
        return;
    // Anchor y is 0 at the top edge and 1 at the bottom. The x anchors 0 and 1 span the full
    // width, so SizeDelta adds 0 there and gives the height of 110; a pivot on the same edge keeps
    // the strip inside the screen.
    const bool top = place == BannerPosition::TopCenter;
    rect->AnchorMin = Vec2(0.0f, top ? 0.0f : 1.0f);
    rect->AnchorMax = Vec2(1.0f, top ? 0.0f : 1.0f);
    rect->Pivot = Vec2(0.5f, top ? 0.0f : 1.0f);
    rect->SizeDelta = Vec2(0.0f, BannerHeight);
    rect->SetAnchoredPosition(Vec2(0.0f));
}

} // namespace zk
