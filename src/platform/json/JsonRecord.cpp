/*
 * Builds the wording of record-reading problems: where a value sits and what kind it is. Path
 * nodes point to their parents and Text recurses up to the root, so every parent must still exist
 * when Add is called.
 */
#include "platform/json/JsonRecord.h"

namespace zk::json {

// Key "Items" under the root, then index 2, then key "Id" gives "Items[2].Id".
std::string Path::Text() const
{
    std::string parent = Parent ? Parent->Text() : std::string();
    if (Key)
        return parent.empty() ? std::string(Key) : parent + "." + Key;
    if (!Parent)
        return parent;
    return parent + "[" + std::to_string(Index) + "]";
}

void ReadReport::Add(const Path& at, const std::string& what)
{
    std::string where = at.Text();
    Problems.push_back(where.empty() ? what : where + ": " + what);
}

namespace detail {

const char* KindName(const Value& v)
{
    switch (v.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::object: return "an object";
    case Value::value_t::array: return "a list";
    case Value::value_t::string: return "a text";
    case Value::value_t::boolean: return "true or false";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return "a whole number";
    case Value::value_t::number_float: return "a fractional number";
    default: return "something else";
    }
}

} // namespace detail

} // namespace zk::json
