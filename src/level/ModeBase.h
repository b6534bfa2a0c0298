#pragma once
// One counter view of the objective panel: "count/target" and a bar filled by
// its x scale. Raises FinishCallback when the count reaches the target, and
// again at every later update.

#include "framework/MonoBase.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace zk {
class Label;
}

namespace zarvok {

class ModeBase : public MonoBase {
public:
    zk::Ref<zk::GameObject> Bar;
    zk::Ref<zk::Label> TxtValue;
    zk::Event<> FinishCallback;

    void Init(int32_t maxValue);
    // Adds `val` to the count; shows the "few left" hint at the marks of the target.
    void UpdateValue(int32_t val);
    // Shows `val` as the value reached (the level-up objective: level 1 is an empty bar).
    void UpdateValueDirect(int32_t val);

    int32_t Total() const { return _total; }
    int32_t MaxValue() const { return _maxValue; }
    // Whether a count of `left` still to go shows the hint for a target of `maxValue`.
    static bool IsHintMark(int32_t maxValue, int32_t left);

private:
    void SetBar(float fill);

    int32_t _maxValue = 0;
    int32_t _total = 0;
};

} // namespace zarvok
