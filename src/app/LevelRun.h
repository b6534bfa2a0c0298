#pragma once
// Watches a level started from the command line: how it ends, what the
// player's zarvok destroyed and ate, and when the run is over (a short settle
// after the level's end, so that the end screens and the last effects play).
// Lives in the persistent scene for the whole run.

#include "app/RunReport.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

namespace zarvok {

class LevelRun : public zk::Component {
public:
    static constexpr float SettleSeconds = 3.0f;

    // The outcome once the level has ended: "win" or "lose".
    const std::optional<std::string>& Outcome() const { return _outcome; }
    bool Finished() const { return _finished; }
    // Fills the level's part of the report from what was seen.
    void Fill(RunReport& report) const;

    zk::Event<> OnFinished;

protected:
    void Update() override;

private:
    void Attach();

    bool _attached = false;
    bool _finished = false;
    float _settle = 0.0f;
    std::optional<std::string> _outcome;
    int _buildings = 0;
    int _vehicles = 0;
    int _rivals = 0;
    int _zarvokLevel = 0;
    int _totalEnemy = 0;
};

} // namespace zarvok
