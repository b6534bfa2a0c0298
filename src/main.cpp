// zarvok: the game's entry point.

#include "run/CommandLine.h"
#include "run/GameRun.h"

#include <cstdio>
#include <string>
#include <vector>

// The program name is dropped, then the outcomes are checked in order: a parse error exits with 2,
// help comes before version, and both of those exit with 0.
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
    if (parsed.Options.Version) {
        std::printf("%s\n", zarvok::VersionText().c_str());
        return 0;
    }
    // Printed only when the game is about to run, so help and version output comes without them.
    for (const std::string& warning : parsed.Warnings)
        std::fprintf(stderr, "[warn] zarvok: %s\n", warning.c_str());
    return zarvok::RunGame(parsed.Options);
}
