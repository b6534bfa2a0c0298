#pragma once
// Keeps one plane circling over a level that has planes: the first from just
// after the scene starts, and a new one 3 seconds after each is brought down.

#include "city/LevelPlanePath.h"
#include "framework/SingletonGame.h"
#include "platform/resources/Resources.h"

#include <cstdint>
#include <vector>

namespace zarvok {

class PlaneController;

class LevelSpawnPlane : public SingletonGame<LevelSpawnPlane> {
public:
    // So that the paths are built first.
    static constexpr float FirstDelay = 0.1f;
    // Where a plane waits before it is put on its path.
    static constexpr Vec3 SpawnFarAway{50000.0f, 50000.0f, 50000.0f};

    // Planes fly in this level when it is above 0 at the scene start.
    int32_t MaxPlane = 0;
    zk::Ref<LevelPlanePath> LevelPath;
    // The plane kinds, drawn with equal chance.
    std::vector<const zk::Template*> PlaneList;

    // One plane when MaxPlane is above 0.
    void StartSpawn();
    // One plane, whatever MaxPlane holds.
    PlaneController* SpawnSingle();
    void SpawnWithTime(float time);
    // The plane launched last (flying or falling); nullptr once it is back in the pool.
    PlaneController* LastPlane() const;

protected:
    void Start() override;

private:
    zk::Routine FirstRoutine();
    zk::Routine SpawnRoutine(float time);

    zk::Ref<zk::GameObject> _lastPlane;
};

} // namespace zarvok
