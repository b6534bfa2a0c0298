// zarvok: the game's entry point. Parses the command line, opens the player's
// data, registers the scenes and runs them headless or in a window.

#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "scenes/SceneRegistry.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int RunHeadless(const zarvok::CommandLine& options)
{
    zk::Engine engine({options.Seed});
    std::string first = zarvok::RegisterScenes();
    if (options.Scene)
        first = *options.Scene;
    if (!first.empty() && !zk::SceneManager::LoadSceneNow(first))
        return 1;
    if (first.empty())
        zk::Log::Info("zarvok: no scene is registered yet; ticking an empty scene");
    // Without a limit a headless run lasts until the game asks to quit.
    const double limit = options.MaxSeconds.value_or(first.empty() ? 5.0 : 1e300);
    while (!zk::Engine::QuitRequested() && zk::Time::UnscaledSeconds() + 1e-9 < limit)
        engine.Tick();
    zk::Log::Info("zarvok: stopped after " + std::to_string(zk::Time::FrameCount()) + " ticks");
    return 0;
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
    if (parsed.Options.Help) {
        std::fputs(zarvok::UsageText().c_str(), stdout);
        return 0;
    }
    return RunHeadless(parsed.Options);
}
