/*
 * Turns objects parallel to the camera rig's forward direction, not towards the rig, so their
 * position does not change their angle.
 */
#include "common/effects/CameraFacing.h"

namespace zarvok {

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
