#pragma once
// The mission screen that states a campaign level's objective when play
// starts. Play goes on in slow motion behind it until it is closed.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "platform/core/Event.h"
#include "vocab/GameEnum.h"

#include <cstdint>
#include <vector>

namespace zk {
class Label;
}

namespace zarvok {

class PopupMission : public SingletonGame<PopupMission> {
public:
    static constexpr float SlowTimeScale = 0.05f;

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtTitle;
    zk::Ref<zk::Label> TxtMission;
    // A picture per objective, indexed by GameEnum::GameType.
    std::vector<zk::Ref<zk::GameObject>> MissionList;
    // A picture per zarvok, indexed by roster id (shown for the level-up objective).
    std::vector<zk::Ref<zk::GameObject>> ZarvokList;

    // Raised each time the screen opens.
    zk::Event<> OnShowCallback;

    void Show(GameEnum::GameType type, int32_t maxValue);
    // The close button: full speed again, controls back.
    void Hide();
    bool IsShown() const;

    // Keys that close the screen as its button does: a player without a
    // mouse (or with a controller, whose buttons press these) is not stuck.
    static bool CloseKeyPressed();

protected:
    void Update() override;
};

} // namespace zarvok
