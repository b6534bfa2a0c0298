/*
 * Supplies the two preset looks and settles which Sky is in force: enabling appends to the
 * registry's list, disabling erases from it, and the front entry is the current one.
 */
#include "platform/render/Sky.h"

#include "platform/render/RenderRegistry.h"

namespace zk {

SkyLook Sky::Preset(SkyMode mode)
{
    SkyLook s;
    if (mode == SkyMode::Night) {
        s.Top = {0.01f, 0.02f, 0.08f};
        s.Horizon = {0.07f, 0.10f, 0.22f};
        s.Ground = {0.03f, 0.04f, 0.07f};
        s.AmbientSky = {0.12f, 0.15f, 0.28f};
        s.AmbientGround = {0.04f, 0.04f, 0.07f};
        s.SunColor = {0.85f, 0.88f, 1.0f};
        // As a cosine, the smaller value gives the larger disc: a radius of about 2.3 degrees here
        // against 1.8 by day.
        s.SunSize = 0.9992f;
        s.Stars = 1.0f;
        s.FogDensity = 0.004f;
    } else {
        s.Top = {0.22f, 0.45f, 0.85f};
        s.Horizon = {0.70f, 0.83f, 0.95f};
        s.Ground = {0.42f, 0.45f, 0.48f};
        s.AmbientSky = {0.42f, 0.47f, 0.55f};
        s.AmbientGround = {0.22f, 0.20f, 0.18f};
        s.SunColor = {1.0f, 0.97f, 0.85f};
        s.SunSize = 0.9995f;
        s.Stars = 0.0f;
        s.FogDensity = 0.0025f;
    }
    return s;
}

Sky* Sky::Current()
{
    auto& l = RenderRegistry::List<Sky>();
    return l.empty() ? nullptr : l.front();
}

void Sky::OnEnable() { RenderRegistry::Add(this); }
void Sky::OnDisable() { RenderRegistry::Remove(this); }

} // namespace zk
