#pragma once
// The debris that flies off a building at each ram: pooled as "Pool_Breaker",
// spawned at the contact point and thrown at once; back in the pool 1.5 s
// later, its pieces reset to their local origin on the next spawn.

#include "framework/MonoBase.h"
#include "platform/physics/RigidBody.h"

#include <vector>

namespace zarvok {

class Breaker : public MonoBase {
public:
    static constexpr float ReturnDelay = 1.5f;

    float Power = 5.0f;
    // The pieces, children of the breaker.
    std::vector<zk::Ref<zk::RigidBody>> BreakList;

    void Action();
    // The direction of the last push: (forward x, 1, forward z).
    Vec3 LastForce() const { return _force; }

protected:
    void OnEnable() override;

private:
    Vec3 _force{0.0f};
};

} // namespace zarvok
