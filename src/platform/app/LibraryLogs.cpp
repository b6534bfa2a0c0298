#include "platform/app/LibraryLogs.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace zk {
namespace {

void SdlToLog(void*, int category, SDL_LogPriority priority, const char* message)
{
    std::string line = "SDL (" + std::to_string(category) + "): " + (message ? message : "");
    if (priority >= SDL_LOG_PRIORITY_ERROR)
        Log::Warning(line);
    else
        Log::Info(line);
}

// alsa-lib's snd_lib_error_handler_t.
extern "C" void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...)
{
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt ? fmt : "", args);
    va_end(args);
    std::string where = std::string(file ? file : "?") + ":" + std::to_string(line) + " " + (function ? function : "");
    Log::Info("ALSA: " + where + ": " + text + (err ? " (error " + std::to_string(err) + ")" : ""));
}

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaHandler = int (*)(AlsaHandler);

void RouteAlsa()
{
    // SDL loads the same library later and shares its state, so the handler
    // set here is the one its backend's errors go through. Kept loaded for good.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa)
        return; // no ALSA on this machine: nothing to quieten
    auto set = reinterpret_cast<SetAlsaHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set)
        set(&AlsaToLog);
}

} // namespace

void RouteLibraryLogs()
{
    static bool routed = false;
    if (routed)
        return;
    routed = true;
    SDL_LogSetOutputFunction(&SdlToLog, nullptr);
    RouteAlsa();
}

} // namespace zk
