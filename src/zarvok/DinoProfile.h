#pragma once
// A zarvok's record for one level: who plays it, its roster entry and
// upgrades, how much it has eaten, its growth level, whether it is dead and
// who ate it, and the events through which objectives, quests, the rank list,
// the name plate, the camera and the zarvok itself learn of what it does.

#include "data/DinoConfig.h"
#include "data/TavConfig.h"
#include "framework/MonoBase.h"
#include "vocab/DinoProfileEvents.h"
#include "vocab/LevelDinoConfig.h"
#include "vocab/UserInfo.h"

#include <cstdint>
#include <memory>

namespace zk {
class Sprite;
}

namespace zarvok {

class DinoProfile : public MonoBase, public DinoProfileEvents {
public:
    ::zarvok::UserInfo UserInfo;
    ::zarvok::LevelDinoConfig LevelDinoConfig;
    // The roster entry; nullptr before set-up or for an unknown id.
    const ::zarvok::DinoConfig* DinoConfig = nullptr;
    // The player's upgrade steps; set for the player's zarvok only.
    ::zarvok::DinoOwner* DinoOwner = nullptr;
    // Everything eaten in this level, in prey units.
    int32_t TotalEnemy = 0;
    int32_t CurrentLevel = 0;
    bool IsMine = false;
    // Dead or frozen.
    bool IsDeath = false;
    // Place in the arena rank list, written by the rank list.
    int32_t RankIndex = 0;
    // The participant's country flag, written by the rank list.
    std::shared_ptr<zk::Sprite> Flag;
    // The zarvok that ate this one.
    zk::Ref<DinoProfile> ProfileKiller;
    bool IsDeathByBomb = false;
    // The crown worn by the arena leader, if the model has one.
    zk::Ref<zk::GameObject> Crown;

    // Raised on the player's profile after every atom-bomb explosion.
    zk::Event<> FleeBombCallback;
    // (isMine): this zarvok died.
    zk::Event<bool> OnDeathCallback;
    // (level): the new level, at every growth and at set-up.
    zk::Event<int32_t> OnLevelCallback;
    // What this zarvok took or brought down (the run's report counts them):
    // a support item of a kind, a meat item worth an amount, a plane.
    zk::Event<GameEnum::ItemSupportType> OnItemSupportCallback;
    zk::Event<int32_t> OnItemBonusCallback;
    zk::Event<> OnDownPlaneCallback;
    // (total, toNext, config) after each amount eaten.
    zk::Event<int32_t, int32_t, const ::zarvok::LevelDinoConfig&> OnTotalEnemyCallback;

    // The arena run of this zarvok ended by a kill or a bomb.
    bool IsEndIo() const { return static_cast<bool>(ProfileKiller) || IsDeathByBomb; }
    // Prey units eaten since the last growth.
    int32_t EnemyToNextLevel() const { return _enemyToNextLevel; }

    void SetUserInfo(const ::zarvok::UserInfo& userInfo, const ::zarvok::LevelDinoConfig& c, int32_t dinoId);
    // Adds `total` prey units; grows one level at most once the threshold is reached.
    void UpdateTotalEnemy(int32_t total);
    // Grows `level` levels at once.
    void NextLevel(int32_t level);
    void ShowCrown(bool status);
    // Base power and speed from the roster tables at the upgrade steps: the
    // player's own, and for a rival the player's steps on its own tables.
    float GetPower() const;
    float GetSpeed() const;

    // The player's zarvok in play (its profile), if any.
    static DinoProfile* FindMine();

private:
    // Whose upgrade steps apply: the player's record, or nullptr (step 0).
    const ::zarvok::DinoOwner* UpgradeSteps() const;

    int32_t _enemyToNextLevel = 0;
    // The player's profile of the level in play; empties with its zarvok.
    static inline zk::Ref<DinoProfile> _mine;
};

} // namespace zarvok
