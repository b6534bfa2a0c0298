/*
 * Exercises the static zk::Resources registry: templates that build game objects, registered text
 * files and sprite folders, along with the path helper zk::LastPathSegment. Something is
 * registered under a key first and then found, instantiated or loaded by it. The registry is
 * shared by the whole process, so the tests that use it clear it before and after.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Copies Value when Awake runs. SeenInAwake stays -1 if Awake never ran and would be 0 if it ran
// before the template set Value.
class Tuned : public zk::Component {
public:
    int Value = 0;
    int SeenInAwake = -1;

protected:
    void Awake() override { SeenInAwake = Value; }
};

TEST(ResourcesTest, TemplatesByPathOrNameBuildWithTuningBeforeAwake)
{
    zk::Engine engine;
    zk::Resources::Clear();
    // The builder sets Value after AddComponent has returned, so Awake must wait until the builder
    // is done for the 3 to be seen.
    zk::Resources::RegisterTemplate("Levels/Level_3", [](zk::GameObject& root) {
        root.AddComponent<Tuned>().Value = 3;
        auto& child = root.scene().CreateObject("Spawn", &root.transform());
        child.transform().SetLocalPosition({1, 0, 0});
    });
    auto* byPath = zk::Resources::FindTemplate("Levels/Level_3");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(zk::Resources::FindTemplate("Level_3"), byPath);
    EXPECT_EQ(byPath->Name(), "Level_3");
    // The last argument false asks for an inactive object, yet the check on SeenInAwake shows that
    // Awake has still run.
    zk::GameObject* o = zk::Resources::Instantiate("Level_3", zk::SceneManager::Active(), nullptr, false);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(o->GetComponent<Tuned>()->SeenInAwake, 3);
    EXPECT_NE(o->transform().Find("Spawn"), nullptr);

    zk::LogCapture log;
    EXPECT_EQ(zk::Resources::Instantiate("Level_99", zk::SceneManager::Active()), nullptr);
    EXPECT_TRUE(log.Contains("Level_99"));
    zk::Resources::Clear();
}

TEST(ResourcesTest, LastPathSegment)
{
    // Repeated and trailing slashes make no empty segment: "a//b/" gives "b". An empty path gives
    // an empty name.
    struct Case {
        const char* Path;
        const char* Name;
    } cases[] = {{"Level_1", "Level_1"}, {"a/b", "b"}, {"a//b/", "b"}, {"/x", "x"}, {"", ""}};
    for (auto& c : cases)
        EXPECT_EQ(zk::LastPathSegment(c.Path), c.Name) << c.Path;
}

TEST(ResourcesTest, TextFilesAndSpriteFolders)
{
    zktest::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.Path();
    std::filesystem::create_directories(dir / "flags");
    std::ofstream(dir / "names.txt") << "Ana\nBo\n";
    // Written in the order vn, ad, so the result below shows sorting by name. The .txt file in the
    // same folder must be left out, and names lose their extension.
    std::ofstream(dir / "flags" / "vn.png") << "x";
    std::ofstream(dir / "flags" / "ad.png") << "x";
    std::ofstream(dir / "flags" / "notes.txt") << "x";
    zk::Resources::Clear();
    zk::Resources::RegisterTextFile("names", (dir / "names.txt").string());
    // Registering does not look at the disk; the missing file shows up when it is loaded.
    zk::Resources::RegisterTextFile("gone", (dir / "gone.txt").string());
    zk::Resources::RegisterSpriteFolder("Flags", (dir / "flags").string());
    EXPECT_EQ(zk::Resources::LoadText("names").value_or(""), "Ana\nBo\n");
    EXPECT_TRUE(zk::Resources::HasText("gone")) << "registered, though its file is missing";
    EXPECT_FALSE(zk::Resources::HasText("unknown"));
    zk::LogCapture log;
    EXPECT_FALSE(zk::Resources::LoadText("gone"));
    EXPECT_FALSE(zk::Resources::LoadText("unknown"));
    // One line for each failed load, the registered file that is missing and the unknown key.
    EXPECT_EQ(log.Lines().size(), 2u);
    auto flags = zk::Resources::LoadSpriteFolder("Flags");
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].Name, "ad");
    EXPECT_EQ(flags[1].Name, "vn");
    zk::Resources::Clear();
}

} // namespace
