#pragma once
// What the zarvok meets that other parts of the game provide. The support
// items, meat bonus items and planes are built later; they derive from these
// so that the zarvok's body and bite deal with them now.

#include "framework/MonoBase.h"
#include "vocab/GameEnum.h"

#include <cstdint>

namespace zarvok {

// A support item on the ground (tag "ItemSupport"), implemented by the
// support-item spawner's item.
class ItemSupportPickup : public MonoBase {
public:
    GameEnum::ItemSupportType Type = GameEnum::ItemSupportType::NextLevel;
    float Value = 0.0f;
    float Time = 0.0f;
    // Removes the item once it has been picked up.
    virtual void Destroy() = 0;
};

// A meat bonus item (tag "ItemBonus").
class ItemBonusPickup : public MonoBase {
public:
    int32_t MeatAmount = 0;
    virtual void Destroy() = 0;
};

// A plane (tag "Plane") that a zarvok can bite down.
class PlaneBiteTarget : public MonoBase {
public:
    int32_t Count = 1;
    virtual bool IsDeath() const = 0;
    // Nothing once IsDeath is set.
    virtual void Death() = 0;
};

} // namespace zarvok
