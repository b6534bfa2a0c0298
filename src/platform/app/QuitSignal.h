#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a run the way closing the window does: the
// front end stops ticking at the end of the frame, and the runner writes its
// report and exits with 128 + the signal. A second signal, while that is
// under way, ends the process at once (the handler is installed once).

namespace zk {

class QuitSignal {
public:
    // Installs the handlers; called by the runner before the front end starts.
    static void Install();
    // The signal that asked the run to end, or 0.
    static int Received();
    // Forgets a received signal (tests).
    static void Clear();
};

} // namespace zk
