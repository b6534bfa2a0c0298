#pragma once
// The built-in player's hands in the menu during a career (--career): back
// from a level it claims the login reward and the quests, spends meat in the
// lab by the plain policy of LabPolicy, and deploys the campaign level the
// menu offers, or an arena match every ArenaEvery campaign levels once the
// arena is open. The career's calendar is not its business (CareerCalendar),
// nor the counting of what it claimed (CareerTally): both run in a replay,
// the pilot does not. Every press goes through the UI by path, as a tap,
// after a reaction time.

#include "platform/core/Component.h"
#include "run/PilotFinger.h"

namespace zk {
class GameObject;
}

namespace zarvok {

class LevelRun;

class CareerPilot : public zk::Component {
public:
    static constexpr float ReactionSeconds = PilotFinger::ReactionSeconds;

    zk::Ref<LevelRun> Run;
    int ArenaEvery = 5;
    bool AdsReady = false;

protected:
    void Update() override;

private:
    bool Press(zk::GameObject* button) { return _finger.Press(button); }
    void CountAttempts();
    void OnMenu();
    bool OnPopups();
    bool OnLogin();
    bool OnQuests();
    bool OnLab();
    void OnDeploy();
    bool ArenaDue() const;

    PilotFinger _finger{"career", true}; // the same button may be wanted again (a second upgrade)
    zk::Ref<zk::Component> _menu; // the menu visited now; a new one starts the round again
    bool _loginDone = false;
    bool _questsDone = false;
    bool _labDone = false;
    bool _labOpened = false;
    int _endedSeen = 0;      // campaign attempts (won, lost or abandoned) counted
    int _sinceArena = 0;     // campaign attempts since the last match (or the start)
    int _matches = 0;
    size_t _entriesSeen = 0; // run entries looked at
};

} // namespace zarvok
