#pragma once
// The long deployment of the loading scene: a drop ship falls from the top of
// the screen onto the city while its engines roar.

#include "framework/MonoBase.h"

namespace zarvok {

class DeployAnimationUI : public MonoBase {
public:
    static constexpr float FallSeconds = 3.4f;

    zk::Ref<zk::GameObject> Ship;
    float FromY = -420.0f;
    float ToY = 60.0f;

protected:
    void OnEnable() override;
};

} // namespace zarvok
