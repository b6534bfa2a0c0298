#pragma once
// The sky behind the world and the ambient light it gives. Two looks: day (a
// blue gradient with a sun) and night (deep blue with stars and a moon). The
// first enabled Sky wins; without one the world is drawn under the day sky.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zk {

enum class SkyMode { Day, Night };

struct SkyLook {
    Vec3 Top{0.0f};
    Vec3 Horizon{0.0f};
    Vec3 Ground{0.0f};
    Vec3 AmbientSky{0.0f};    // light from above
    Vec3 AmbientGround{0.0f}; // light from below
    Vec3 SunColor{1.0f};      // the disc drawn where the light comes from
    float SunSize = 0.9995f;  // cosine of the disc's angular radius
    float Stars = 0.0f;       // 0..1
    float FogDensity = 0.0f;  // per world unit, exponential-squared
};

class Sky : public Component {
public:
    explicit Sky(SkyMode mode = SkyMode::Day) { SetMode(mode); }

    SkyMode Mode() const { return _mode; }
    // Switches to the preset look of `mode`.
    void SetMode(SkyMode mode)
    {
        _mode = mode;
        Look = Preset(mode);
    }
    SkyLook Look;

    static SkyLook Preset(SkyMode mode);
    static Sky* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SkyMode _mode = SkyMode::Day;
};

} // namespace zk
