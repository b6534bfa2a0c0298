#pragma once
// Percent-encoding for the parts of a URL query and of a form body. Keys and
// values are encoded so that an "&", "=", "#" or space inside them stays data
// instead of starting another field or ending the URL.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zk {

// Ordered key-value pairs, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Keeps letters, digits and "-._~"; every other byte becomes "%XX".
std::string EscapeUrlComponent(std::string_view text);

// "k1=v1&k2=v2" with keys and values escaped: a query (without its "?") or
// an application/x-www-form-urlencoded body. Empty for no fields.
std::string EncodeFields(const FormFields& fields);

} // namespace zk
