#pragma once
// A label that drifts up and to the right from the world origin, swells,
// shrinks and fades, then parks out of sight.

#include "framework/MonoBase.h"
#include "platform/ui/Label.h"

#include <string_view>

namespace zarvok {

using zk::Vec4;

class FloatText : public MonoBase {
public:
    static constexpr float DISAPPEAR_TIME_MAX = 1.0f;

    zk::Ref<zk::Label> TxtMessage;
    float disappearTime = DISAPPEAR_TIME_MAX;
    Vec4 textColor{1.0f};
    Vec3 moveVector{0.0f};

    void Show(std::string_view text, Vec4 color);

protected:
    void Awake() override;
    void Update() override;

private:
    Vec3 _posEnd{-1200.0f, 0.0f, 0.0f};
    zk::Ref<zk::GameObject> _tranTxt;
};

} // namespace zarvok
