#pragma once
// Owns a level's item points and puts its support items on them: each on a
// point of its own, chosen at random, when the scene starts, and a taken item
// back on a random free point after a delay drawn from Times.

#include "framework/SingletonGame.h"
#include "vocab/ItemPosition.h"

#include <array>
#include <vector>

namespace zarvok {

class Item_Support;

class LevelItemSupport : public SingletonGame<LevelItemSupport> {
public:
    // Its direct children are the item points.
    zk::Ref<zk::GameObject> Content;
    // The shortest and the longest delay, in seconds, before a taken item comes back.
    std::array<float, 2> Times{0.0f, 0.0f};

    // Collects the points and places every support item of the scene (the scene start does it).
    void PlaceItems();
    // A free item point, drawn with equal chance among the free ones; -1 when all are taken.
    int GetItemPosition();
    // nullptr for an index out of range.
    ItemPosition* PositionAt(int index);

    const std::vector<ItemPosition>& ItemPositionList() const { return _itemPositionList; }
    const std::vector<zk::Ref<Item_Support>>& ItemSupportList() const { return _itemSupportList; }

protected:
    void Start() override { PlaceItems(); }

private:
    std::vector<zk::Ref<Item_Support>> _itemSupportList;
    std::vector<ItemPosition> _itemPositionList;
    std::vector<zk::Ref<zk::GameObject>> _spawnPointList;
    std::vector<int> _freeScratch;
};

} // namespace zarvok
