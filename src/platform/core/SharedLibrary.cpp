#include "platform/core/SharedLibrary.h"

#include "platform/core/Log.h"

#include <dlfcn.h>

namespace zk {

bool SharedLibrary::Open(const char* soname)
{
    if (_handle)
        return true;
    _soname = soname;
    // RTLD_LOCAL: its symbols stay out of the global scope, so nothing loaded
    // later binds to them by accident.
    _handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* why = ::dlerror();
        _error = "cannot load " + _soname + " (" + (why ? why : "unknown error") + ")";
        Log::Error(_error);
        return false;
    }
    return true;
}

void* SharedLibrary::Address(const char* name)
{
    if (!_handle)
        return nullptr;
    void* address = ::dlsym(_handle, name);
    if (!address) {
        _error = _soname + " has no " + name + ": not the version the game was built for";
        Log::Error(_error);
    }
    return address;
}

} // namespace zk
