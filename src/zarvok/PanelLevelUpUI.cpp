/*
 * Resets the counter widgets, then listens to the player's DinoProfile so that each new total is
 * written to the label.
 */
#include "zarvok/PanelLevelUpUI.h"

#include "platform/core/Log.h"
#include "zarvok/DinoProfile.h"

#include <string>

namespace zarvok {

void PanelLevelUpUI::Init()
{
    if (zk::GameObject* bar = Bar.Get())
        bar->transform().SetLocalScale(Vec3(0.0f, 1.0f, 1.0f));
    if (zk::Label* text = TxtMeat.Get())
        text->SetText("0");

    DinoProfile* mine = DinoProfile::FindMine();
    if (!mine) {
        zk::Log::Warning("PanelLevelUpUI: no player zarvok to count for");
        return;
    }
    mine->OnTotalEnemyCallback.AddListener(*this, [this](int32_t total, int32_t, const LevelDinoConfig&) {
        // The label is looked up again on each call and may be null by then.
        if (zk::Label* text = TxtMeat.Get())
            text->SetText(std::to_string(total));
    });
}

} // namespace zarvok
