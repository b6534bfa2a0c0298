/*
 * Keeps the item points and which of them are taken. PlaceItems rebuilds the list from Content's
 * children and deals the scene's items onto it. Afterwards each returning item asks
 * GetItemPosition for a free index and claims it through its own SetPosition, which reaches the
 * point by PositionAt.
 */
#include "city/LevelItemSupport.h"

#include "city/Item_Support.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace zarvok {

void LevelItemSupport::PlaceItems()
{
    _spawnPointList.clear();
    _itemPositionList.clear();
    _itemSupportList.clear();
    if (zk::GameObject* content = Content.Get())
        for (zk::Transform* child : content->transform().Children()) {
            _spawnPointList.emplace_back(child->gameObject());
            _itemPositionList.push_back({zk::Ref<zk::GameObject>(child->gameObject()), false});
        }

    std::vector<Item_Support*> found;
    gameObject().scene().FindObjectsOfType(found);
    if (found.empty())
        return;
    for (Item_Support* item : found)
        _itemSupportList.emplace_back(item);

    std::vector<int> order(_itemPositionList.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Shuffled indices give each item a different point: an order of 2, 0, 1 puts two items on
    // points 2 and 0.
    zk::Random::Shuffle(order);
    // The level check refuses more items than points; extra ones stay where they were built.
    const size_t placed = std::min(found.size(), order.size());
    if (placed < found.size())
        zk::Log::Error("LevelItemSupport: " + std::to_string(found.size()) + " support items for " +
                       std::to_string(order.size()) + " item points");
    for (size_t i = 0; i < placed; ++i)
        found[i]->SetPosition(order[i]);
}

int LevelItemSupport::GetItemPosition()
{
    _freeScratch.clear();
    for (size_t i = 0; i < _itemPositionList.size(); ++i)
        if (!_itemPositionList[i].IsPut)
            _freeScratch.push_back(static_cast<int>(i));
    if (_freeScratch.empty())
        return -1;
    // The upper bound is exclusive, so the draw stays inside the list. The point is not reserved
    // until SetPosition marks it.
    return _freeScratch[static_cast<size_t>(zk::Random::Range(0, static_cast<int>(_freeScratch.size())))];
}

ItemPosition* LevelItemSupport::PositionAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= _itemPositionList.size())
        return nullptr;
    // Points into the vector, so the pointer must not be kept across PlaceItems.
    return &_itemPositionList[static_cast<size_t>(index)];
}

} // namespace zarvok
