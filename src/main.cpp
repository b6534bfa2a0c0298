// zarvok: the game's entry point. Parses the command line, opens the player's
// data, registers the scenes and runs them headless or in a window.

#include "app/CommandLine.h"
#include "common/ContentFolders.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Settings.h"
#include "scenes/SceneRegistry.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

zk::AppOptions ToAppOptions(const zarvok::CommandLine& o, const std::string& dataDir)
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
    app.DataDirectory = dataDir;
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

    // The player's data: without a usable folder the game still runs, but
    // says plainly that nothing will be kept.
    std::optional<std::filesystem::path> wanted;
    if (options.DataDir)
        wanted = *options.DataDir;
    zk::DataDirectoryResult data = zk::DataDirectory::Resolve(wanted);
    if (!data.Ok())
        zk::Log::Error("zarvok: " + data.Error + "; progress will not be kept after this run");
    else if (!zk::Settings::Open(data.Path))
        zk::Log::Error("zarvok: progress will not be kept after this run");

    // Clips come from the synthesiser's output folder (<...>/sounds). Headless
    // runs keep the null audio backend, which keeps clip timing.
    zk::AudioClips::SetContentDir(std::filesystem::path(zarvok::SoundFolder()).parent_path());
    if (!options.Headless && !zk::AudioDevice::Open())
        zk::Log::Warning("zarvok: no audio device; playing silently");

    zk::Engine engine({options.Seed});
    zk::AppOptions app = ToAppOptions(options, data.Path.string());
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
    zk::AudioDevice::Close();
    return rc;
}
