#pragma once
// Floating texts and health bars face the way the camera rig looks.

#include "framework/MonoBase.h"
#include "platform/core/GameObject.h"

namespace zarvok {

struct CameraFacing {
    CameraFacing() = delete;
    // Finds the camera rig of the scene; empty when there is none. Set by the
    // game's camera controller (zarvok/CameraController.cpp) at start-up:
    // effects sit below the zarvok and its camera.
    static inline zk::Ref<zk::GameObject> (*FindRig)() = nullptr;

    // The rig found by FindRig; empty when nothing has set it or there is none.
    static zk::Ref<zk::GameObject> Rig() { return FindRig ? FindRig() : zk::Ref<zk::GameObject>{}; }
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
