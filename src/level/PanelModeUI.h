#pragma once
// The objective panel of a campaign level: picks the counter view of the
// level's objective (or the bonus timer), introduces the objective, counts the
// player's events and wins the level at the target.

#include "framework/SingletonGame.h"
#include "level/ModeBase.h"
#include "level/ModeBonus.h"
#include "vocab/GameEnum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvok {

class PanelModeUI : public SingletonGame<PanelModeUI> {
public:
    static constexpr float BonusMessageTime = 4.0f;

    zk::Ref<::zarvok::ModeBonus> ModeBonus;
    // Indexed by GameType: KillCitizen, KillRival, LevelUp, DestroyBuilding, FleeBomb.
    std::vector<zk::Ref<ModeBase>> ModeList;

    // Once per campaign level, with its objective and target.
    void Init(GameEnum::GameType type, int32_t maxValue);
    void ShowTooltip(GameEnum::GameType type, int32_t maxValue);
    void UpdateValue(int32_t val);
    void UpdateValueDirect(int32_t val);

    ModeBase* CurrentModeBase() const { return _currentModeBase.Get(); }
    // "关卡 <level>: 奖励", shown when a bonus level starts.
    static constexpr const char* BonusMessageKey = "bonus.message";
    static std::string BonusMessage(int level);

private:
    void ListenToPlayer(GameEnum::GameType type);

    zk::Ref<ModeBase> _currentModeBase;
};

} // namespace zarvok
