#pragma once
// One of the lab's two upgrade buttons (power or speed) of an owned zarvok:
// the current value, and the next step's meat price, or the advertisement
// face when the balance is short. At the last step only the value is shown.

#include "data/DinoConfig.h"
#include "data/TavConfig.h"
#include "framework/MonoBase.h"
#include "vocab/GameEnum.h"

#include <optional>
#include <string>

namespace zk {
class Label;
}

namespace zarvok {

class ButtonUpgradeUI : public MonoBase {
public:
    GameEnum::DinoUpgradeType UpgradeType = GameEnum::DinoUpgradeType::Power;
    zk::Ref<zk::GameObject> PanelMeat;
    zk::Ref<zk::GameObject> PanelWatchAds;
    zk::Ref<zk::Label> TxtUpgrade;
    zk::Ref<zk::Label> TxtMeat;
    // Shown instead of a price at the last step; may be empty.
    zk::Ref<zk::GameObject> PanelMax;

    void Config(int32_t id);
    void OnClick();
    void Upgrade();

    // The pending next step; none at the last step.
    const std::optional<UpgradeCost>& Pending() const { return _cost; }

    // 100, 3.2, 4.05: no thousands separator, a point for decimals.
    static std::string FormatValue(float value);

private:
    const DinoConfig* _dinoConfig = nullptr;
    int32_t _id = -1;
    std::optional<UpgradeCost> _cost;
};

} // namespace zarvok
