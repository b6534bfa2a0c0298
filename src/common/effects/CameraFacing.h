#pragma once
// Floating texts and health bars face the way the top-down camera rig looks.

#include "framework/MonoBase.h"
#include "platform/core/GameObject.h"

namespace zarvok {

struct CameraFacing {
    CameraFacing() = delete;
    // The camera controller's top-down camera rig; empty when the scene has none.
    static zk::Ref<zk::GameObject> Rig();
    // Turns `t` to look along the rig's forward direction.
    static void Face(zk::Transform& t, const zk::GameObject& rig);
};

// A component that finds the rig when enabled and turns its object to face
// the same way every LateUpdate. Subclasses overriding either hook call it.
class CameraFacingMono : public MonoBase {
public:
    // The camera rig this object faces; empty when there is none.
    zk::GameObject* Camera() const { return _cam.Get(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    zk::Ref<zk::GameObject> _cam;
};

} // namespace zarvok
