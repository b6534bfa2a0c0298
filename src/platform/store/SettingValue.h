#pragma once
// One entry of the settings store: an integer or a text, never both.

#include <cstdint>
#include <string>
#include <variant>

namespace zk {

using SettingValue = std::variant<int64_t, std::string>;

} // namespace zk
