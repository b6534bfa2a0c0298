#include "zarvok/DinoProfile.h"

#include "data/DinoModels.h"
#include "platform/core/Log.h"

#include <string>

namespace zarvok {

void DinoProfile::SetUserInfo(const ::zarvok::UserInfo& userInfo, const ::zarvok::LevelDinoConfig& c,
                              int32_t dinoId)
{
    UserInfo = userInfo;
    LevelDinoConfig = c;
    CurrentLevel = 1;
    OnLevelCallback.Invoke(CurrentLevel);

    DinoConfig = DinoModels::GetDinoConfig(dinoId);
    if (!DinoConfig)
        zk::Log::Error("DinoProfile: zarvok id " + std::to_string(dinoId) + " is not in the roster");

    if (userInfo.UserId == 0) {
        IsMine = true;
        DinoOwner = DinoModels::GetDinoOwner(dinoId);
        _mine = this;
    }

    if (zk::Transform* crown = transform().Find("Component/Crown")) {
        Crown = &crown->gameObject();
        crown->gameObject().SetActive(false);
    }
}

void DinoProfile::UpdateTotalEnemy(int32_t total)
{
    TotalEnemy += total;
    _enemyToNextLevel += total;
    OnTotalEnemyCallback.Invoke(TotalEnemy, _enemyToNextLevel, LevelDinoConfig);
    OnKillEnemyCallback.Invoke(IsMine, total);
    // One meal grows one level at most; what it ate above the threshold is lost.
    if (_enemyToNextLevel >= LevelDinoConfig.EnemyToNextLevel) {
        CurrentLevel += 1;
        OnLevelCallback.Invoke(CurrentLevel);
        _enemyToNextLevel = 0;
    }
}

void DinoProfile::NextLevel(int32_t level)
{
    // Levels only grow: an item worth less than one level changes nothing
    // rather than replaying the growth effects at the same level.
    if (level <= 0)
        return;
    CurrentLevel += level;
    OnLevelCallback.Invoke(CurrentLevel);
}

void DinoProfile::ShowCrown(bool status)
{
    if (zk::GameObject* crown = Crown.Get())
        crown->SetActive(status);
}

const ::zarvok::DinoOwner* DinoProfile::UpgradeSteps() const
{
    if (IsMine)
        return DinoOwner;
    // Rivals grow in strength with the player's upgrades.
    const DinoProfile* mine = FindMine();
    return mine ? mine->DinoOwner : nullptr;
}

float DinoProfile::GetPower() const
{
    if (!DinoConfig)
        return 0.0f;
    const ::zarvok::DinoOwner* steps = UpgradeSteps();
    return DinoConfig->PowerAt(steps ? steps->UpgradePowerIndex : 0).Value;
}

float DinoProfile::GetSpeed() const
{
    if (!DinoConfig)
        return 0.0f;
    const ::zarvok::DinoOwner* steps = UpgradeSteps();
    return DinoConfig->SpeedAt(steps ? steps->UpgradeSpeedIndex : 0).Value;
}

DinoProfile* DinoProfile::FindMine() { return _mine.Get(); }

} // namespace zarvok
