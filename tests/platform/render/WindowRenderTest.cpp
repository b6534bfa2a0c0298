// Renders in a real window under a private Xvfb server. Skips when no X
// server can be started.

#include "platform/app/App.h"
#include "platform/app/FrameLog.h"
#include "platform/app/UiBridge.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MainCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Screen.h"
#include "platform/render/Sky.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/support/VirtualDisplay.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <vector>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The X, D-Bus and Mesa libraries keep (and, once unloaded, lose) a few
// blocks of their own; they are not ours to free.
#define ZK_IGNORE_DRIVER_LEAKS __lsan::ScopedDisabler driverLeaks
#else
#define ZK_IGNORE_DRIVER_LEAKS
#endif

namespace {

using namespace zk;

struct Rgb {
    int R, G, B;
};

class Image {
public:
    explicit Image(const std::string& path) { _data = stbi_load(path.c_str(), &_w, &_h, &_n, 4); }
    ~Image() { stbi_image_free(_data); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    bool Ok() const { return _data != nullptr; }
    int Width() const { return _w; }
    int Height() const { return _h; }
    Rgb At(Vec2 p) const
    {
        int x = std::clamp(int(p.x), 0, _w - 1), y = std::clamp(int(p.y), 0, _h - 1);
        const unsigned char* c = _data + (size_t(y) * size_t(_w) + size_t(x)) * 4;
        return {c[0], c[1], c[2]};
    }

private:
    unsigned char* _data = nullptr;
    int _w = 0, _h = 0, _n = 0;
};

// A UI that draws one opaque quad where the test expects it.
class QuadUi : public UiBackend {
public:
    Vec2 Min{20, 20}, Max{120, 70};
    uint32_t Color = 0xffff8000u; // R=0, G=128, B=255
    void BuildDrawList(UiDrawList& out, Vec2) override
    {
        out.Vertices = {{{Min.x, Min.y}, {0, 0}, Color},
                        {{Max.x, Min.y}, {1, 0}, Color},
                        {{Max.x, Max.y}, {1, 1}, Color},
                        {{Min.x, Max.y}, {0, 1}, Color}};
        out.Indices = {0, 1, 2, 0, 2, 3};
        out.Commands = {{0, 0, 6}};
    }
    void PointerDown(int, Vec2) override {}
    void PointerMove(int, Vec2) override {}
    void PointerUp(int, Vec2) override {}
    void TextInput(std::string_view) override {}
    void KeyBackspace() override {}
};

void BuildStreet(Scene& s)
{
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 7, -11});
    cam.transform().LookAt({0, 0.5f, 0});
    cam.AddComponent<Camera>();
    GameObject& sun = s.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>();
    s.CreateObject("Sky").AddComponent<Sky>(SkyMode::Day);
    GameObject& ground = s.CreateObject("Ground");
    ground.AddComponent<MeshRenderer>(Primitives::Plane({60, 60}), Material{{0.2f, 0.7f, 0.2f, 1}});
    GameObject& box = s.CreateObject("Box");
    box.transform().SetPosition({0, 1, 0});
    box.AddComponent<MeshRenderer>(Primitives::Box(Vec3(2)), Material{{0.9f, 0.1f, 0.1f, 1}});
}

