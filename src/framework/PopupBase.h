#pragma once
// Shows and hides a popup's main panel, with an optional dimming background,
// by one of three animations: growing from Stats.From to Stats.To in local
// scale, sliding between them in local position, or appearing at once.
//
// The tweens run in real time, not game time: the pause screen stops the
// game right after showing itself and the mission screen slows it to 0.05
// right before, and both must still come fully into view.

#include "framework/MonoBase.h"
#include "platform/tween/AnimationCurve.h"

#include <cstdint>

namespace zarvok {

enum class PopupTweenType : int32_t { Scale = 0, Position = 1, Static = 2 };

struct TweenStats {
    Vec3 From{0.0f};
    Vec3 To{1.0f};
};

class PopupBase : public MonoBase {
public:
    zk::Ref<zk::GameObject> PanelMain;
    zk::Ref<zk::GameObject> Fade; // may be empty
    PopupTweenType TweenType = PopupTweenType::Scale;
    float Time = 0.3f;
    TweenStats Stats;
    // Easing of both directions over 0..1; empty means the tweens' default ease-out.
    zk::AnimationCurve Curve;

    bool IsShow() const { return _isShow; }
    void SetIsShow(bool show) { _isShow = show; }

    void Show();
    void Hide();
    // Hides at once, stopping any animation.
    void Exit();
    // True while a show or hide tween runs.
    bool IsAnimating() const;

private:
    void SetActive(bool active);
    void Apply(Vec3 value);
    void Animate(Vec3 to, bool deactivateAtEnd);
    void StopTween();

    bool _isShow = false;
};

} // namespace zarvok
