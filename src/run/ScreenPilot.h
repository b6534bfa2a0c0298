#pragma once
// The built-in player's hands on the level's screens (--autoplay): closes
// the mission screen, answers the revive offer, takes or leaves the tripling
// ad, claims a zarvok that is ready, and presses next (or replay after a
// loss) while the run wants more levels; after an arena match it goes on to
// the results list and, for another match, back through the menu's mode
// choice and map choice. In a career it gives up a campaign attempt that
// cannot end (run/GiveUpRule): the pause button, then the pause screen's
// menu button, back to the menu as after a loss. Every press goes through the UI at
// the button's centre, as a tap would, after a short reaction time; nothing
// is pressed while an ad covers the screen.

#include "platform/core/Component.h"
#include "run/PilotFinger.h"

namespace zk {
class GameObject;
}

namespace zarvok {

class LevelRun;

class ScreenPilot : public zk::Component {
public:
    static constexpr float ReactionSeconds = PilotFinger::ReactionSeconds;
    // Longest wait for an ad's reward before the pilot gives up on it.
    static constexpr float AdPatienceSeconds = 20.0f;

    // Take the revive and tripling ads (only when ads are known to fill).
    bool TakeAds = false;
    // In a career the result screens lead back to the menu, where the
    // career's pilot takes over.
    bool Career = false;
    // In a career, the simulated seconds of a campaign attempt before it is
    // given up (0: never, not even a hunt out of reach).
    double GiveUpAfter = 0.0;
    zk::Ref<LevelRun> Run;

    // True while an advertisement covers the screen (nothing is pressed then).
    static bool AdOnScreen();

protected:
    void Update() override;

private:
    // Presses `button` once the reaction time has passed; true when pressed.
    bool Press(zk::GameObject* button) { return _finger.Press(button); }
    bool OnMission();
    bool OnRevive();
    bool OnResult(bool won);
    // The arena's loss screen, results list, and the menu's way into the next match.
    bool OnArenaResults();
    void OnMenu();
    // A career's attempt that cannot end: pause, then leave for the menu.
    bool OnGiveUp();

    PilotFinger _finger{"autoplay", false};
    float _waitingForAd = 0.0f;
    bool _revivePressed = false;
    bool _x3Pressed = false;
    bool _claimPressed = false;
    bool _moveOnPressed = false;
    size_t _givingUp = 0; // the run's entry count when this attempt was given up, or 0
    zk::Ref<zk::GameObject> _screen; // the result screen acted on
};

} // namespace zarvok
