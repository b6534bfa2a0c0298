#pragma once
// A meat bonus item: extra prey on the street, worth MeatAmount victims to
// the zarvok that eats it, and gone for the rest of the level once eaten.
// Its object carries the tag "ItemBonus" and a trigger collider.

#include "framework/MonoBase.h"

#include <cstdint>

namespace zarvok {

class Item_Bonus : public MonoBase {
public:
    int32_t MeatAmount = 1;

    // Leaves the bloodless splash, whatever the blood setting, and removes the item.
    void Destroy();

    bool IsTaken() const { return _isTaken; }

private:
    bool _isTaken = false;
};

} // namespace zarvok
