#include "framework/PopupBase.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace zarvok {

namespace {
constexpr const char* TweenRoutine = "PopupTweenRoutine";

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
} // namespace

void PopupBase::SetActive(bool active)
{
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

Vec3 PopupBase::Current() const
{
    zk::GameObject* panel = PanelMain.Get();
    if (!panel)
        return Stats.From;
    return TweenType == PopupTweenType::Scale ? panel->transform().LocalScale() : panel->transform().LocalPosition();
}

bool PopupBase::IsAnimating() const { return IsRoutineRunning(TweenRoutine); }

void PopupBase::Show()
{
    switch (TweenType) {
    case PopupTweenType::Static:
        StopRoutine(TweenRoutine);
        SetActive(true);
        break;
    case PopupTweenType::Position:
    case PopupTweenType::Scale:
        Apply(Stats.From);
        SetActive(true);
        Animate(Stats.From, Stats.To, false);
        break;
    }
    _isShow = true;
}

void PopupBase::Hide()
{
    _isShow = false;
    switch (TweenType) {
    case PopupTweenType::Static:
        StopRoutine(TweenRoutine);
        SetActive(false);
        break;
    case PopupTweenType::Position:
    case PopupTweenType::Scale:
        Animate(Current(), Stats.From, true);
        break;
    }
}

void PopupBase::Exit()
{
    StopRoutine(TweenRoutine);
    _isShow = false;
    SetActive(false);
}

void PopupBase::Animate(Vec3 from, Vec3 to, bool deactivateAtEnd)
{
    // Without a live owner there is no frame to animate in: land at the end at once.
    if (!IsActiveAndEnabled() || Time <= 0.0f) {
        StopRoutine(TweenRoutine);
        Apply(to);
        if (deactivateAtEnd)
            SetActive(false);
        return;
    }
    StartRoutine(TweenRoutine, AnimateRoutine(from, to, deactivateAtEnd));
}

zk::Routine PopupBase::AnimateRoutine(Vec3 from, Vec3 to, bool deactivateAtEnd)
{
    const float duration = Time;
    float elapsed = 0.0f;
    while (elapsed < duration - 1e-4f) {
        co_await zk::NextFrame();
        elapsed += zk::Time::UnscaledDeltaTime();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        float eased = Curve ? Curve(t) : EaseOut(t);
        Apply(from + (to - from) * eased);
    }
    Apply(to);
    if (deactivateAtEnd)
        SetActive(false);
}

} // namespace zarvok
