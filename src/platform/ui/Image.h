#pragma once
// A sprite (or plain colour when it has none) stretched over the object's
// rectangle, optionally filled in part: horizontally (bars) or radially
// (cool-down dials, clockwise from the top by default).

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiShapes.h"

#include <memory>

namespace zk {

enum class FillMethod { None, Horizontal, Radial360 };

class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> SpritePicture;
    FillMethod Fill = FillMethod::None;
    // Horizontal: fills from the left, or from the right when FillFromEnd.
    // Radial: starts at the top and turns clockwise, or anticlockwise when FillFromEnd.
    bool FillFromEnd = false;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Keeps the sprite's aspect ratio inside the rectangle.
    bool PreserveAspect = false;
    // Without a sprite: a rounded box with border and shadow instead of a plain
    // rectangle (a horizontal fill rounds its filled part).
    BoxStyle Box;

    void Populate(UiMesh& mesh, Vec2 size) override;

private:
    void PopulateBox(UiMesh& mesh, Vec2 min, Vec2 max);
    void PopulateRadial(UiMesh& mesh, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, uint32_t texture);
    float _fillAmount = 1.0f;
};

} // namespace zk
