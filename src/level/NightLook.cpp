#include "level/NightLook.h"

#include "zarvok/DinoProfile.h"

namespace zarvok {

void NightLook::Awake()
{
    MonoBase::Awake();
    auto& fill = gameObject().AddComponent<zk::FillLight>();
    fill.Color = FillColor;
    fill.Radius = FillRadius;
    fill.Offset = Vec3(0.0f, FillHeight, 0.0f);
    fill.Rim = FillRim;
    // Until the player's zarvok is there, the light lights nothing.
    fill.Intensity = 0.0f;
    Fill = &fill;
}

// The player's zarvok may be made, eaten and revived after the level loads:
// the light finds it again whenever it has none.
void NightLook::LateUpdate()
{
    zk::FillLight* fill = Fill.Get();
    if (!fill || fill->Follow)
        return;
    if (DinoProfile* mine = DinoProfile::FindMine()) {
        fill->Follow = &mine->gameObject();
        fill->Intensity = 1.0f;
    } else {
        fill->Intensity = 0.0f;
    }
}

} // namespace zarvok
