#pragma once
// Anything whose opacity can be faded: UI images, labels, groups, materials.
// Tweens drive it through this interface without knowing the concrete type.

namespace zk {

class IFadeable {
public:
    virtual ~IFadeable() = default;
    // 0 is fully transparent, 1 fully opaque.
    virtual float Opacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;
};

} // namespace zk
