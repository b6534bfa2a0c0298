/*
 * Starts Xvfb as a child process, learns its display number through a pipe, and points this
 * process's environment at it. The child's pid tells whether there is anything to undo: it is -1
 * before Start and again after a start that timed out, and the destructor then returns at once.
 * After a successful start the destructor stops the server, reaps it and puts both variables back.
 * The variables are read when a window library connects, so Start has to come before that library
 * is initialised.
 */
#include "platform/support/VirtualDisplay.h"

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zk::test {

bool VirtualDisplay::Start(int width, int height, std::string& why)
{
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe";
        return false;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fdText = std::to_string(fds[1]);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        why = "cannot fork";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        // The server goes with the test process, even if the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent drops its write end so that a child that dies early leaves none open. The read
    // below then returns 0 and the loop ends at once, instead of waiting out the 10 seconds of
    // poll.
    close(fds[1]);
    _pid = pid;
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Xvfb writes the display number and a newline once it accepts clients.
    while (number.find('\n') == std::string::npos) {
        int r = poll(&p, 1, 10000);
        if (r <= 0)
            break;
        char buf[16];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        number.append(buf, size_t(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        why = "Xvfb did not start (is the xvfb package installed?)";
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        return false;
    }
    // The number may arrive in pieces, so it is cut at the newline once complete: "99\n" becomes
    // ":99".
    number.resize(number.find('\n'));
    _name = ":" + number;
    // Copied before setenv, which may invalidate what getenv returned. The flag tells an unset
    // variable from an empty one.
    if (const char* d = std::getenv("DISPLAY")) {
        _hadDisplay = true;
        _oldDisplay = d;
    }
    if (const char* d = std::getenv("SDL_VIDEODRIVER")) {
        _hadDriver = true;
        _oldDriver = d;
    }
    setenv("DISPLAY", _name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return true;
}

VirtualDisplay::~VirtualDisplay()
{
    if (_pid <= 0)
        return;
    kill(_pid, SIGTERM);
    int status = 0;
    // A signal can interrupt the wait, and giving up then would leave a zombie behind.
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (_hadDisplay)
        setenv("DISPLAY", _oldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    if (_hadDriver)
        setenv("SDL_VIDEODRIVER", _oldDriver.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

} // namespace zk::test
