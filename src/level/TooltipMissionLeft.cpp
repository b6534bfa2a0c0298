#include "level/TooltipMissionLeft.h"

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace zarvok {
namespace {

GameEnum::GameType CurrentType()
{
    const LevelManager* level = GameManager::Exists() ? GameManager::Instance().CurrentLevel.Get() : nullptr;
    return level && level->LevelGameType ? level->LevelGameType->GameType : GameEnum::GameType::KillCitizen;
}

bool IsBonusLevel() { return CurrentType() == GameEnum::GameType::Bonus; }

} // namespace

std::string TooltipMissionLeft::Message(GameEnum::GameType type, int value)
{
    std::string text = std::to_string(value);
    switch (type) {
    case GameEnum::GameType::KillCitizen:
        return text + " 公民离开";
    case GameEnum::GameType::KillRival:
        return text + " rivals left";
    case GameEnum::GameType::LevelUp:
        return text + " more level";
    case GameEnum::GameType::DestroyBuilding:
        return text + " building left";
    case GameEnum::GameType::FleeBomb:
        return text + " rocket left";
    case GameEnum::GameType::Bonus:
        break;
    }
    return text;
}

void TooltipMissionLeft::Show(int value)
{
    zk::GameObject* panel = Panel.Get();
    if (_isAction || !panel || IsBonusLevel())
        return;
    _isAction = true;
    panel->SetActive(true);
    zk::Transform& t = panel->transform();
    t.SetLocalPosition(Vec3(StartX, t.LocalPosition().y, 0.0f));
    if (zk::Label* txt = TxtMessage.Get())
        txt->SetText(Message(CurrentType(), value));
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
    if (zk::GameObject* panel = Panel.Get())
        panel->SetActive(false);
}

} // namespace zarvok
