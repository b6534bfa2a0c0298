#pragma once
// Setting a text or showing a part through a handle that a screen's layout
// may have left empty (or that was destroyed): nothing happens then.

#include "platform/core/GameObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk {
class Label;
}

namespace zarvok::ui_refs {

void SetText(const zk::Ref<zk::Label>& label, std::string_view text);
// The text of a key of the text table, its placeholders filled with `args`.
void SetTextKey(const zk::Ref<zk::Label>& label, std::string_view key, std::vector<std::string> args = {});
void SetShown(const zk::Ref<zk::GameObject>& object, bool shown);
// Shows only the entry at `index`; an index outside the list shows none.
void ShowOnly(const std::vector<zk::Ref<zk::GameObject>>& list, int64_t index);

} // namespace zarvok::ui_refs
