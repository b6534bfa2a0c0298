#include "scenes/game/WinConfetti.h"

#include "platform/core/Cosmetic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiParticles.h"
#include "scenes/game/PopupLayout.h"
#include "scenes/UiBuild.h"

#include <iterator>
#include <string>

namespace zarvok {

zk::GameObject& AddWinConfetti(zk::GameObject& backdrop, zk::Vec2 panelSize)
{
    using zk::Vec2;
    using zk::Vec4;
    static const Vec4 colours[] = {{1.0f, 0.82f, 0.2f, 1}, {0.95f, 0.35f, 0.55f, 1}, {0.3f, 0.8f, 0.95f, 1},
                                   {0.45f, 0.9f, 0.4f, 1},  {0.7f, 0.5f, 1.0f, 1}};
    constexpr int Count = static_cast<int>(std::size(colours));
    zk::GameObject& confetti =
        ui::Rect(backdrop, "Confetti", popup_layout::kCentre, popup_layout::kCentre, Vec2(1), Vec2(0));
    confetti.AddComponent<zk::Cosmetic>();
    const Vec2 half = panelSize * 0.5f;
    int n = 0;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < Count; ++i, ++n) {
            // Down each side edge, from the top corner to a little below the
            // middle; the two sides in opposite colour order.
            const float y = -half.y + 40.0f + (half.y + 40.0f) * float(i) / float(Count - 1);
            const int colour = side < 0.0f ? i : Count - 1 - i;
            zk::GameObject& holder = ui::Rect(confetti, "Confetti_" + std::to_string(n), popup_layout::kCentre,
                                              popup_layout::kCentre, Vec2(1), Vec2(side * (half.x + 10.0f), y));
            zk::ParticleSettings s;
            s.Burst = 16;
            s.MaxParticles = 16;
            s.LifetimeMin = 3.0f;
            s.LifetimeMax = 4.5f;
            // Up and out, the pieces that fly inwards slip behind the panel.
            s.SpeedMin = 4.0f;
            s.SpeedMax = 9.0f;
            s.SpreadDegrees = 80.0f;
            s.SizeStart = 0.42f;
            s.SizeEnd = 0.34f;
            s.ColorStart = colours[colour];
            s.ColorEnd = Vec4(zk::Vec3(colours[colour]), 0.4f); // still there as it lands
            s.Gravity = zk::Vec3(0.0f, -3.0f, 0.0f);
            s.Drag = 1.5f; // paper: it floats down slowly
            s.StartRadius = 0.8f;
            s.PlayOnEnable = true;
            s.LocalSpace = true; // the layout places the screen once it opens, after the burst
            s.UnscaledTime = true; // the win screen may hold the game's time
            s.Seed = 0xc0ffeeu + uint32_t(n) * 7919u;
            holder.AddComponent<zk::ParticleSystem>(s);
            holder.AddComponent<zk::UiParticles>();
        }
    }
    return confetti;
}

} // namespace zarvok
