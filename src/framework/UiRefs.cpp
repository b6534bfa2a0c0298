/*
 * Each setter resolves its handle at the moment of the call and skips an empty one; ShowOnly
 * applies SetShown to a whole list.
 */
#include "framework/UiRefs.h"

#include "platform/ui/Label.h"

namespace zarvok::ui_refs {

void SetText(const zk::Ref<zk::Label>& label, std::string_view text)
{
    if (zk::Label* l = label.Get())
        l->SetText(text);
}

void SetTextKey(const zk::Ref<zk::Label>& label, std::string_view key, std::vector<std::string> args)
{
    if (zk::Label* l = label.Get())
        l->SetTextKey(key, std::move(args));
}

void SetShown(const zk::Ref<zk::GameObject>& object, bool shown)
{
    if (zk::GameObject* o = object.Get())
        o->SetActive(shown);
}

void ShowOnly(const std::vector<zk::Ref<zk::GameObject>>& list, int64_t index)
{
    // The comparison is signed, so an index of -1 matches no entry and hides them all.
    for (size_t i = 0; i < list.size(); ++i)
        SetShown(list[i], static_cast<int64_t>(i) == index);
}

} // namespace zarvok::ui_refs
