#pragma once
// Base of every game component: caches its transform and remembers where the
// object stood when the component was created.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zarvok {

using zk::Vec3;

class MonoBase : public zk::Component {
public:
    zk::Transform* trans = nullptr;
    Vec3 BeginPosition{0.0f};
    Vec3 BeginLocalPosition{0.0f};
    Vec3 BeginScale{1.0f};

    void SetActive(bool status) { gameObject().SetActive(status); }
    void ResetPositionToBegin() { trans->SetPosition(BeginPosition); }
    void ResetLocalPositionToBegin() { trans->SetLocalPosition(BeginLocalPosition); }
    void ResetScale() { trans->SetLocalScale(BeginScale); }

protected:
    // Subclasses with their own Awake call this first.
    void Awake() override
    {
        trans = &transform();
        BeginPosition = trans->Position();
        BeginLocalPosition = trans->LocalPosition();
        BeginScale = trans->LocalScale();
    }
};

} // namespace zarvok
