#pragma once
// Tells the player, once per run, that their progress cannot be saved (a
// full disk, a store opened for reading only, no store at all). The store's
// write-failure hook only raises a flag; this component, kept for the whole
// run in the persistent scene, shows the message through the level's
// message panel as soon as one is on screen.

#include "platform/core/Component.h"

#include <string_view>

namespace zarvok {

class SaveFailureNotice : public zk::Component {
public:
    static constexpr const char* MessageKey = "notice.save_failed"; // "Progress cannot be saved"
    static constexpr float ShowSeconds = 3.0f;

    // Sets zk::Settings::OnWriteFailed to raise the flag; called by the run
    // driver before the record is loaded.
    static void Install();
    // Raises the flag directly (no store could be opened at all).
    static void Tell();
    static bool Pending();
    static bool Told();
    // Forgets both (tests).
    static void Reset();

protected:
    void Update() override;
};

} // namespace zarvok
