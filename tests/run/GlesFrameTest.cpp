// The phones' dialect on the desktop: a frame of a campaign level drawn on an
// OpenGL ES 3.0 context matches the same frame drawn on desktop OpenGL, under
// a private X server. Same seed, same ticks: only the drivers' rounding may
// differ.

#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "platform/support/VirtualDisplay.h"
#include "run/CommandLine.h"
#include "run/GameRun.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zarvok {
namespace {

struct Picture {
    int W = 0, H = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> Pixels{nullptr, &stbi_image_free};
};

Picture Load(const std::string& path)
{
    Picture p;
    int n = 0;
    p.Pixels.reset(stbi_load(path.c_str(), &p.W, &p.H, &n, 3));
    return p;
}

// Plays level 1 for a second at the window and keeps its last frame; the
// window's log line names the context it got.
std::string DrawLevelFrame(bool gles, const zktest::ScratchDir& dir, std::string& context)
{
    const std::string shot = (dir.Path() / (gles ? "gles.png" : "gl.png")).string();
    std::vector<std::string> args{"--level", "1", "--seed", "9", "--size", "480x270", "--max-seconds", "1",
                                  "--screenshot", shot, "--screenshot-after", "1",
                                  "--data-dir", (dir.Path() / (gles ? "gles" : "gl")).string()};
    if (gles)
        args.push_back("--gles");
    ParseResult parsed = ParseCommandLine(args);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    zk::LogCapture log;
    EXPECT_EQ(RunGame(parsed.Options), 0);
    zk::Settings::Close();
    for (const std::string& line : log.Lines())
        if (line.rfind("Window: ", 0) == 0)
            context = line;
    return shot;
}

TEST(GlesFrame, ALevelFrameOnOpenGlEsMatchesDesktopOpenGl)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverLeaks; // the X, D-Bus and Mesa libraries keep a few blocks
#endif
    zk::test::VirtualDisplay display;
    std::string why;
    if (!display.Start(640, 360, why))
        GTEST_SKIP() << why;
    zktest::ScratchDir dir;
    std::string glContext, esContext;
    Picture gl = Load(DrawLevelFrame(false, dir, glContext));
    Picture es = Load(DrawLevelFrame(true, dir, esContext));
    EXPECT_EQ(glContext.find("OpenGL ES"), std::string::npos) << glContext;
    EXPECT_NE(esContext.find("OpenGL ES"), std::string::npos) << esContext;
    ASSERT_TRUE(gl.Pixels && es.Pixels);
    ASSERT_EQ(gl.W, es.W);
    ASSERT_EQ(gl.H, es.H);

    // Mean difference per channel, and the share of pixels clearly off.
    const size_t n = size_t(gl.W) * size_t(gl.H);
    double sum = 0.0;
    size_t off = 0, lit = 0;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) {
            int d = std::abs(int(gl.Pixels.get()[i * 3 + k]) - int(es.Pixels.get()[i * 3 + k]));
            sum += d;
            worst = std::max(worst, d);
            lit += gl.Pixels.get()[i * 3 + k] > 16 ? 1 : 0;
        }
        off += worst > 40 ? 1 : 0;
    }
    EXPECT_GT(lit, n) << "the frame shows a lit level, not a blank window";
    EXPECT_LT(sum / double(n * 3), 3.0) << "mean difference per channel";
    EXPECT_LT(double(off) / double(n), 0.01) << "pixels more than 40 levels off";
}

} // namespace
} // namespace zarvok
