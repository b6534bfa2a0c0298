#pragma once
// A slot where a support item may stand.

#include "platform/core/GameObject.h"

namespace zarvok {

struct ItemPosition {
    zk::Ref<zk::GameObject> Target;
    // True while an item stands there.
    bool IsPut = false;
};

} // namespace zarvok
