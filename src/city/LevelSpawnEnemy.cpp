/*
 * Puts citizens from the pool onto a level's spawn points and keeps the list of those in play.
 * Init must come first: it reads the points and fills the pool. StartSpawn then makes a standing
 * crowd, and StartMoveEnemy sets it running. Single spawns go through Spawn, which asks
 * PickSpawnPoint for a place and adds the person to the list; the remove methods take people out
 * again, and the nearest-person search walks that same list.
 */
#include "city/LevelSpawnEnemy.h"

#include "city/PlayerTarget.h"
#include "city/RandomPoint.h"
#include "common/PoolUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <limits>

namespace zarvok {

void LevelSpawnEnemy::Init()
{
    // Init can run again for fresh points, but it only forgets the people listed so far; it does
    // not send them back to the pool.
    _spawnPointList.clear();
    _enemySpawnList.clear();
    zk::GameObject* content = Content.Get();
    if (!content)
        return;
    for (zk::Transform* child : content->transform().Children())
        _spawnPointList.emplace_back(child->gameObject());
    // A negative MaxEnemy is raised to 0 before the cast, which would otherwise turn it into a
    // huge size. The extra 1 leaves room for one person above the crowd.
    _enemySpawnList.reserve(static_cast<size_t>(std::max(MaxEnemy, 0)) + 1);
    _nearScratch.reserve(_spawnPointList.size());
    // The crowd, plus the people still dying while their replacements walk:
    // built now, so that play does not build them.
    if (!EnemyList.empty() && MaxEnemy > 0) {
        // Multiplied before dividing to keep whole-number precision. For 100 people and 3
        // templates: 100 * 140 / 100 = 140, 140 / 3 = 46, plus 1 makes 47 of each.
        const int each = (MaxEnemy * (100 + ReservePercent) / 100) / static_cast<int>(EnemyList.size()) + 1;
        for (const zk::Template* person : EnemyList)
            if (person)
                PoolUtils::Prewarm(*person, each);
    }
}

int LevelSpawnEnemy::PickSpawnPoint(bool nearOnly)
{
    const int count = static_cast<int>(_spawnPointList.size());
    if (count == 0)
        return -1;
    // With the default of 70, draws of 71 to 99 choose a near spawn, 29 in 100. When nearOnly is
    // set, no number is drawn.
    const bool nearPlayer = nearOnly || zk::Random::Range(0, 100) > PercentSpawnNear;
    Vec3 player;
    // With 15 points or fewer, all of them count as near, so a plain draw gives the same odds. The
    // test also keeps the partial sort below from reaching past the end of the list. Without a
    // player, any point will do.
    if (!nearPlayer || count <= NearPointCount || !PlayerTarget::Position(player))
        return zk::Random::Range(0, count);

    // The nearest points, ties in list order.
    _nearScratch.clear();
    for (int i = 0; i < count; ++i) {
        const zk::GameObject* point = _spawnPointList[static_cast<size_t>(i)].Get();
        // A point that is gone sorts behind the others but keeps its place in the count, so the
        // second value stays a valid index.
        const float d = point ? glm::distance(point->transform().Position(), player)
                              : std::numeric_limits<float>::infinity();
        // Pairs compare by distance first and then by index, which is what settles ties in list
        // order.
        _nearScratch.emplace_back(d, i);
    }
    std::partial_sort(_nearScratch.begin(), _nearScratch.begin() + NearPointCount, _nearScratch.end());
    return _nearScratch[static_cast<size_t>(zk::Random::Range(0, NearPointCount))].second;
}

EnemyController* LevelSpawnEnemy::Spawn(bool nearOnly, bool isIdle)
{
    const int index = PickSpawnPoint(nearOnly);
    if (index < 0 || EnemyList.empty()) {
        zk::Log::Error("LevelSpawnEnemy: the level has no spawn point or no person template");
        return nullptr;
    }
    const zk::GameObject* point = _spawnPointList[static_cast<size_t>(index)].Get();
    const Vec3 origin = point ? point->transform().Position() : Vec3(0.0f);
    const Vec3 scatter = RandomInsideUnitSphere();
    // The height of both the point and the scatter is dropped: people start at height 0, at most 5
    // units from their point on the ground.
    const Vec3 position(origin.x + SpawnScatter * scatter.x, 0.0f, origin.z + SpawnScatter * scatter.z);

    const zk::Template* person = EnemyList[static_cast<size_t>(zk::Random::Range(0, static_cast<int>(EnemyList.size())))];
    if (!person)
        return nullptr;
    zk::GameObject* spawned = PoolUtils::Spawn(*person, position, zk::IdentityQuat());
    if (!spawned)
        return nullptr;
    EnemyController* enemy = spawned->GetComponent<EnemyController>();
    if (!enemy) {
        zk::Log::Error("LevelSpawnEnemy: template '" + person->Path() + "' has no EnemyController");
        // Handed back to the pool, since an object that is not in the list could not be found
        // again from here.
        PoolUtils::Despawn(*spawned);
        return nullptr;
    }
    if (isIdle)
        enemy->Idle();
    else
        enemy->Run();
    // Only a fully set up person is listed; each earlier return leaves the list as it was.
    _enemySpawnList.emplace_back(enemy);
    return enemy;
}

EnemyController* LevelSpawnEnemy::SpawnSingle(bool isIdle)
{
    return Spawn(false, isIdle);
}

EnemyController* LevelSpawnEnemy::SpawnSingleNear()
{
    return Spawn(true, false);
}

void LevelSpawnEnemy::StartSpawn()
{
    for (int i = 0; i < MaxEnemy; ++i)
        SpawnSingle(true);
}

void LevelSpawnEnemy::StartMoveEnemy()
{
    // Run() never changes the list: a plain walk is safe.
    for (auto& person : _enemySpawnList)
        if (EnemyController* e = person.Get())
            e->Run();
}

void LevelSpawnEnemy::RemoveEnemyFromList(std::string_view id)
{
    // Removes the first match only. An empty id would match the first person whose CodeId is
    // empty, whoever that is.
    auto it = std::find_if(_enemySpawnList.begin(), _enemySpawnList.end(), [id](const zk::Ref<EnemyController>& r) {
        const EnemyController* e = r.Get();
        return e && e->CodeId() == id;
    });
    if (it != _enemySpawnList.end())
        _enemySpawnList.erase(it);
}

void LevelSpawnEnemy::RemoveEnemyFromList(const EnemyController& person)
{
    auto it = std::find_if(_enemySpawnList.begin(), _enemySpawnList.end(),
                           [&person](const zk::Ref<EnemyController>& r) { return r.Get() == &person; });
    if (it != _enemySpawnList.end())
        _enemySpawnList.erase(it);
}

// The nearest living person, the earlier one in the list on a tie: the same
// answer as a stable sort by distance, without reordering the list.
zk::GameObject* LevelSpawnEnemy::GetEnemyPosition(Vec3 source)
{
    EnemyController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (auto& person : _enemySpawnList) {
        EnemyController* e = person.Get();
        if (!e || e->IsDeath())
            continue;
        const float d = glm::distance(e->transform().Position(), source);
        // Testing best as well accepts the first living person whatever the distance; after that,
        // only a strictly smaller one replaces it.
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

Vec3 LevelSpawnEnemy::GetEnemyMovePosition()
{
    if (_spawnPointList.empty())
        return Vec3(0.0f);
    const zk::GameObject* point =
        _spawnPointList[static_cast<size_t>(zk::Random::Range(0, static_cast<int>(_spawnPointList.size())))].Get();
    // The world origin stands in both for an empty point list and for a drawn point that is gone.
    return point ? point->transform().Position() : Vec3(0.0f);
}

} // namespace zarvok
