#pragma once
// An effect that is not pooled: it switches itself off TimeHide seconds after
// each activation.

#include "framework/MonoBase.h"

namespace zarvok {

class ExplosionHide : public MonoBase {
public:
    float TimeHide = 2.0f;

protected:
    void OnEnable() override;

private:
    zk::Routine HideRoutine();
};

} // namespace zarvok
