/*
 * Show resets the text's place, scale, opacity and clock, and Update then animates it by frame
 * time. disappearTime drives the phases: swelling, shrinking, then fading once it reaches zero.
 */
#include "common/effects/FloatText.h"

#include "platform/core/Time.h"

namespace zarvok {

namespace {
constexpr float SlowDownPerSecond = 0.08f;
constexpr float SwellUntil = 0.5f;
constexpr float FadePerSecond = 2.0f;
const Vec3 StartDrift{0.42f, 0.6f, 0.0f};
} // namespace

void FloatText::Awake()
{
    MonoBase::Awake();
    if (zk::Label* txt = TxtMessage.Get())
        _tranTxt = &txt->gameObject();
}

void FloatText::Show(std::string_view text, Vec4 color)
{
    zk::GameObject* label = _tranTxt.Get();
    if (!label)
        return;
    label->transform().SetLocalPosition(Vec3(0.0f));
    trans->SetPosition(Vec3(0.0f));
    trans->SetLocalScale(Vec3(1.0f));
    if (zk::Label* txt = TxtMessage.Get()) {
        txt->SetText(text);
        txt->Color = color;
        txt->SetOpacity(1.0f);
    }
    textColor = color;
    disappearTime = DISAPPEAR_TIME_MAX;
    moveVector = StartDrift;
}

void FloatText::Update()
{
    zk::GameObject* label = _tranTxt.Get();
    if (!label)
        return;
    const float dt = zk::Time::DeltaTime();
    trans->Translate(moveVector * dt);
    // Takes off 8% of the current speed per second, so the drift slows gradually.
    moveVector -= moveVector * (SlowDownPerSecond * dt);
    // As the clock falls from 1 to 0.5 the scale grows from 1 to about 1.5, then it is back near 1
    // when the fade starts; at 2 per second the fade takes about 0.5 s more.
    const float grow = disappearTime > SwellUntil ? dt : -dt;
    trans->SetLocalScale(trans->LocalScale() + Vec3(grow));
    disappearTime -= dt;
    if (disappearTime > 0.0f)
        return;
    zk::Label* txt = TxtMessage.Get();
    if (!txt)
        return;
    txt->SetOpacity(txt->Opacity() - FadePerSecond * dt);
    if (txt->Opacity() <= 0.0f)
        label->transform().SetLocalPosition(_posEnd);
}

} // namespace zarvok
