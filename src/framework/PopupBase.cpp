/*
 * Switches a popup's fade and panel on and off, at once or with a tween of the panel between
 * Stats.From and Stats.To. The tween belongs to the panel's transform, so IsAnimating and
 * StopTween look it up there.
 */
#include "framework/PopupBase.h"

#include "platform/tween/Tweens.h"

namespace zarvok {

void PopupBase::SetActive(bool active)
{
    // Fade and panel are checked separately, so either may be missing.
    if (zk::GameObject* fade = Fade.Get())
        fade->SetActive(active);
    if (zk::GameObject* panel = PanelMain.Get())
        panel->SetActive(active);
}

void PopupBase::Apply(Vec3 value)
{
    zk::GameObject* panel = PanelMain.Get();
    if (!panel)
        return;
    if (TweenType == PopupTweenType::Scale)
        panel->transform().SetLocalScale(value);
    else if (TweenType == PopupTweenType::Position)
        panel->transform().SetLocalPosition(value);
}

bool PopupBase::IsAnimating() const
{
    zk::GameObject* panel = PanelMain.Get();
    return panel && zk::Tweens::IsTweening(panel->transform());
}

void PopupBase::StopTween()
{
    if (zk::GameObject* panel = PanelMain.Get())
        zk::Tweens::Kill(panel->transform());
}

void PopupBase::Show()
{
    switch (TweenType) {
    case PopupTweenType::Static:
        StopTween();
        SetActive(true);
        break;
    case PopupTweenType::Position:
    case PopupTweenType::Scale:
        StopTween();
        // The start value is set before the panel becomes active, so it does not appear in its old
        // pose.
        Apply(Stats.From);
        SetActive(true);
        Animate(Stats.To, false);
        break;
    }
    _isShow = true;
}

void PopupBase::Hide()
{
    // The popup counts as hidden at once, although an animated panel stays active until its tween
    // ends.
    _isShow = false;
    switch (TweenType) {
    case PopupTweenType::Static:
        StopTween();
        SetActive(false);
        break;
    case PopupTweenType::Position:
    case PopupTweenType::Scale:
        Animate(Stats.From, true);
        break;
    }
}

void PopupBase::Exit()
{
    StopTween();
    _isShow = false;
    SetActive(false);
}

void PopupBase::Animate(Vec3 to, bool deactivateAtEnd)
{
    // A Hide still in progress would otherwise switch the popup off at its end, even after a new
    // Show.
    StopTween();
    zk::GameObject* panel = PanelMain.Get();
    // With no panel or no duration the end state is reached within this call, including the fade's
    // deactivation.
    if (!panel || Time <= 0.0f) {
        Apply(to);
        if (deactivateAtEnd)
            SetActive(false);
        return;
    }
    zk::Transform& t = panel->transform();
    zk::Tween tween = TweenType == PopupTweenType::Scale ? zk::Tweens::LocalScale(t, to, Time)
                                                         : zk::Tweens::LocalMove(t, to, Time);
    // Unscaled time lets the popup move while the game is paused.
    tween.SetUnscaled(true);
    if (!Curve.Empty())
        tween.SetEase(Curve);
    // The popup may be destroyed before the tween ends, so the callback holds a Ref and checks it.
    if (deactivateAtEnd)
        tween.OnComplete([self = zk::Ref<PopupBase>(this)] {
            if (PopupBase* p = self.Get())
                p->SetActive(false);
        });
}

} // namespace zarvok
