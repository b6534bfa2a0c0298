#pragma once
// Marks an object whose whole subtree is there for looks only (street lamps,
// confetti, a flash): nothing of the run reads it. The state hash leaves it
// out, so that the look of a level can change without changing its runs.

#include "platform/core/Component.h"

namespace zk {

class Cosmetic final : public Component {};

} // namespace zk
