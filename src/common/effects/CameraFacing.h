#pragma once
// Floating texts and health bars face the way the top-down camera rig looks.

#include "platform/core/GameObject.h"

namespace zarvok {

struct CameraFacing {
    CameraFacing() = delete;
    // The camera controller's top-down camera rig; empty when the scene has none.
    static zk::Ref<zk::GameObject> Rig();
    // Turns `t` to look along the rig's forward direction.
    static void Face(zk::Transform& t, const zk::GameObject& rig);
};

} // namespace zarvok
