#pragma once
// The pause screen of a campaign level: the game's clock stops while it is
// open; it resumes, restarts the level, goes to the menu, or switches the
// blood effects.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "platform/core/Event.h"

#include <string_view>

namespace zk {
class Label;
}

namespace zarvok {

class PopupPause : public SingletonGame<PopupPause> {
public:
    static constexpr const char* BloodOnKey = "pause.blood_on";   // "Blood : On"
    static constexpr const char* BloodOffKey = "pause.blood_off"; // "Blood : Off"

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtBlood;

    // Raised each time the screen opens.
    zk::Event<> OnShowCallback;

    void Show();
    void Hide();
    bool IsShown() const;

    void OnClickResume();
    void OnClickReplay();
    void OnClickBlood();
    void OnClickMenu();

private:
    void ShowBlood();
    // Full speed, no citizen routine left, no music: the scene is being left.
    static void LeaveLevel();
};

} // namespace zarvok
