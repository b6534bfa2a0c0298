/*
 * Raises a real signal in the middle of a headless run and checks that the run ends normally after
 * that frame, once for SIGINT and once for SIGTERM.
 */
#include "platform/app/App.h"
#include "platform/app/QuitSignal.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace zk;

// Sends a signal to the process itself on one tick.
class Signaller : public Component {
public:
    int Signal = SIGINT;
    int At = 5;
    int Updates = 0;

protected:
    void Update() override
    {
        // The handler runs before raise returns, so the signal is already noted while this tick is
        // still going on.
        if (++Updates == At)
            std::raise(Signal);
    }
};

TEST(QuitSignalTest, ASignalEndsAHeadlessRunAtTheEndOfItsFrame)
{
    for (int sig : {SIGINT, SIGTERM}) {
        QuitSignal::Clear();
        QuitSignal::Install();
        Engine engine;
        AppOptions o;
        // Sixty seconds would be 3600 ticks, so stopping after 5 can only be due to the signal.
        o.RunSeconds = 60.0;
        Signaller* s = nullptr;
        const int rc = RunHeadless(engine, o, [&] {
            s = &SceneManager::Active().CreateObject("s").AddComponent<Signaller>();
            s->Signal = sig;
        });
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(QuitSignal::Received(), sig);
        EXPECT_EQ(s->Updates, 5) << "the frame that saw the signal is the last";
        std::signal(sig, SIG_DFL); // handled once; the next one would end the process
    }
    QuitSignal::Clear();
}

} // namespace