std::string TempPath(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("zarvok-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(WindowRender, ScreenshotShowsSkyGroundBoxAndUi)
{
    ZK_IGNORE_DRIVER_LEAKS;
    test::VirtualDisplay display;
    std::string why;
    if (!display.Start(640, 480, why))
        GTEST_SKIP() << why;
    Engine engine;
    QuadUi ui;
    UiBridge::SetBackend(&ui);
    AppOptions o;
    o.Width = 320;
    o.Height = 240;
    o.VSync = false;
    o.ScreenshotFile = TempPath("street.png");
    o.ScreenshotAfter = 0.1;
    int rc = RunWindowed(engine, o, [] { BuildStreet(SceneManager::Active()); });
    UiBridge::SetBackend(nullptr);
    ASSERT_EQ(rc, 0);

    Image img(o.ScreenshotFile);
    ASSERT_TRUE(img.Ok());
    ASSERT_EQ(img.Width(), 320);
    ASSERT_EQ(img.Height(), 240);

    Rgb quad = img.At((ui.Min + ui.Max) * 0.5f);
    EXPECT_NEAR(quad.R, 0, 3);
    EXPECT_NEAR(quad.G, 128, 3);
    EXPECT_NEAR(quad.B, 255, 3);

    auto boxAt = MainCamera::WorldToScreen({0, 1, -1}); // the face toward the camera
    ASSERT_TRUE(boxAt);
    Rgb box = img.At(*boxAt);
    EXPECT_GT(box.R, 2 * box.G) << "the red box is drawn and lit";
    EXPECT_GT(box.R, 60);

    Rgb sky = img.At({300, 4});
    EXPECT_GT(sky.B, sky.R) << "day sky at the top";
    auto groundAt = MainCamera::WorldToScreen({-6, 0, -3});
    ASSERT_TRUE(groundAt);
    Rgb ground = img.At(*groundAt);
    EXPECT_GT(ground.G, ground.R + 30) << "green ground";
    if (!HasFailure()) // a failed run keeps its picture for a look
        std::filesystem::remove_all(std::filesystem::path(o.ScreenshotFile).parent_path());
    else
        std::printf("screenshot kept: %s\n", o.ScreenshotFile.c_str());
}

// Draw calls depend on the kinds of things drawn, not on how many there are:
// a walking crowd is instanced, a still street of houses merged.
TEST(WindowRender, DrawCallsDoNotGrowWithInstances)
{
    ZK_IGNORE_DRIVER_LEAKS;
    test::VirtualDisplay display;
    std::string why;
    if (!display.Start(640, 480, why))
        GTEST_SKIP() << why;
    for (bool gles : {false, true}) {
        SCOPED_TRACE(gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core");
        Engine engine;
        AppOptions o;
        o.Width = 320;
        o.Height = 240;
        o.PreferGles = gles;
        Window window;
        ASSERT_TRUE(window.Open(o, why)) << why;
        EXPECT_EQ(window.Dialect(), gles ? gl::Dialect::Es300 : gl::Dialect::Desktop330);
        gl::GlRenderer renderer;
        ASSERT_TRUE(renderer.Init(window.Dialect()));
        Scene& s = SceneManager::Active();
        BuildStreet(s);
        MeshPtr citizen = Primitives::Capsule(0.3f, 1.6f);
        std::vector<Transform*> crowd;
        int placed = 0;
        auto add = [&](int n) {
            for (int end = placed + n; placed < end; ++placed) {
                const int i = placed;
                GameObject& c = s.CreateObject("c");
                c.transform().SetPosition({float(i % 20) * 0.5f - 5, 0.8f, float(i / 20) * 0.5f - 3});
                c.AddComponent<MeshRenderer>(citizen, Material{{float(i % 7) / 7.0f, 0.5f, 0.5f, 1}});
                crowd.push_back(&c.transform());
                // Every house its own mesh, as the city's are.
                GameObject& h = s.CreateObject("h");
                h.transform().SetPosition({float(i % 20) - 10, 1, float(i / 20) + 4});
                h.AddComponent<MeshRenderer>(Primitives::Box({1, 1.0f + float(i % 5) * 0.5f, 1}),
                                             Material{{0.6f, 0.6f, 0.7f, 1}});
            }
        };
        auto frames = [&] {
            for (uint32_t f = 0; f <= FramePlan::SettleFrames + 1; ++f) {
                for (Transform* c : crowd)
                    c->Translate({0.0f, 0.0f, 0.001f});
                renderer.Render(window.DrawableSize(), nullptr);
            }
            return renderer.Stats();
        };
        add(100);
        RenderStats few = frames();
        add(200);
        RenderStats many = frames();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_EQ(few.DrawCalls, many.DrawCalls);
        EXPECT_GT(many.Triangles, few.Triangles * 2);
        EXPECT_GT(many.Instances, 250);
        // Sky, the crowd, and at most four merged cells (ground, box and houses), each with its shadow.
        EXPECT_LE(many.DrawCalls, 1 + 2 * (1 + 4));
        SceneManager::Shutdown();
    }
}

} // namespace

namespace {

// Moves its object a random step every tick: the run's state depends on
// every tick and every draw of the random stream.
class RandomWalker : public zk::Component {
protected:
    void Update() override
    {
        zk::Vec3 p = transform().Position();
        transform().SetPosition(p + zk::Vec3(zk::Random::Range(-1.0f, 1.0f), 0.0f, zk::Random::Range(-1.0f, 1.0f)));
    }
};

void BuildWalkers(zk::Scene& scene)
{
    BuildStreet(scene);
    for (int i = 0; i < 3; ++i)
        scene.CreateObject("Walker" + std::to_string(i)).AddComponent<RandomWalker>();
}

} // namespace

// --max-seconds ends a windowed run at the tick a headless run ends at, in the same state.
TEST(WindowRender, RunSecondsStopTheWindowAsTheyStopAHeadlessRun)
{
    ZK_IGNORE_DRIVER_LEAKS;
    test::VirtualDisplay display;
    std::string why;
    if (!display.Start(640, 480, why))
        GTEST_SKIP() << why;
    AppOptions o;
    o.Width = 320;
    o.Height = 240;
    o.VSync = false;
    o.RunSeconds = 0.5;

    uint64_t headlessTicks = 0, headlessHash = 0;
    {
        Engine engine({42});
        ASSERT_EQ(RunHeadless(engine, o, [] { BuildWalkers(SceneManager::Active()); }), 0);
        headlessTicks = Time::FrameCount();
        headlessHash = HashSceneState(SceneManager::Active());
    }
    // A screenshot long after the end bounds the run should the window not stop.
    zktest::ScratchDir scratch;
    o.ScreenshotFile = (scratch / "late.png").string();
    o.ScreenshotAfter = 3.0;
    FrameLog frames;
    o.Frames = &frames;
    Engine engine({42});
    ASSERT_EQ(RunWindowed(engine, o, [] { BuildWalkers(SceneManager::Active()); }), 0);
    EXPECT_EQ(headlessTicks, 30u);
    EXPECT_EQ(Time::FrameCount(), headlessTicks) << "the window stopped on its own, at the same tick";
    EXPECT_EQ(HashSceneState(SceneManager::Active()), headlessHash);
    // Every drawn frame was logged: the sky, the ground and the box at least.
    FrameSummary f = frames.Summarise();
    EXPECT_GE(f.Frames, 2u);
    EXPECT_GE(f.DrawCallsMedian, 2);
    EXPECT_GT(f.TrianglesMax, 12);
    EXPECT_GT(f.FrameMsP90, 0.0);
}
