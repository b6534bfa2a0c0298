#pragma once
// Small motions that models carry on their own: a turning shield or item, a
// hovering pick-up, a blinking warning circle. Each is one cheap Update.

#include "framework/MonoBase.h"

#include "platform/render/MeshRenderer.h"

namespace zarvok::models {

// Turns its object about its local axes (degrees per second).
class Spinner : public MonoBase {
public:
    Vec3 DegreesPerSecond{0.0f, 90.0f, 0.0f};

protected:
    void Update() override;
};

// Bobs its object up and down around where it stood when it woke.
class Hover : public MonoBase {
public:
    float Height = 0.25f;   // half the travel
    float Frequency = 0.8f; // cycles per second

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _time = 0.0f;
};

// Switches the colour of the renderers of its object and children between
// On and Off, spending OnFraction of each period on.
class Blinker : public MonoBase {
public:
    zk::Vec4 On{1.0f, 0.1f, 0.05f, 1.0f};
    zk::Vec4 Off{0.45f, 0.05f, 0.02f, 1.0f};
    float Period = 0.5f;
    float OnFraction = 0.5f;
    bool Lit() const { return _lit; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(bool lit);
    float _time = 0.0f;
    bool _lit = false;
};

} // namespace zarvok::models
