// zarvok: the game's entry point. Parses the command line, opens the player's
// data, registers the scenes and runs them headless or in a window.

#include "app/CommandLine.h"
#include "platform/app/App.h"
#include "platform/app/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "scenes/SceneRegistry.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

zk::AppOptions ToAppOptions(const zarvok::CommandLine& o)
{
    zk::AppOptions app;
    if (o.Size) {
        app.Width = o.Size->first;
        app.Height = o.Size->second;
    }
    app.Fullscreen = o.Fullscreen && !o.Windowed;
    if (o.Screenshot) {
        app.ScreenshotFile = *o.Screenshot;
        app.ScreenshotAfter = o.ScreenshotAfter;
    }
    app.DataDirectory = o.DataDir.value_or(zk::DefaultDataDirectory());
    app.RunSeconds = o.MaxSeconds.value_or(-1.0);
    return app;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    zarvok::ParseResult parsed = zarvok::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "zarvok: %s\n\n%s", parsed.Error.c_str(), zarvok::UsageText().c_str());
        return 2;
    }
    const zarvok::CommandLine& options = parsed.Options;
    if (options.Help) {
        std::fputs(zarvok::UsageText().c_str(), stdout);
        return 0;
    }

    zk::Engine engine({options.Seed});
    zk::AppOptions app = ToAppOptions(options);
    bool started = true;
    auto start = [&] {
        std::string first = zarvok::RegisterScenes();
        if (options.Scene)
            first = *options.Scene;
        if (first.empty()) {
            zk::Log::Info("zarvok: no scene is registered yet; running an empty scene");
            return;
        }
        if (!zk::SceneManager::LoadSceneNow(first)) {
            started = false;
            zk::Engine::RequestQuit();
        }
    };
    int rc = options.Headless ? zk::RunHeadless(engine, app, start) : zk::RunWindowed(engine, app, start);
    if (!started)
        return 1;
    zk::Log::Info("zarvok: stopped after " + std::to_string(zk::Time::FrameCount()) + " ticks");
    return rc;
}
