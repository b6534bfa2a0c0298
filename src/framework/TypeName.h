#pragma once
// Readable type names ("GameManager"), without namespaces.

#include <string>
#include <typeinfo>

namespace zarvok {

std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf()
{
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

} // namespace zarvok
