#pragma once
// Owns a level's citizens: its spawn points and person templates, the
// starting crowd, and a replacement for every person that dies, so the crowd
// keeps its starting size. Tells arena rivals which living person is nearest.

#include "city/EnemyController.h"
#include "framework/SingletonGame.h"
#include "platform/resources/Resources.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvok {

class LevelSpawnEnemy : public SingletonGame<LevelSpawnEnemy> {
public:
    // Extra people built ahead at the start, in percent of the crowd.
    static constexpr int ReservePercent = 40;

    // Spawns near the player's zarvok pick among this many nearest points.
    static constexpr int NearPointCount = 15;
    // How far (on the ground) a spawn lands from its point.
    static constexpr float SpawnScatter = 5.0f;

    int32_t MaxEnemy = 100;
    // Its direct children are the spawn points.
    zk::Ref<zk::GameObject> Content;
    // The person kinds of the level, drawn with equal chance.
    std::vector<const zk::Template*> EnemyList;
    // Draws above this (of 0..99) spawn near the player's zarvok.
    int32_t PercentSpawnNear = 70;

    void Init();
    EnemyController* SpawnSingle(bool isIdle);
    EnemyController* SpawnSingleNear();
    void StartSpawn();
    void StartMoveEnemy();
    void RemoveEnemyFromList(std::string_view id);
    // The entry of this very person: for one that dies before it ever ran,
    // whose CodeId is still empty like every other standing person's.
    void RemoveEnemyFromList(const EnemyController& person);
    // The living person nearest to `source`; nullptr when there is none.
    zk::GameObject* GetEnemyPosition(Vec3 source);
    // A spawn point's position, drawn with equal chance.
    Vec3 GetEnemyMovePosition();

    const std::vector<zk::Ref<zk::GameObject>>& SpawnPointList() const { return _spawnPointList; }
    const std::vector<zk::Ref<EnemyController>>& EnemySpawnList() const { return _enemySpawnList; }

private:
    EnemyController* Spawn(bool nearOnly, bool isIdle);
    // Index into _spawnPointList of the chosen point; -1 when there are none.
    int PickSpawnPoint(bool nearOnly);

    std::vector<zk::Ref<zk::GameObject>> _spawnPointList;
    std::vector<zk::Ref<EnemyController>> _enemySpawnList;
    std::vector<std::pair<float, int>> _nearScratch;
};

} // namespace zarvok
