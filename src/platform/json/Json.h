#pragma once
// JSON on nlohmann-json. Objects keep their keys in insertion order, so a
// stored format that fixes key order is written in that order. Text from
// outside (saves, web replies) is parsed through ParseUntrusted, which refuses
// oversized and deeply nested input before the parser sees it: a very deep
// document parses but later blows the stack when copied or written.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zk::json {

using Value = nlohmann::ordered_json;

struct Limits {
    size_t MaxBytes = 64 * 1024;
    int MaxDepth = 32;
};

struct ParseResult {
    std::optional<Value> Document;
    std::string Error; // set when Document is empty
    explicit operator bool() const { return Document.has_value(); }
};

ParseResult ParseUntrusted(std::string_view text, const Limits& limits = {});

// Deepest nesting of arrays and objects, counted outside strings.
int NestingDepth(std::string_view text);

// Compact text: no spaces or line breaks; invalid UTF-8 in strings is
// replaced rather than thrown on.
std::string Write(const Value& value);

} // namespace zk::json
