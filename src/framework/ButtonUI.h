#pragma once
// Press feedback of an on-screen button: while held it shows at Scale (the
// full local scale, set per button) and plays the click sound unless NoSound;
// on release, and whenever it is switched off while held, it returns to the
// local scale it had when created.
//
// The click sound is played through PlayClickSound, which the sound code sets
// once (to SoundUtils' click); until then presses are silent.

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace zarvok {

class ButtonUI : public zk::Component, public zk::IPointerDownHandler, public zk::IPointerUpHandler {
public:
    zk::Vec3 Scale{0.9f, 0.9f, 0.9f};
    bool NoSound = false;

    static inline std::function<void()> PlayClickSound;

    void OnPointerDown(const zk::PointerEvent& e) override;
    void OnPointerUp(const zk::PointerEvent& e) override;

    zk::Vec3 RestingScale() const { return _currentScale; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    zk::Vec3 _currentScale{1.0f};
    zk::Ref<zk::RectTransform> _rect;
};

} // namespace zarvok
