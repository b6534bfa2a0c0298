#pragma once
// The fixed roster of 16 zarvoks and the operations on the zarvoks the
// player owns. Each change saves the whole record at once. Pointers returned
// here stay valid until the record is loaded again.

#include "data/DinoConfig.h"
#include "data/TavConfig.h"
#include "vocab/GameEnum.h"

#include <vector>

namespace zarvok {

class DinoModels {
public:
    DinoModels() = delete;

    static const std::vector<DinoConfig>& DinoList();

    static DinoData& GetData();
    static const DinoConfig* GetDinoConfig(int32_t id);
    static DinoOwner* GetDinoOwner(int32_t id);
    static bool IsBuy(int32_t id);

    // Owns and equips a zarvok not owned yet; charges nothing and checks no
    // unlock rule. An owned zarvok is left as it is (not equipped either).
    static void Buy(int32_t id);
    // No ownership test.
    static void Equip(int32_t id);
    // One step up the table of `type` for an owned zarvok; callers test
    // IsEndUpgrade first.
    static void Upgrade(GameEnum::DinoUpgradeType type, int32_t id);
    static bool IsEndUpgrade(GameEnum::DinoUpgradeType type, int32_t id);
    // The first level-unlock zarvok not owned yet, in id order.
    static const DinoConfig* GetDinoNextLevel();
    // Buys every zarvok not owned, in id order; the last bought ends equipped.
    static void UnlockAll();
    static bool IsUnlockAll();
};

} // namespace zarvok
