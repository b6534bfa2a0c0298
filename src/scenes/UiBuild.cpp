/*
 * Creates the basic pieces of a screen, each built on the one before: a rectangle becomes a panel
 * by gaining an image, and a panel becomes a button by gaining a click component and a caption.
 * Every piece is returned by reference, already parented and placed, for the caller to adjust.
 * Colours are set before the look is applied, because the look derives its border from them.
 */
#include "scenes/UiBuild.h"

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/UiLook.h"

#include <algorithm>

namespace zarvok::ui {

void SetCaption(zk::Label& label, const Caption& caption)
{
    if (caption.IsKey)
        label.SetTextKey(caption.Text);
    else
        label.SetText(caption.Text);
}

zk::GameObject& Canvas(zk::Scene& scene, std::string name, int sortOrder)
{
    zk::GameObject& go = scene.CreateObject(std::move(name));
    go.AddComponent<zk::Canvas>().SortOrder = sortOrder;
    return go;
}

zk::GameObject& Rect(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position)
{
    // The child goes into the parent's own scene, so callers need only the parent.
    zk::GameObject& go = parent.scene().CreateObject(std::move(name), &parent.transform());
    go.AddComponent<zk::RectTransform>().Place(anchor, pivot, size, position);
    return go;
}

zk::Image& Panel(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                 Vec4 colour)
{
    zk::GameObject& go = Rect(parent, std::move(name), anchor, pivot, size, position);
    auto& image = go.AddComponent<zk::Image>();
    image.Color = colour;
    // What covers the whole screen stays square; any smaller box is rounded.
    const bool fullScreen = size.x >= 1900.0f || size.y >= 1060.0f;
    // The limits sit just under 1920 and 1080, and one side is enough: a strip 1920 wide and 100
    // high is square too.
    Style(image, fullScreen ? Look::Flat : Look::Card, size);
    return image;
}

zk::Label& Text(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                const Caption& text, float fontSize, Vec4 colour, zk::TextAlign align)
{
    zk::GameObject& go = Rect(parent, std::move(name), anchor, pivot, size, position);
    auto& label = go.AddComponent<zk::Label>();
    label.SetFontSize(fontSize);
    label.SetAlign(align);
    label.SetVerticalAlign(zk::TextVerticalAlign::Middle);
    label.Color = colour;
    SetCaption(label, text);
    if (fontSize >= DisplayFontFrom)
        UseDisplayFont(label);
    return label;
}

zk::Button& Button(zk::GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position,
                   const Caption& caption, Vec4 colour)
{
    zk::Image& background = Panel(parent, std::move(name), anchor, pivot, size, position, colour);
    zk::GameObject& go = background.gameObject();
    // Replaces the card or flat look that Panel has just given the image.
    Style(background, Look::Button, size);
    auto& button = go.AddComponent<zk::Button>();
    // A little in from the edges, and shrunk when a long caption would overflow.
    zk::Label& label = Text(go, "Text", Vec2(0.5f), Vec2(0.5f), Vec2(std::max(size.x - 24.0f, 1.0f), size.y), Vec2(0.0f),
                            caption, size.y * 0.45f);
    // Asked for outright, since the size rule in Text would miss most captions: a button 90 high
    // has a caption of 40.5, under the title limit of 44.
    UseDisplayFont(label);
    return button;
}

} // namespace zarvok::ui
