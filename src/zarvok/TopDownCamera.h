#pragma once
// The camera rig: it follows its target from above at a fixed offset, aims a
// little ahead of where the target faces, and turns about the world up axis
// while E or Q is held.

#include "framework/SingletonGame.h"

namespace zarvok {

class TopDownCamera : public SingletonGame<TopDownCamera> {
public:
    zk::Ref<zk::GameObject> Target;
    float SeeForward = 0.0f;
    // Degrees per frame, not per second.
    float RotationSpeed = 3.0f;
    float Smoothing = 5.0f;

    // Follows `t` keeping the rig's present offset to it.
    void SetTarget(zk::Transform& t);
    // Follows `t` faster, with the offset it already has.
    void SetTargetDirect(zk::Transform& t);

    Vec3 Offset() const { return _offset; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vec3 _offset{0.0f};
};

} // namespace zarvok
