/*
 * Settles the data directory in one of two ways: a given override is created with its parents and
 * checked, otherwise SDL supplies the path. Failures come back as text in the result, not as
 * exceptions.
 */
#include "platform/store/DataDirectory.h"

#include <SDL.h>

#include <system_error>

namespace zk {

namespace fs = std::filesystem;

DataDirectoryResult DataDirectory::Resolve(const std::optional<fs::path>& overrideDir)
{
    DataDirectoryResult result;
    if (overrideDir) {
        // An empty override is an error and does not fall back to SDL's path.
        if (overrideDir->empty()) {
            result.Error = "the data directory given is empty";
            return result;
        }
        result.Path = *overrideDir;
        std::error_code ec;
        // A directory that already exists is not an error here.
        fs::create_directories(result.Path, ec);
        if (ec) {
            result.Error = "cannot create the data directory " + result.Path.string() + ": " + ec.message();
            return result;
        }
        if (!fs::is_directory(result.Path, ec)) {
            result.Error = "the data directory " + result.Path.string() + " is not a directory";
            return result;
        }
        return result;
    }
    // SDL creates the folder itself and names it in its error.
    char* pref = SDL_GetPrefPath(Organisation, Application);
    if (!pref) {
        result.Error = std::string("cannot create the data directory: ") + SDL_GetError();
        return result;
    }
    result.Path = pref;
    // SDL allocated the string, so it is freed once the path has copied it.
    SDL_free(pref);
    return result;
}

} // namespace zk
