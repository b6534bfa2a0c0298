#pragma once
// The lab's slide-up panel for the zarvok on the stage: how to unlock it
// (meat price, level to reach, login day or an advertisement) or, once
// owned, its power and speed upgrade buttons. It follows the browsing while
// open and lays itself out again after every change of the meat balance.

#include "data/DinoConfig.h"
#include "framework/SingletonGame.h"
#include "platform/tween/AnimationCurve.h"

#include <string>

namespace zk {
class Label;
class ParticleSystem;
} // namespace zk

namespace zarvok {

class ButtonUpgradeUI;

class PanelUpgradeUI : public SingletonGame<PanelUpgradeUI> {
public:
    static constexpr const char* NoMeatTitle = "confirm.warning"; // "Warning"
    static constexpr const char* NoMeatText = "lab.no_meat";      // "肉不够"

    zk::Ref<zk::GameObject> Panel;
    zk::AnimationCurve Curve;
    zk::Ref<zk::GameObject> PanelBuy;
    zk::Ref<zk::GameObject> PanelUpgrade;
    // The five unlock offers inside PanelBuy.
    zk::Ref<zk::GameObject> Meat;
    zk::Ref<zk::GameObject> WatchAds;
    zk::Ref<zk::GameObject> DailyReward;
    zk::Ref<zk::GameObject> LevelUnlock;
    zk::Ref<zk::GameObject> ButtonUnlockNow;
    zk::Ref<zk::Label> TxtDailyReward;
    zk::Ref<zk::Label> TxtLevelRequired;
    zk::Ref<zk::Label> TxtMeat;
    zk::Ref<ButtonUpgradeUI> ButtonSpeed;
    zk::Ref<ButtonUpgradeUI> ButtonPower;
    zk::Ref<zk::ParticleSystem> ParticleBuy;
    zk::Ref<zk::ParticleSystem> ParticleUpgrade;

    void Show();
    void Hide();
    bool IsPopupShow() const;

    void OnClickBuyMeat();
    void OnClickUnLockNow();
    void OnClickWatchAds();
    void Buy();

    static std::string DailyRewardText(int32_t day);
    static std::string LevelRequiredText(int32_t level);

protected:
    void Start() override;

private:
    void HideAllBuy();

    const DinoConfig* _dinoConfig = nullptr;
};

} // namespace zarvok
