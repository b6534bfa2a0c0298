#pragma once
// A pooled effect that goes back to the pool "Pools" TimeDestroy seconds
// after each activation. Returned early, it forgets the pending return, so a
// respawned effect waits its full time again and returns once.

#include "framework/MonoBase.h"

namespace zarvok {

class Explosion : public MonoBase {
public:
    float TimeDestroy = 2.0f;

protected:
    void OnEnable() override;

private:
    zk::Routine DespawnRoutine();
};

} // namespace zarvok
