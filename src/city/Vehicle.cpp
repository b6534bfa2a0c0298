/*
 * Gives the shared Destructible code a vehicle's lift impulse and explosion.
 */
#include "city/Vehicle.h"

#include "common/PoolConstants.h"

namespace zarvok {

Vehicle::Vehicle() : Destructible(LiftImpulse, PoolConstants::VehicleExplosion) {}

} // namespace zarvok
