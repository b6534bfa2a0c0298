#pragma once
// One plane: it loops its flight path until a zarvok's bite brings it down;
// then it tilts, smokes and falls under gravity, and explodes where its body
// meets the ground. Pooled in "Pools"; its object carries the tag "Plane", a
// capsule collider and a physics body.

#include "framework/MonoBase.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zarvok {

class PlaneController : public MonoBase {
public:
    static constexpr float TiltDegrees = 30.0f;
    static constexpr float TiltSeconds = 1.0f;
    static constexpr float CrashHeight = 0.2f;
    static constexpr float WreckHeight = 0.02f;
    static constexpr float CountTextSize = 1.5f;
    static constexpr float CountTextFade = 4.0f;
    static constexpr float NextPlaneSeconds = 3.0f;

    // Victims credited to the zarvok that downs the plane.
    int32_t Count = 1;
    // Seconds for one pass along the path.
    float TimeEndPath = 30.0f;
    // The visible body: tilted in the fall; its height decides the crash.
    zk::Ref<zk::GameObject> FullBody;
    // Shown only while the plane falls.
    std::vector<zk::Ref<zk::GameObject>> SmokeList;

    bool IsDeath() const { return _isDeath; }

    // Puts the plane on `paths` and flies it round for ever.
    void Fly(std::span<const Vec3> paths);
    // Brings the plane down; nothing once IsDeath is set. The biter credits Count.
    void Death();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Crash();

    zk::Ref<zk::RigidBody> _rigid;
    zk::Ref<zk::CapsuleCollider> _capsule;
    std::vector<Vec3> _loop; // the path without its closing point, reused
    float _speed = 0.0f;     // along the path, units per second
    bool _isDeath = false;
};

} // namespace zarvok
