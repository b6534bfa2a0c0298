/*
 * Assembles the shared popup skeleton and wires its fade and panel into a PopupBase, which shows
 * them later.
 */
#include "scenes/PopupFrame.h"

#include "scenes/UiLook.h"

namespace zarvok::ui {

Frame MakeFrame(zk::GameObject& canvas, const char* name, Vec2 size)
{
    const Vec2 centre(0.5f);
    Frame f;
    f.Root = &Rect(canvas, name, centre, centre, Vec2(1920, 1080), Vec2(0));
    f.Root->GetComponent<zk::RectTransform>()->Stretch();
    // Created before the panel, so that the panel is the later sibling.
    zk::Image& fade = Panel(*f.Root, "Fade", centre, centre, Vec2(1920, 1080), Vec2(0), FadeColour);
    fade.gameObject().GetComponent<zk::RectTransform>()->Stretch();
    zk::Image& panel = Panel(*f.Root, "PanelMain", centre, centre, size, Vec2(0), PanelColour);
    Style(panel, Look::Popup, size);
    f.Panel = &panel.gameObject();

    auto& base = f.Root->AddComponent<PopupBase>();
    base.PanelMain = f.Panel;
    base.Fade = &fade.gameObject();
    base.TweenType = PopupTweenType::Scale;
    base.Time = 0.2f;
    // The panel grows from 85% to full size over the 0.2 s set above.
    base.Stats = TweenStats{zk::Vec3(0.85f), zk::Vec3(1.0f)};
    // The root stays active while hidden; just these two children are switched off.
    fade.gameObject().SetActive(false);
    f.Panel->SetActive(false);
    f.Popup = &base;
    return f;
}

// The button must have a "Text" child carrying a Label, as nothing here is checked for null.
zk::Label& CaptionOf(zk::Button& button)
{
    return *button.gameObject().transform().Find("Text")->gameObject().GetComponent<zk::Label>();
}

} // namespace zarvok::ui
