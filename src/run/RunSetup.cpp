/*
 * Applies the zarvok and upgrades from the command line on top of the loaded progress. The zarvok
 * is settled first because the upgrades go to whichever one is equipped by then.
 */
#include "run/RunSetup.h"

#include "data/DinoModels.h"
#include "data/FirstRunDefaults.h"
#include "platform/core/Log.h"

#include <string>

namespace zarvok {

void PrepareRunProgress(const CommandLine& options)
{
    FirstRunDefaults::LoadAndApply();
    if (options.Zarvok) {
        const int id = *options.Zarvok;
        if (!DinoModels::IsBuy(id))
            DinoModels::Buy(id); // owned and equipped
        else
            DinoModels::Equip(id);
    }
    const int equipped = DinoModels::GetData().DinoEquipId;
    for (const CommandLine::UpgradeStep& step : options.Upgrades) {
        const auto type = step.Speed ? GameEnum::DinoUpgradeType::Speed : GameEnum::DinoUpgradeType::Power;
        // The limit is checked before each step: a count that is too high takes the steps left,
        // warns once and moves on to the next entry.
        for (int i = 0; i < step.Count; ++i) {
            if (DinoModels::IsEndUpgrade(type, equipped)) {
                zk::Log::Warning(std::string("run: the ") + (step.Speed ? "speed" : "power") + " of zarvok " +
                             std::to_string(equipped) + " is already at its last step");
                break;
            }
            DinoModels::Upgrade(type, equipped);
        }
    }
}

} // namespace zarvok
