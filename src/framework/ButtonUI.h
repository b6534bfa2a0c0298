#pragma once
// Press feedback of an on-screen button: pressed, it sinks to Scale (the full
// local scale, set per button) in PressSeconds and plays the click sound
// unless NoSound; released, it springs back past its resting scale and
// settles there in ReleaseSeconds. The motion runs in real time, so buttons
// answer the same on a paused screen. Switched off while held or moving, it
// is at its resting scale (the local scale it had when created) at once.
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
    float PressSeconds = 0.06f;
    float ReleaseSeconds = 0.22f;

    static inline std::function<void()> PlayClickSound;

    void OnPointerDown(const zk::PointerEvent& e) override;
    void OnPointerUp(const zk::PointerEvent& e) override;

    zk::Vec3 RestingScale() const { return _currentScale; }
    // Moving towards the pressed or the resting scale.
    bool Moving() const { return _moving; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void MoveTo(zk::Vec3 target, float seconds, bool spring);

    zk::Vec3 _currentScale{1.0f};
    zk::Ref<zk::RectTransform> _rect;
    zk::Vec3 _from{1.0f}, _to{1.0f};
    float _elapsed = 0.0f, _duration = 0.0f;
    bool _spring = false;
    bool _moving = false;
};

} // namespace zarvok
