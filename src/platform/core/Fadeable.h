#pragma once
// Anything whose opacity can be driven over time (UI images, labels, groups).
// Fades and popups only need this much, so they do not depend on the UI.

namespace zk {

class IFadeable {
public:
    virtual ~IFadeable() = default;
    // 0 is invisible, 1 fully opaque.
    virtual float Opacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;
};

} // namespace zk
