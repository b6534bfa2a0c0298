#pragma once
// The hint that only a few are left for the objective: slides in, stays
// 1.5 s, hides. Never on a bonus level, and never while another slides in.

#include "framework/SingletonGame.h"
#include "vocab/GameEnum.h"

#include <string>
#include <string_view>

namespace zk {
class Label;
}

namespace zarvok {

class TooltipMissionLeft : public SingletonGame<TooltipMissionLeft> {
public:
    static constexpr float StartX = -200.0f;
    static constexpr float EndX = 150.0f;
    static constexpr float SlideTime = 0.3f;
    static constexpr float StayTime = 1.5f;

    zk::Ref<zk::GameObject> Panel;
    zk::Ref<zk::Label> TxtMessage;

    void Show(int value);
    bool IsAction() const { return _isAction; }

    // "<value>" followed by the objective's words.
    static std::string Message(GameEnum::GameType type, int value);
    // The key of that message in the text table; none for a bonus level.
    static const char* MessageKey(GameEnum::GameType type);

private:
    zk::Routine HideRoutine();

    bool _isAction = false;
};

} // namespace zarvok
