#pragma once
// Drops a level's atom bombs on the player's zarvok at a fixed rhythm: one
// every TimeSpawn seconds, the first after one interval, until MaxSpawn is
// used up. Each bomb is announced by a warning circle of a random size at the
// zarvok's feet or a few units away. While paused (the revive offer), the
// intervals pass without a bomb and without counting one.

#include "city/Item_AtomBomb_Warning.h"
#include "framework/SingletonGame.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zarvok {

class LevelSpawnAtomBomb : public SingletonGame<LevelSpawnAtomBomb> {
public:
    static constexpr float WarningHeight = 0.1f;
    // Draws above this (of 0..99) move the target off the zarvok.
    static constexpr int OffTargetAbove = 60;
    static constexpr float OffTargetRadius = 5.0f;

    // Bombs still to drop; 0 or less means none. A fraction drops one more.
    float MaxSpawn = 0.0f;
    // Seconds between two bombs, and before the first.
    float TimeSpawn = 0.0f;

    // Starts the bomb routine when MaxSpawn is not 0. Called when the scene starts.
    void StartSpawn();
    void Pause(bool status) { _isPause = status; }
    // Stops the bomb routine (the level has ended).
    void Stop();

    bool IsPaused() const { return _isPause; }
    bool IsSpawning() const;
    // Bombs released so far in this level.
    int32_t Dropped() const { return _dropped; }
    // The warnings put down so far that may still be showing (check IsShowing).
    const std::vector<zk::Ref<Item_AtomBomb_Warning>>& Warnings() const { return _warnings; }

protected:
    void Start() override;

private:
    zk::Routine SpawnRoutine();
    void DropBomb();

    // A whole number from the first up to one less than the second.
    std::array<int32_t, 2> _maxScales{3, 8};
    bool _isPause = false;
    int32_t _dropped = 0;
    std::vector<zk::Ref<Item_AtomBomb_Warning>> _warnings;
};

} // namespace zarvok
