#include "platform/app/QuitSignal.h"

#include <SDL.h>

#include <csignal>

namespace zk {
namespace {

volatile std::sig_atomic_t g_received = 0;

void OnSignal(int sig)
{
    g_received = sig; // all a handler may safely do; the frame loop looks at it
}

} // namespace

void QuitSignal::Install()
{
    // SDL would turn the signals into a window-close event for windowed runs
    // only; one handler serves both front ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Once: a second Ctrl-C meets the default action and ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignal::Received()
{
    return g_received;
}

void QuitSignal::Clear()
{
    g_received = 0;
}

} // namespace zk
