#pragma once
// The revive offer after the player's first death in a campaign level: a
// rewarded advertisement brings the zarvok back; declining, or letting the
// ten-second countdown run out, loses the level. The bombs hold off while the
// offer is open; the rest of the city goes on moving.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace zk {
class Label;
}

namespace zarvok {

class PopupRevive : public SingletonGame<PopupRevive> {
public:
    static constexpr int32_t Seconds = 10;
    // The decline button shows once the countdown is down to this.
    static constexpr int32_t NoThanksFrom = 8;

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtTime;
    zk::Ref<zk::GameObject> NoThanks;

    // Raised each time the offer opens.
    zk::Event<> OnShowCallback;

    void Show();
    void OnClickRevive();
    // Declining (or the countdown ending) loses the level.
    void Hide();

    bool IsShown() const { return _isOpen; }
    int32_t TimeLeft() const { return _time; }

private:
    zk::Routine CountdownRoutine();
    void ShowTime();
    void OnWatchedRevive();

    int32_t _time = Seconds;
    bool _isOpen = false;
};

} // namespace zarvok
