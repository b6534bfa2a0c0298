#pragma once
// Plain data records to and from JSON. A record lists its fields once, in
// declaration order, and that is the order of its keys:
//
//   template <> struct zk::json::RecordFields<Owner> {
//       static constexpr auto Fields = std::tuple{
//           zk::json::Field{"Id", &Owner::Id}, zk::json::Field{"Amount", &Owner::Amount}};
//   };
//
// Supported field types: int32_t, bool, float, std::string, std::optional<T>
// (null when empty), std::vector<T> and std::deque<T>, and nested records.
// Reading fills what it can: an absent key keeps the field's default, a key of
// the wrong kind keeps the default and is reported, a list given as null
// reads as empty and is reported, list elements of the wrong kind are dropped
// and reported. Unknown keys are ignored, unless the record names a field of
// type UnknownKeys (RecordFields<T>::Unknown): they are then kept there, in
// their order, and written back unchanged after the known ones, so that a
// record written by a newer build loses nothing when an older one saves it.

#include "platform/json/Json.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zk::json {

template <class T, class M>
struct Field {
    const char* Name;
    M T::*Member;
};
template <class T, class M>
Field(const char*, M T::*) -> Field<T, M>;

template <class T>
struct RecordFields;

template <class T>
concept Record = requires { RecordFields<T>::Fields; };

// The keys of a record that its reader does not know, as they were read.
struct UnknownKeys {
    Value Keys = Value::object();
    bool operator==(const UnknownKeys& o) const { return Keys == o.Keys; }
};

template <class T>
concept KeepsUnknown = Record<T> && requires { RecordFields<T>::Unknown; };

// Where a value sits in the document, for problem messages.
struct Path {
    const Path* Parent = nullptr;
    const char* Key = nullptr; // or an index into the parent list
    size_t Index = 0;
    std::string Text() const;
};

struct ReadReport {
    std::vector<std::string> Problems;
    bool Clean() const { return Problems.empty(); }
    void Add(const Path& at, const std::string& what);
    void Add(const std::string& what) { Problems.push_back(what); }
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsList<std::deque<T>> : std::true_type {};

const char* KindName(const Value& v);

} // namespace detail

template <class T>
void ToValue(Value& out, const T& v)
{
    if constexpr (detail::IsOptional<T>::value) {
        if (v)
            ToValue(out, *v);
        else
            out = nullptr;
    } else if constexpr (detail::IsList<T>::value) {
        out = Value::array();
        for (const auto& item : v) {
            out.push_back(Value{});
            ToValue(out.back(), item);
        }
    } else if constexpr (Record<T>) {
        out = Value::object();
        std::apply([&](const auto&... field) { (ToValue(out[field.Name], v.*(field.Member)), ...); },
                   RecordFields<T>::Fields);
        if constexpr (KeepsUnknown<T>) {
            for (const auto& [key, value] : (v.*(RecordFields<T>::Unknown)).Keys.items())
                if (!out.contains(key))
                    out[key] = value;
        }
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                         std::is_same_v<T, float>) {
        out = v;
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by JsonRecord");
    }
}

// False when `in` is not of the kind `out` needs (out keeps its value).
template <class T>
bool FromValue(const Value& in, T& out, ReadReport& report, const Path& at)
{
    if constexpr (detail::IsOptional<T>::value) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!FromValue(in, inner, report, at))
            return false;
        out = std::move(inner);
        return true;
    } else if constexpr (detail::IsList<T>::value) {
        out.clear();
        if (!in.is_array()) {
            report.Add(at, in.is_null() ? "a list is null" : std::string("expected a list, found ") + detail::KindName(in));
            return in.is_null();
        }
        for (size_t i = 0; i < in.size(); ++i) {
            typename T::value_type item{};
            if (FromValue(in[i], item, report, Path{&at, nullptr, i}))
                out.push_back(std::move(item));
        }
        return true;
    } else if constexpr (Record<T>) {
        if (!in.is_object()) {
            report.Add(at, std::string("expected an object, found ") + detail::KindName(in));
            return false;
        }
        std::apply(
            [&](const auto&... field) {
                auto one = [&](const auto& f) {
                    auto it = in.find(f.Name);
                    if (it != in.end())
                        FromValue(*it, out.*(f.Member), report, Path{&at, f.Name, 0});
                };
                (one(field), ...);
            },
            RecordFields<T>::Fields);
        if constexpr (KeepsUnknown<T>) {
            UnknownKeys& unknown = out.*(RecordFields<T>::Unknown);
            unknown.Keys = Value::object();
            for (auto it = in.begin(); it != in.end(); ++it) {
                const std::string& key = it.key();
                const bool known = std::apply(
                    [&](const auto&... field) { return ((key == field.Name) || ...); }, RecordFields<T>::Fields);
                if (!known)
                    unknown.Keys[key] = *it;
            }
        }
        return true;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (!in.is_number_integer()) {
            report.Add(at, std::string("expected a whole number, found ") + detail::KindName(in));
            return false;
        }
        constexpr int64_t lo = std::numeric_limits<int32_t>::min();
        constexpr int64_t hi = std::numeric_limits<int32_t>::max();
        if (in.is_number_unsigned() && in.get<uint64_t>() > static_cast<uint64_t>(hi)) {
            out = static_cast<int32_t>(hi);
            report.Add(at, "number out of range, kept " + std::to_string(hi));
            return true;
        }
        int64_t n = in.get<int64_t>();
        if (n < lo || n > hi) {
            out = static_cast<int32_t>(n < lo ? lo : hi);
            report.Add(at, "number out of range, kept " + std::to_string(out));
            return true;
        }
        out = static_cast<int32_t>(n);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!in.is_number()) {
            report.Add(at, std::string("expected a number, found ") + detail::KindName(in));
            return false;
        }
        double d = in.get<double>();
        if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max())) {
            report.Add(at, "number out of range");
            return false;
        }
        out = static_cast<float>(d);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) {
            report.Add(at, std::string("expected true or false, found ") + detail::KindName(in));
            return false;
        }
        out = in.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) {
            report.Add(at, std::string("expected a text, found ") + detail::KindName(in));
            return false;
        }
        out = in.get<std::string>();
        return true;
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by JsonRecord");
    }
}

template <Record T>
Value ToJson(const T& record)
{
    Value v;
    ToValue(v, record);
    return v;
}

template <Record T>
T FromJson(const Value& document, ReadReport& report)
{
    T record{};
    FromValue(document, record, report, Path{});
    return record;
}

} // namespace zk::json
