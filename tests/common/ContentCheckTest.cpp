// The start-up check names what is missing and the build step that makes it.

#include "common/ContentCheck.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace zarvok {
namespace {

// Points the sound or navmesh folder elsewhere while it lives.
class EnvFolder {
public:
    EnvFolder(const char* name, const std::string& value) : _name(name)
    {
        // Copied into a string at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvFolder()
    {
        // An empty _old stands for a variable that was not set, which is removed again.
        if (_old.empty())
            unsetenv(_name);
        else
            setenv(_name, _old.c_str(), 1);
    }
    // A copy would restore the variable a second time.
    EnvFolder(const EnvFolder&) = delete;
    EnvFolder& operator=(const EnvFolder&) = delete;

private:
    // Only the pointer is kept and the destructor reads it again, so the name must outlive this
    // object, as a string literal does.
    const char* _name;
    std::string _old;
};

// The temporary stream closes at the end of the statement, so the text is written before the next
// check reads the folder.
void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

TEST(ContentCheck, NamesTheMissingPieceAndItsBuildStep)
{
    EXPECT_EQ(MissingContent(), "") << "the build made everything";

    zktest::ScratchDir sounds;
    {
        // Ends with the block, so the sound folder is back in place before the navmeshes are
        // tested.
        EnvFolder env("ZARVOK_SOUNDS", sounds.Path().string());
        const std::string line = MissingContent();
        EXPECT_NE(line.find("no sound clips in " + sounds.Path().string()), std::string::npos) << line;
        EXPECT_NE(line.find("--target zarvok_sounds"), std::string::npos) << line;

        // A list whose file went missing (a partly deleted folder).
        Write(sounds.Path() / "clips.txt", "sfx_eat.wav\n");
        const std::string partly = MissingContent();
        EXPECT_NE(partly.find("sfx_eat.wav is missing"), std::string::npos) << partly;
        // Four bytes are enough, since the check does not need a playable clip.
        Write(sounds.Path() / "sfx_eat.wav", "RIFF");
        EXPECT_EQ(MissingContent().find("sound"), std::string::npos) << "the clips are complete now";
    }
    zktest::ScratchDir navmeshes;
    EnvFolder env("ZARVOK_NAVMESHES", navmeshes.Path().string());
    const std::string line = MissingContent();
    EXPECT_NE(line.find("no level navmeshes"), std::string::npos) << line;
    EXPECT_NE(line.find("--target zarvok_navmeshes"), std::string::npos) << line;
}

} // namespace
} // namespace zarvok
