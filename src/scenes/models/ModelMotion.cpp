/*
 * Moves and recolours objects a little each frame from the frame's delta time: a steady turn, a
 * sine bob and a two-colour blink. The bob and the blink each keep a clock that restarts on
 * enable, so a re-enabled object begins its cycle afresh.
 */
#include "scenes/models/ModelMotion.h"

#include "platform/core/Time.h"

#include <cmath>

namespace zarvok::models {

void Spinner::Update()
{
    Vec3 d = DegreesPerSecond * zk::Time::DeltaTime();
    if (d != Vec3(0.0f))
        transform().Rotate(d);
}

void Hover::OnEnable()
{
    _time = 0.0f;
}

void Hover::Update()
{
    _time += zk::Time::DeltaTime();
    // Drops whole periods (1.25 s at 0.8 Hz), keeping the float clock precise without a jump.
    if (_time > 1000.0f)
        _time = std::fmod(_time, 1.0f / std::max(Frequency, 1e-3f));
    float y = Height * std::sin(6.2831853f * Frequency * _time);
    trans->SetLocalPosition(BeginLocalPosition + Vec3(0.0f, y, 0.0f));
}

void Blinker::OnEnable()
{
    _time = 0.0f;
    Show(true);
}

void Blinker::Update()
{
    // fmod by zero would give NaN.
    if (Period <= 0.0f)
        return;
    _time = std::fmod(_time + zk::Time::DeltaTime(), Period);
    bool lit = _time < Period * OnFraction;
    if (lit != _lit)
        Show(lit);
}

void Blinker::Show(bool lit)
{
    _lit = lit;
    // Touches the marker's few renderers only on a change, not every frame.
    if (auto* r = gameObject().GetComponent<zk::MeshRenderer>())
        r->SetColor(lit ? On : Off);
    for (zk::Transform* c : transform().Children())
        if (auto* r = c->gameObject().GetComponent<zk::MeshRenderer>())
            r->SetColor(lit ? On : Off);
}

} // namespace zarvok::models
