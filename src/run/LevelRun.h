#pragma once
// Watches the levels a command-line run plays: how each ends, what the
// player's zarvok destroyed and ate, which result screen is open, and when
// the run is over. Lives in the persistent scene for the whole run and
// follows each new game scene (the win screen's next button, a replay).
//
// A run that ends on results stops once a result screen is open and the
// wanted number of levels has been played; with a screen pilot it waits
// until the pilot is done with that screen (a tripling ad, a claim). A level
// left before its result screen (the pause screen's replay or menu) is
// abandoned.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "run/RunReport.h"

#include <string>
#include <vector>

namespace zarvok {

class GameManager;

class LevelRun : public zk::Component {
public:
    // Result screens to reach before the run ends (--levels).
    int LevelsWanted = 1;
    // Stop on results (headless or autoplay runs); a windowed player's run
    // goes on until the window closes.
    bool EndOnResult = true;
    // A screen pilot acts on the result screens before the run ends.
    bool WaitForPilot = false;
    // A career: LevelsWanted counts campaign attempts only (arena matches
    // come between them), the run also ends on level 60's win, and going
    // back to the menu does not end it.
    bool Career = false;
    // The calendar day a career is on, written into each new attempt (its pilot keeps it).
    int CareerDay = 1;

    // The result screen open now ("PopupWin", "PopupLose", "PopupLoseIO",
    // "PopupWinIO"), or empty.
    const std::string& OpenResult() const { return _openResult; }
    int ResultsShown() const { return _resultsShown; }
    // True while the run means to play on after the open result screen.
    bool WantsAnotherLevel() const;
    // Campaign levels that reached a result screen.
    int CampaignResults() const { return _campaignResults; }
    // Campaign attempts that are over: a result screen, or abandoned.
    int CampaignEnded() const { return _campaignResults + _campaignAbandoned; }
    // The career is over: level 60 won, or the campaign attempts wanted played.
    bool CareerDone() const;
    // The last campaign level played was level 60, won.
    bool CampaignWon() const;
    // The pilot has finished with the open result screen.
    void PilotDone() { _pilotDone = true; }
    bool Finished() const { return _finished; }
    // A level of this run could not be set up (its table row, template or
    // participants); a run that ends on results ends there.
    bool SetupFailed() const { return _setupFailed; }
    const std::vector<LevelResult>& Levels() const { return _levels; }

    // Fills the level part of the report from what was seen.
    void Fill(RunReport& report) const;

    zk::Event<> OnFinished;

protected:
    void Update() override;

private:
    void Attach(GameManager& manager);
    void Track();
    // The attempt's game scene is gone: abandoned, unless its result screen opened.
    void Left();
    static std::string ResultOnScreen();
    static void RecordArena(LevelResult& r);

    zk::Ref<GameManager> _manager;
    std::vector<LevelResult> _levels;
    std::string _openResult;
    int _resultsShown = 0;
    int _campaignResults = 0;
    int _campaignAbandoned = 0;
    bool _inAttempt = false; // an attempt is attached and its scene not yet left
    double _startedAt = 0.0; // sim seconds when the attempt began
    bool _resultReached = false; // the attempt's first result screen has opened
    bool _pilotDone = false;
    bool _finished = false;
    bool _setupFailed = false;
};

} // namespace zarvok
