#include "scenes/game/WinConfetti.h"

#include "platform/core/Cosmetic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiParticles.h"
#include "scenes/game/PopupLayout.h"
#include "scenes/UiBuild.h"

#include <iterator>
#include <string>

namespace zarvok {

zk::GameObject& AddWinConfetti(zk::GameObject& panel, float halfWidth, float top)
{
    using zk::Vec2;
    using zk::Vec4;
    static const Vec4 colours[] = {{1.0f, 0.82f, 0.2f, 1}, {0.95f, 0.35f, 0.55f, 1}, {0.3f, 0.8f, 0.95f, 1},
                                   {0.45f, 0.9f, 0.4f, 1},  {0.7f, 0.5f, 1.0f, 1}};
    constexpr int Count = static_cast<int>(std::size(colours));
    zk::GameObject& confetti =
        ui::Rect(panel, "Confetti", popup_layout::kCentre, popup_layout::kCentre, Vec2(1), Vec2(0));
    confetti.AddComponent<zk::Cosmetic>();
    for (int i = 0; i < Count; ++i) {
        // Spread along the top edge; each colour from its own spot.
        const float x = -halfWidth + 2.0f * halfWidth * (float(i) + 0.5f) / float(Count);
        zk::GameObject& holder = ui::Rect(confetti, "Confetti_" + std::to_string(i), popup_layout::kCentre,
                                          popup_layout::kCentre, Vec2(1), Vec2(x, top));
        zk::ParticleSettings s;
        s.Burst = 26;
        s.MaxParticles = 26;
        s.LifetimeMin = 3.0f;
        s.LifetimeMax = 4.5f;
        // A little up and out, then down through the panel.
        s.SpeedMin = 2.0f;
        s.SpeedMax = 5.0f;
        s.SpreadDegrees = 75.0f;
        s.SizeStart = 0.42f;
        s.SizeEnd = 0.34f;
        s.ColorStart = colours[i];
        s.ColorEnd = Vec4(zk::Vec3(colours[i]), 0.4f); // still there as it lands
        s.Gravity = zk::Vec3(0.0f, -3.0f, 0.0f);
        s.Drag = 1.5f; // paper: it floats down slowly
        s.StartRadius = 1.8f;
        s.PlayOnEnable = true;
        s.LocalSpace = true; // the layout places the panel once it opens, after the burst
        s.UnscaledTime = true; // the win screen may hold the game's time
        s.Seed = 0xc0ffeeu + uint32_t(i) * 7919u;
        holder.AddComponent<zk::ParticleSystem>(s);
        holder.AddComponent<zk::UiParticles>();
    }
    return confetti;
}

} // namespace zarvok
