#include "common/effects/CameraFacing.h"

#include "zarvok/CameraController.h"

namespace zarvok {

zk::Ref<zk::GameObject> CameraFacing::Rig()
{
    // Never makes a camera controller: a scene without one has nothing to face.
    if (!CameraController::Exists())
        return {};
    if (TopDownCamera* rig = CameraController::Instance().TopDownCamera.Get())
        return &rig->gameObject();
    return {};
}

void CameraFacing::Face(zk::Transform& t, const zk::GameObject& rig)
{
    t.LookAt(t.Position() + rig.transform().Forward());
}

void CameraFacingMono::OnEnable()
{
    _cam = CameraFacing::Rig();
}

void CameraFacingMono::LateUpdate()
{
    if (zk::GameObject* cam = _cam.Get())
        CameraFacing::Face(*trans, *cam);
}

} // namespace zarvok
