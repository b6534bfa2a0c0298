#include "city/Item_Bonus.h"

#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace zarvok {

void Item_Bonus::Destroy()
{
    if (_isTaken)
        return;
    _isTaken = true;
    // A second contact in the same step eats nothing more.
    if (auto* collider = gameObject().GetComponent<zk::Collider>())
        collider->SetEnabled(false);
    PoolUtils::Spawn(PoolConstants::EnemyBiteNoBlood, trans->Position(), zk::IdentityQuat());
    gameObject().scene().Destroy(gameObject());
}

} // namespace zarvok
