/*
 * Looks up the active scene's scheduler; Current may create it, while Find can return null.
 */
#include "city/EnemyScheduler.h"

#include "platform/core/SceneManager.h"

namespace zarvok {

EnemyScheduler& EnemyScheduler::Current()
{
    return zk::SceneManager::Active().Service<EnemyScheduler>();
}

EnemyScheduler* EnemyScheduler::Find()
{
    return zk::SceneManager::Active().FindService<EnemyScheduler>();
}

} // namespace zarvok
