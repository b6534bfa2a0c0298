/*
 * Launches planes from the pool: it draws a template, spawns it far from the city and gives it a
 * random flight path. A delayed routine launches the first; later ones come through SpawnWithTime,
 * which a plane calls as it goes down.
 */
#include "city/LevelSpawnPlane.h"

#include "city/PlaneController.h"
#include "common/PoolUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace zarvok {

void LevelSpawnPlane::Start() { StartRoutine(FirstRoutine()); }

zk::Routine LevelSpawnPlane::FirstRoutine()
{
    co_await zk::Wait(FirstDelay);
    StartSpawn();
}

void LevelSpawnPlane::StartSpawn()
{
    // MaxPlane works as a switch, not a count: 5 still launches one plane.
    if (MaxPlane > 0)
        SpawnSingle();
}

PlaneController* LevelSpawnPlane::SpawnSingle()
{
    // The level check refuses a level with planes but nothing to fly; a
    // spawner set up in code says so instead of failing.
    LevelPlanePath* paths = LevelPath.Get();
    if (PlaneList.empty() || !paths) {
        zk::Log::Error("LevelSpawnPlane: no plane templates or no flight paths");
        return nullptr;
    }
    const zk::Template* t = PlaneList[static_cast<size_t>(zk::Random::Range(0, static_cast<int>(PlaneList.size())))];
    // An empty template slot gives no plane, and _lastPlane then keeps the earlier one.
    PlaneController* plane = t ? PoolUtils::Spawn<PlaneController>(*t, SpawnFarAway, zk::IdentityQuat()) : nullptr;
    if (plane) {
        plane->Fly(paths->GetRandomPath());
        _lastPlane = &plane->gameObject();
    }
    return plane;
}

PlaneController* LevelSpawnPlane::LastPlane() const
{
    zk::GameObject* o = _lastPlane.Get();
    // A pooled plane still exists as an object, so being active is what tells a plane in play.
    return o && o->ActiveSelf() ? o->GetComponent<PlaneController>() : nullptr;
}

void LevelSpawnPlane::SpawnWithTime(float time) { StartRoutine(SpawnRoutine(time)); }

zk::Routine LevelSpawnPlane::SpawnRoutine(float time)
{
    co_await zk::Wait(time);
    SpawnSingle();
}

} // namespace zarvok
