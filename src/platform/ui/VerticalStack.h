#pragma once
// Stacks the active children of its object from the top down in sibling
// order, each at its own height plus Spacing, centred across. Children are
// placed in LateUpdate, so a change of order or of activation shows from the
// next layout on.

#include "platform/core/Component.h"

namespace zk {

class VerticalStack final : public Component {
public:
    float Spacing = 0.0f;
    float PaddingTop = 0.0f;

    // Places the children now.
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

} // namespace zk
