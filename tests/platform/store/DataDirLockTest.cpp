/*
 * Checks that a data directory has one holder at a time and that the lock ends with the process
 * that took it. One test competes through several lock objects in a single process, the other
 * through a forked child that is killed while holding the lock.
 */
#include "platform/store/DataDirLock.h"
#include "support/InChild.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

TEST(DataDirLockTest, OneHolderPerDirectoryUntilReleased)
{
    zktest::ScratchDir dir, other;
    zk::DataDirLock first, second, elsewhere;
    ASSERT_TRUE(first.Acquire(dir.Path())) << first.Error();
    EXPECT_FALSE(second.Acquire(dir.Path()));
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_NE(second.Error().find(dir.Path().string()), std::string::npos) << "names the directory";
    EXPECT_TRUE(elsewhere.Acquire(other.Path())) << "another directory is free";
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.Path()));
}

TEST(DataDirLockTest, ADeadHolderLeavesTheDirectoryFree)
{
    zktest::ScratchDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        zk::DataDirLock lock;
        const char ok = lock.Acquire(dir.Path()) ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // The child has to stay alive with the lock held while the parent tries to take it.
        pause(); // killed below, never released by hand
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    zk::DataDirLock mine;
    EXPECT_FALSE(mine.Acquire(dir.Path()));
    EXPECT_TRUE(mine.HeldElsewhere());
    kill(holder, SIGKILL);
    // Waiting until the child is really gone matters: a signal only starts its end, and the lock
    // could still be held for a moment.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(mine.Acquire(dir.Path())) << mine.Error();
    close(ready[0]);
    close(ready[1]);
}

} // namespace
