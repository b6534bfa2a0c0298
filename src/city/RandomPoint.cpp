/*
 * Draws points in the cube around the sphere until one lies inside; about 52 in 100 do, so two
 * rounds are usual.
 */
#include "city/RandomPoint.h"

#include "platform/core/Random.h"

namespace zarvok {

zk::Vec3 RandomInsideUnitSphere()
{
    for (;;) {
        float x = zk::Random::Range(-1.0f, 1.0f);
        float y = zk::Random::Range(-1.0f, 1.0f);
        float z = zk::Random::Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f)
            return {x, y, z};
    }
}

} // namespace zarvok
