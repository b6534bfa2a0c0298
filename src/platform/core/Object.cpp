/*
 * Keeps one process-wide table that links handles to live objects. Construction claims a slot,
 * destruction advances its generation and frees it, and Resolve accepts a handle only while the
 * two generations still match.
 */
#include "platform/core/Object.h"

#include <vector>

namespace zk {
namespace {
struct Slot {
    Object* Ptr = nullptr;
    uint32_t Generation = 1;
};
struct Table {
    std::vector<Slot> Slots{Slot{}}; // slot 0 is never used
    std::vector<uint32_t> Free;
    uint32_t Live = 0;
};
Table& Handles()
{
    static Table table;
    return table;
}
} // namespace

Object::Object()
{
    Table& t = Handles();
    uint32_t index;
    if (!t.Free.empty()) {
        index = t.Free.back();
        t.Free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.Slots.size());
        t.Slots.push_back({});
    }
    t.Slots[index].Ptr = this;
    _handle = {index, t.Slots[index].Generation};
    ++t.Live;
}

Object::~Object()
{
    Table& t = Handles();
    Slot& s = t.Slots[_handle.Index];
    s.Ptr = nullptr;
    // A handle {5, 1} stops matching once slot 5 moves to generation 2, even after the slot is
    // reused. Wrapping skips 0, which marks an empty handle.
    if (++s.Generation == 0)
        s.Generation = 1;
    t.Free.push_back(_handle.Index);
    --t.Live;
}

Object* Object::Resolve(HandleId id)
{
    if (id.Generation == 0)
        return nullptr;
    Table& t = Handles();
    if (id.Index >= t.Slots.size())
        return nullptr;
    const Slot& s = t.Slots[id.Index];
    return s.Generation == id.Generation ? s.Ptr : nullptr;
}

uint32_t Object::LiveCount() { return Handles().Live; }

} // namespace zk
