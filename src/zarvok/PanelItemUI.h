#pragma once
// The player's three boost bars (speed, power, shield): a bar's panel shows
// while its boost lasts and the bar fills from empty to full in steps of 0.1
// seconds of game time, then the panel hides. A new boost of the same kind
// restarts its bar; the three run independently. It listens to the player's
// zarvok, which tells it of every boost it gets (items, the shield after a
// revive).

#include "framework/SingletonGame.h"
#include "vocab/GameEnum.h"

#include <cstdint>

namespace zarvok {

class PanelItemUI : public SingletonGame<PanelItemUI> {
public:
    static constexpr float Step = 0.1f;

    zk::Ref<zk::GameObject> PanelSpeed;
    zk::Ref<zk::GameObject> PanelPower;
    zk::Ref<zk::GameObject> PanelImmortal;
    // Their local x-scale is the elapsed share of the boost.
    zk::Ref<zk::GameObject> SpeedBar;
    zk::Ref<zk::GameObject> PowerBar;
    zk::Ref<zk::GameObject> ImmortalBar;

    void ShowSpeedBar(float time);
    void ShowPowerBar(float time);
    void ShowImmortalBar(float time);
    // The bar of a boost kind; NextLevel has none.
    void ShowBar(GameEnum::ItemSupportType type, float time);

protected:
    void Start() override;

private:
    struct Bar {
        float Total = 0.0f;
        float Run = 0.0f;
        int32_t Steps = 0;
    };
    enum Kind { Speed = 0, Power = 1, Immortal = 2 };

    void Show(Kind kind, float time);
    zk::Routine FillRoutine(Kind kind);
    zk::GameObject* PanelOf(Kind kind) const;
    zk::GameObject* BarOf(Kind kind) const;

    Bar _bars[3];
};

} // namespace zarvok
