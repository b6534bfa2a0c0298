#include "city/Item_Support.h"

#include "city/LevelItemSupport.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace zarvok {

void Item_Support::SetPosition(int index)
{
    ItemPosition* point = LevelItemSupport::Exists() ? LevelItemSupport::Instance().PositionAt(index) : nullptr;
    zk::GameObject* target = point ? point->Target.Get() : nullptr;
    if (!target)
        return;
    _itemPosition = index;
    trans->SetPosition(target->transform().Position());
    point->IsPut = true;
    SetTakeable(true);
}

void Item_Support::Destroy()
{
    if (!IsOnMap())
        return;
    trans->SetPosition(OffMap);
    // Off the map now: a second contact in the same step takes nothing.
    SetTakeable(false);
    if (LevelItemSupport::Exists())
        if (ItemPosition* point = LevelItemSupport::Instance().PositionAt(_itemPosition))
            point->IsPut = false;
    _itemPosition = -1;
    StartRoutine("ReturnRoutine", ReturnRoutine());
}

zk::Routine Item_Support::ReturnRoutine()
{
    for (;;) {
        const auto& times = LevelItemSupport::Instance().Times;
        co_await zk::Wait(zk::Random::Range(times[0], times[1]));
        // Every point can only be taken when there are as many items as
        // points and another item came back first; then it waits once more.
        const int index = LevelItemSupport::Instance().GetItemPosition();
        if (index >= 0) {
            SetPosition(index);
            co_return;
        }
    }
}

void Item_Support::SetTakeable(bool status)
{
    if (auto* collider = gameObject().GetComponent<zk::Collider>())
        collider->SetEnabled(status);
}

} // namespace zarvok
