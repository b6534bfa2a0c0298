/*
 * Judges from the level in play and the seconds given whether an attempt is worth continuing;
 * nothing is remembered between calls, so each answer reflects the rivals and counter of that
 * moment.
 */
#include "run/GiveUpRule.h"

#include "level/GameManager.h"
#include "level/LevelGameType.h"
#include "level/LevelManager.h"
#include "level/ModeBase.h"
#include "level/PanelModeUI.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

namespace zarvok::give_up {

bool HuntOutOfReach()
{
    if (!GameManager::Exists() || !PanelModeUI::Exists())
        return false;
    GameManager& manager = GameManager::Instance();
    const LevelManager* level = manager.CurrentLevel.Get();
    const LevelGameType* objective = level ? level->LevelGameType.Get() : nullptr;
    const ModeBase* counter = PanelModeUI::Instance().CurrentModeBase();
    // Without a KillRival objective and its counter the answer is false, leaving the time limit
    // alone to decide.
    if (!objective || objective->GameType != GameEnum::GameType::KillRival || !counter)
        return false;
    int alive = 0;
    for (const auto& ref : manager.RivalSpawnList)
        if (const DinoController* rival = ref.Get())
            if (const DinoProfile* p = rival->DinoProfile.Get(); p && !p->IsDeath)
                ++alive;
    // With a goal of 10 and 7 counted, 3 kills are needed: 3 alive gives false, 2 alive gives
    // true.
    return alive < counter->MaxValue() - counter->Total();
}

Reason Why(double seconds, double patience)
{
    // Zero or negative patience switches off the hunt check too, not just the time limit.
    if (patience <= 0.0)
        return Reason::None;
    if (HuntOutOfReach())
        return Reason::HuntOutOfReach;
    return seconds >= patience ? Reason::TooLong : Reason::None;
}

const char* Describe(Reason reason)
{
    switch (reason) {
    case Reason::TooLong:
        return "the attempt has run past the time given to it";
    case Reason::HuntOutOfReach:
        return "fewer rivals are alive than kills are still needed";
    case Reason::None:
        break;
    }
    return "nothing";
}

} // namespace zarvok::give_up
