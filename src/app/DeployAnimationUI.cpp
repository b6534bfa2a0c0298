/*
 * Each time it is enabled, puts the ship at its starting height, keeping x and z, and tweens it to
 * ToY. With the default heights it covers 480 units in 3.4 seconds.
 */
#include "app/DeployAnimationUI.h"

#include "app/LoadingScene.h"
#include "platform/tween/Tweens.h"

namespace zarvok {

void DeployAnimationUI::OnEnable()
{
    zk::GameObject* ship = Ship.Get();
    if (!ship)
        return;
    zk::Vec3 at = ship->transform().LocalPosition();
    ship->transform().SetLocalPosition(zk::Vec3(at.x, FromY, at.z));
    zk::Tweens::LocalMoveY(ship->transform(), ToY, FallSeconds);
    if (LoadingScene::Exists())
        LoadingScene::Instance().OnSpaceShipFly();
}

} // namespace zarvok
