#pragma once
// Turns a preview object steadily about one axis: every 1/60 s of game time
// `speed` degrees are taken off that Euler angle, while playing.

#include "framework/MonoBase.h"

#include <cstdint>

namespace zarvok {

enum class RotateAxis : int32_t { X = 0, Y = 1, Z = 2 };

class RotateItem : public MonoBase {
public:
    static constexpr float StepSeconds = 1.0f / 60.0f;

    RotateAxis axis = RotateAxis::Y;
    float speed = 0.5f;

    void Stop() { _isPlay = false; }
    void Play() { _isPlay = true; }
    void Play(zk::Quat angle);
    bool IsPlaying() const { return _isPlay; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    zk::Routine UpdateRotate();

    Vec3 rotation{0.0f};
    bool _isPlay = false;
};

} // namespace zarvok
