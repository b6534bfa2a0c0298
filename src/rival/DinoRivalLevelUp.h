#pragma once
// A rival grows on its own: at random intervals it adds a random number of
// victims to its profile, whether or not it really ate anyone.

#include "framework/MonoBase.h"

#include <array>
#include <cstdint>

namespace zarvok {

class DinoProfile;

class DinoRivalLevelUp : public MonoBase {
public:
    // Bounds in seconds of the wait between two meals.
    std::array<float, 2> TimeEats{3.0f, 6.0f};
    // Victims per meal: from [0] up to, not including, [1].
    std::array<int32_t, 2> Meats{1, 3};

protected:
    void Start() override;

private:
    zk::Routine EatRoutine();

    zk::Ref<DinoProfile> _dinoProfile;
};

} // namespace zarvok
