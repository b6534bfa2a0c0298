#pragma once
// The bite: every frame it looks for prey in a sphere at the zarvok's mouth
// and eats citizens, planes and zarvoks of a strictly lower level. The sphere
// grows with the zarvok's body.

#include "framework/MonoBase.h"
#include "platform/physics/Collider.h"
#include "zarvok/DinoAnimator.h"

#include <cstdint>
#include <vector>

namespace zarvok {

class DinoProfile;

class DinoAttack : public MonoBase {
public:
    // Centre of the bite sphere.
    zk::Ref<zk::GameObject> PointBite;
    // Bite radius per unit of the zarvok's local scale.
    float ScaleRatio = 1.0f;
    // Layers whose colliders can be bitten.
    uint32_t Mask = 0xFFFFFFFFu;

    float ScaleSphere() const { return _scaleSphere; }

    // A rival's share of what it had eaten: a third, to the nearest integer.
    static int32_t RivalShare(int32_t victimTotal);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateScaleSphere();
    void Bite(zk::Collider& other, DinoAnimator* anim);

    zk::Ref<DinoAnimator> _anim;
    zk::Ref<DinoProfile> _dinoProfile;
    float _scaleSphere = 0.0f;
    // Set at each growth: the radius follows the body's new scale on the next bite.
    bool _scaleDirty = false;
    // Reused every frame so the bite allocates nothing in steady play.
    std::vector<zk::Collider*> _hits;
};

} // namespace zarvok
