#pragma once
// Base of the components that the UI system lays out and draws, so that its
// walk over the tree classifies each component with one cast.

#include "platform/core/Component.h"

namespace zk {

enum class UiKind { Rect, Canvas, Graphic, Group, Mask, WorldFollower };

class UiElement : public Component {
public:
    virtual UiKind Kind() const = 0;
};

} // namespace zk
