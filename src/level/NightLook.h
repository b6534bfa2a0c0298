#pragma once
// What a night level adds to its light: a soft fill light that follows the
// player's zarvok, so that it and the citizens around it read against the
// dark city. Added by the level manager to night levels only; a look only.

#include "framework/MonoBase.h"
#include "platform/render/FillLight.h"

namespace zarvok {

class NightLook : public MonoBase {
public:
    static constexpr zk::Vec3 FillColor{0.62f, 0.68f, 0.85f};
    static constexpr float FillRadius = 24.0f;
    static constexpr float FillHeight = 7.0f;
    static constexpr float FillRim = 0.55f;

    zk::Ref<zk::FillLight> Fill;

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace zarvok
