#pragma once
// A support item standing on one of the level's item points: a zarvok that
// walks into it gets its effect (levels, power, speed or a shield). Taken,
// it leaves the map and comes back after a random delay on a free point.
// Its object carries the tag "ItemSupport" and a trigger collider.

#include "framework/MonoBase.h"
#include "vocab/GameEnum.h"

namespace zk {
class Collider;
}

namespace zarvok {

class Item_Support : public MonoBase {
public:
    static constexpr Vec3 OffMap{20000.0f, 20000.0f, 20000.0f};

    GameEnum::ItemSupportType Type = GameEnum::ItemSupportType::NextLevel;
    // Levels (NextLevel), percent of power (Power) or of speed (Speed).
    float Value = 0.0f;
    // Seconds a Power, Speed or Immortal boost lasts.
    float Time = 0.0f;

    // Stands the item on item point `index` of the level's item spawner and
    // marks the point taken.
    void SetPosition(int index);
    // Takes the item off the map and frees its point; it comes back later.
    void Destroy();

    // On the map and takeable.
    bool IsOnMap() const { return _itemPosition >= 0; }
    // The item point it stands on; -1 while it is off the map.
    int ItemPositionIndex() const { return _itemPosition; }

private:
    zk::Routine ReturnRoutine();
    void SetTakeable(bool status);

    int _itemPosition = -1;
};

} // namespace zarvok
