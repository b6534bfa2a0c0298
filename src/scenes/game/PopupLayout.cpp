/*
 * Builds the hidden pieces that the popup screens are assembled from. MakeFrame lays down the
 * root, the fade and the panel, then hands the last two to the PopupBase it adds to the root, and
 * a screen hangs its widgets on the returned Panel. Caption reads back the label inside a finished
 * button, and Picture makes a card that its caller switches on.
 */
#include "scenes/game/PopupLayout.h"

#include "framework/PopupBase.h"
#include "scenes/UiLook.h"

#include <iterator>
#include "platform/text/Strings.h"

namespace zarvok::popup_layout {

using zk::Vec3;

// The index wraps round the eight entries: 9 gives the second colour, and -1, cast to an unsigned
// value, gives the last.
Vec4 PictureColour(int index)
{
    static const Vec4 palette[] = {{0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.35f, 0.8f, 0.4f, 1},
                                   {0.95f, 0.7f, 0.2f, 1}, {0.7f, 0.4f, 0.9f, 1},  {0.2f, 0.8f, 0.8f, 1},
                                   {0.95f, 0.5f, 0.7f, 1}, {0.6f, 0.45f, 0.3f, 1}};
    return palette[static_cast<size_t>(index) % std::size(palette)];
}

Frame MakeFrame(zk::GameObject& canvas, const char* name, Vec2 size)
{
    Frame f;
    f.Root = &ui::Rect(canvas, name, kCentre, kCentre, Vec2(1920, 1080), Vec2(0));
    f.Root->GetComponent<zk::RectTransform>()->Stretch();
    zk::Image& fade = ui::Panel(*f.Root, "Fade", kCentre, kCentre, Vec2(1920, 1080), Vec2(0), kFade);
    fade.gameObject().GetComponent<zk::RectTransform>()->Stretch();
    zk::Image& panel = ui::Panel(*f.Root, "PanelMain", kCentre, kCentre, size, Vec2(0), kPanel);
    ui::Style(panel, ui::Look::Popup, size);
    f.Panel = &panel.gameObject();
    f.Fade = &fade.gameObject();

    auto& base = f.Root->AddComponent<PopupBase>();
    base.PanelMain = f.Panel;
    base.Fade = &fade.gameObject();
    base.TweenType = PopupTweenType::Scale;
    base.Time = 0.2f;
    base.Stats = TweenStats{Vec3(0.85f), Vec3(1.0f)};
    // The root itself stays active, and with it the popup components added to it.
    fade.gameObject().SetActive(false);
    f.Panel->SetActive(false);
    return f;
}

zk::Label& Caption(zk::Button& button)
{
    // The button must have a child named Text with a Label on it, since both lookups are
    // dereferenced directly.
    return *button.gameObject().transform().Find("Text")->gameObject().GetComponent<zk::Label>();
}

zk::GameObject& Picture(zk::GameObject& parent, const std::string& name, zk::TextKey text, int colour,
                        Vec2 size, Vec2 position)
{
    zk::GameObject& card = ui::Panel(parent, name, kCentre, kCentre, size, position, PictureColour(colour)).gameObject();
    ui::Text(card, "TxtName", kCentre, kCentre, size, Vec2(0), text, 30);
    card.SetActive(false);
    return card;
}

} // namespace zarvok::popup_layout
