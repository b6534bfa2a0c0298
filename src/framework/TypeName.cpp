/*
 * Demangles a type's name and strips its namespaces, falling back to the raw name when demangling
 * fails.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace zarvok {

std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces but keep template arguments readable.
    size_t templateStart = name.find('<');
    // Searching back from '<' spares the arguments: "zarvok::Foo<a::B>" is cut at 6 and gives
    // "Foo<a::B>".
    size_t cut = name.rfind("::", templateStart);
    if (cut != std::string::npos)
        name = name.substr(cut + 2);
    return name;
}

} // namespace zarvok
