#pragma once
// A system library opened when the game first needs it rather than at process
// start. Every library linked to the program is loaded, and each of its
// symbols resolved, before main runs: libcurl and SDL2_mixer alone bring some
// sixty more shared objects, which most runs (headless, no web request) never
// use. Their entry points are small forwarders (net/CurlOnDemand.cpp,
// audio/MixerOnDemand.cpp, ui/FontLibrariesOnDemand.cpp) that open the
// library through this on first use.

#include <string>

namespace zk {

class SharedLibrary {
public:
    SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    // Never closed: code and callbacks of the library may still run at exit.
    ~SharedLibrary() = default;

    // False, with the reason logged once as an error and kept in Error().
    bool Open(const char* soname);
    bool IsOpen() const { return _handle != nullptr; }

    // Points `out` at the library's function `name`; false (logged) when the
    // library lacks it, i.e. it is not the version the game was built for.
    template <class Function>
    bool Find(const char* name, Function*& out)
    {
        void* address = Address(name);
        out = reinterpret_cast<Function*>(address);
        return address != nullptr;
    }

    const std::string& Error() const { return _error; }

private:
    void* Address(const char* name);

    void* _handle = nullptr;
    std::string _soname;
    std::string _error;
};

} // namespace zk
