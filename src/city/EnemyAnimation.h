#pragma once
// The two kinds of animation a person model may carry, as the citizen logic
// sees them: baked clips addressed by number, or a controller whose states
// are addressed by name. The person templates put a concrete player of the
// right kind on the model.

#include "platform/core/Component.h"

#include <string_view>

namespace zarvok {

class EnemyBakedAnimation : public zk::Component {
public:
    virtual void PlayClip(int index) = 0;
};

class EnemyRiggedAnimation : public zk::Component {
public:
    virtual void PlayState(std::string_view state) = 0;
};

} // namespace zarvok
