#pragma once
// Presses buttons by path for --press, in order, through the UI as a tap
// would: the first after FirstSeconds, then one every GapSeconds of real
// time, so that each screen has slid into view before the next press. A path
// that cannot be pressed is logged and skipped.

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace zarvok {

class ScriptedPresses : public zk::Component {
public:
    static constexpr float FirstSeconds = 1.0f;
    static constexpr float GapSeconds = 0.5f;

    std::vector<std::string> Paths;

    size_t Done() const { return _next; }

protected:
    void Update() override;

private:
    float _elapsed = 0.0f;
    size_t _next = 0;
};

} // namespace zarvok
