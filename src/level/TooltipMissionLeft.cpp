/*
 * Show places the panel at its start, sets the text for the running level's objective and starts a
 * slide; the slide's end starts the routine that hides the panel. _isAction covers the slide
 * alone, so a call during the stay is accepted and slides in again from the start.
 */
#include "level/TooltipMissionLeft.h"

#include "platform/text/Strings.h"

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace zarvok {
namespace {

GameEnum::GameType CurrentType()
{
    // Without a manager, a level or its objective, the type falls back to KillCitizen, which also
    // means such a level does not count as a bonus level.
    const LevelManager* level = GameManager::Exists() ? GameManager::Instance().CurrentLevel.Get() : nullptr;
    return level && level->LevelGameType ? level->LevelGameType->GameType : GameEnum::GameType::KillCitizen;
}

bool IsBonusLevel() { return CurrentType() == GameEnum::GameType::Bonus; }

} // namespace

const char* TooltipMissionLeft::MessageKey(GameEnum::GameType type)
{
    switch (type) {
    case GameEnum::GameType::KillCitizen:
        return "left.kill_citizen";
    case GameEnum::GameType::KillRival:
        return "left.kill_rival";
    case GameEnum::GameType::LevelUp:
        return "left.level_up";
    case GameEnum::GameType::DestroyBuilding:
        return "left.destroy_building";
    case GameEnum::GameType::FleeBomb:
        return "left.flee_bomb";
    case GameEnum::GameType::Bonus:
        break;
    }
    return nullptr;
}

std::string TooltipMissionLeft::Message(GameEnum::GameType type, int value)
{
    const char* key = MessageKey(type);
    // A type without a key gives the bare number: Bonus with 3 returns "3".
    return key ? zk::Tr(key, value) : std::to_string(value);
}

void TooltipMissionLeft::Show(int value)
{
    zk::GameObject* panel = Panel.Get();
    if (_isAction || !panel || IsBonusLevel())
        return;
    _isAction = true;
    panel->SetActive(true);
    zk::Transform& t = panel->transform();
    // Moves x back to -200 and keeps the layout's height; without this a second showing would
    // start where the last slide ended, at 150.
    t.SetLocalPosition(Vec3(StartX, t.LocalPosition().y, 0.0f));
    if (zk::Label* txt = TxtMessage.Get())
        if (const char* key = MessageKey(CurrentType()))
            txt->SetTextKey(key, zk::TextArgs(value));
    // The panel is visible for about 1.8 s in all: 0.3 s sliding, then 1.5 s in HideRoutine.
    zk::Tweens::LocalMoveX(t, EndX, SlideTime).OnComplete([self = zk::Ref<TooltipMissionLeft>(this)] {
        if (TooltipMissionLeft* tip = self.Get()) {
            tip->_isAction = false;
            tip->StartRoutine("HideRoutine", tip->HideRoutine());
        }
    });
}

zk::Routine TooltipMissionLeft::HideRoutine()
{
    co_await zk::Wait(StayTime);
    // Looked up again after the wait, since the panel may have gone in the meantime.
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
}

} // namespace zarvok
