#pragma once
// Runs a check in a forked child, for what must not touch the test process:
// a file-size limit, giving up root so that permission bits count. Returns
// the child's exit code, or 128 + the signal that ended it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace zktest {

inline int InChild(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Root ignores permission bits: a child that means to meet them becomes
// nobody first. False when that is not possible.
inline bool BecomeUnprivileged()
{
    if (geteuid() != 0)
        return true;
    return setgid(65534) == 0 && setuid(65534) == 0 && geteuid() != 0;
}

} // namespace zktest
