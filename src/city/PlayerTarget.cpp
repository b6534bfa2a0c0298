#include "city/PlayerTarget.h"

#include "level/GameManager.h"
#include "zarvok/DinoController.h"

namespace zarvok {

bool PlayerTarget::Position(zk::Vec3& out)
{
    // Never makes a game manager: that would try to load a level.
    if (!GameManager::Exists())
        return false;
    DinoController* dino = GameManager::Instance().Dino.Get();
    if (!dino)
        return false;
    out = dino->transform().Position();
    return true;
}

} // namespace zarvok
