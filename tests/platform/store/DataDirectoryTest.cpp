/*
 * Checks how the data directory is chosen: a given path is created with its parents, an unusable
 * or empty one gives an error, and no argument means the default below XDG_DATA_HOME. The result
 * carries either a path or an error text.
 */
#include "platform/store/DataDirectory.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(DataDirectoryTest, GivenDirectoryIsCreatedWithItsParents)
{
    zktest::ScratchDir dir;
    const fs::path wanted = dir / "a" / "b" / "data";
    auto r = zk::DataDirectory::Resolve(wanted);
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Path, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST(DataDirectoryTest, DirectoryThatCannotBeMadeIsNamedInTheError)
{
    zktest::ScratchDir dir;
    std::ofstream(dir / "plain-file") << "x";
    // Two ways to fail: a plain file stands where a parent folder is needed, or at the wanted path
    // itself.
    for (const fs::path& bad : {dir / "plain-file" / "data", dir / "plain-file"}) {
        auto r = zk::DataDirectory::Resolve(bad);
        EXPECT_FALSE(r.Ok()) << bad;
        EXPECT_NE(r.Error.find(bad.string()), std::string::npos) << r.Error;
    }
    EXPECT_FALSE(zk::DataDirectory::Resolve(fs::path{}).Ok());
}

TEST(DataDirectoryTest, DefaultIsThePreferencePathUnderTheXdgDataHome)
{
    zktest::ScratchDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv. The variable is restored
    // before the first ASSERT, which could leave the test early.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    auto r = zk::DataDirectory::Resolve();
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_TRUE(fs::equivalent(r.Path, dir / "Zarvok" / "zarvok")) << r.Path;
}

} // namespace
