/*
 * Runs a routine that waits one interval, drops a bomb and counts MaxSpawn down until nothing is
 * left. A drop aims at the player's zarvok, sometimes shifts the aim, and shows a pooled warning
 * there.
 */
#include "city/LevelSpawnAtomBomb.h"

#include "city/PlayerTarget.h"
#include "city/RandomPoint.h"
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "platform/core/Random.h"

namespace zarvok {

namespace {
constexpr const char* SpawnRoutineName = "SpawnRoutine";
} // namespace

void LevelSpawnAtomBomb::Start() { StartSpawn(); }

void LevelSpawnAtomBomb::StartSpawn()
{
    if (MaxSpawn != 0.0f)
        StartRoutine(SpawnRoutineName, SpawnRoutine());
}

void LevelSpawnAtomBomb::Stop() { StopAllRoutines(); }

bool LevelSpawnAtomBomb::IsSpawning() const { return IsRoutineRunning(SpawnRoutineName); }

zk::Routine LevelSpawnAtomBomb::SpawnRoutine()
{
    for (;;) {
        co_await zk::Wait(TimeSpawn);
        if (!_isPause) {
            if (MaxSpawn > 0.0f)
                DropBomb();
            // Counted even when DropBomb found no target. A MaxSpawn of 2.5 drops at 2.5, 1.5 and
            // 0.5, then ends at -0.5.
            MaxSpawn -= 1.0f;
        }
        if (MaxSpawn <= 0.0f)
            co_return;
    }
}

void LevelSpawnAtomBomb::DropBomb()
{
    Vec3 target(0.0f);
    if (!PlayerTarget::Position(target))
        return; // no zarvok to aim at: the interval passes as if the bomb had gone astray
    // Draws of 61 to 99 pass, so 39 bombs in 100 are moved, by up to 5 units on the ground.
    if (zk::Random::Range(0, 100) > OffTargetAbove) {
        const Vec3 off = RandomInsideUnitSphere() * OffTargetRadius;
        target.x += off.x;
        target.z += off.z;
    }
    auto* warning = PoolUtils::Spawn<Item_AtomBomb_Warning>(
        PoolConstants::AtomBombWarning, Vec3(target.x, WarningHeight, target.z), zk::IdentityQuat());
    if (!warning)
        return;
    ++_dropped;
    // Finished warnings are cleared out before each new one, so the list does not grow with every
    // bomb.
    std::erase_if(_warnings, [](const zk::Ref<Item_AtomBomb_Warning>& w) { return !w || !w->IsShowing(); });
    _warnings.emplace_back(warning);
    warning->Show(static_cast<float>(zk::Random::Range(_maxScales[0], _maxScales[1])));
}

} // namespace zarvok
