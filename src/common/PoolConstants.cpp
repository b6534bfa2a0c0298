/*
 * Picks the bite template by the blood setting, so callers never have to test the setting
 * themselves.
 */
#include "common/PoolConstants.h"

#include "data/SettingSave.h"

namespace zarvok {

std::string_view PoolConstants::GetEnemyBite()
{
    return SettingSave::IsBloodOn() ? EnemyBite : EnemyBiteNoBlood;
}

std::string_view PoolConstants::GetEnemyBiteBig()
{
    return SettingSave::IsBloodOn() ? EnemyBiteBig : EnemyBiteNoBloodBig;
}

} // namespace zarvok
