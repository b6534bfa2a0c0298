/*
 * Builds the quest rows on the first opening and reuses them afterwards. Show makes one row per
 * quest from the template and keeps it in _slots. Reset then gives each row the quest at its own
 * index, so _slots and QuestList must stay in the same order; later openings go straight there.
 */
#include "menu/PopupQuest.h"

#include "common/sound/SoundUtils.h"
#include "data/QuestModels.h"
#include "menu/QuestSlot.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zarvok {

void PopupQuest::Show()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    SoundUtils::PopupShow();
    if (_isLoaded) {
        Reset();
        return;
    }
    zk::GameObject* content = Content.Get();
    if (!QuestSlot || !content) {
        // _isLoaded is still false at this point, so a later opening tries to build the list
        // again.
        zk::Log::Error("quests: no slot template or content to list the quests in");
        return;
    }
    _isLoaded = true;
    for (const QuestConfig& quest : QuestModels::QuestList()) {
        zk::GameObject& row = QuestSlot->Instantiate(content->scene(), &content->transform());
        row.SetName("QuestSlot_" + std::to_string(quest.Id));
        ::zarvok::QuestSlot* slot = row.GetComponent<::zarvok::QuestSlot>();
        if (!slot) {
            zk::Log::Error("quests: the slot template holds no QuestSlot");
            continue;
        }
        _slots.push_back(slot);
    }
    // Laid out once every row is there: a row sent to the bottom must stay
    // below the rows made after it.
    Reset();
}

void PopupQuest::Reset()
{
    const auto& quests = QuestModels::QuestList();
    // The loop stops at the shorter list, and a row whose Ref no longer yields an object is passed
    // over.
    for (size_t i = 0; i < _slots.size() && i < quests.size(); ++i)
        if (::zarvok::QuestSlot* slot = _slots[i].Get())
            slot->Config(quests[i]);
}

void PopupQuest::Hide()
{
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Hide();
}

bool PopupQuest::IsShown() const
{
    const ::zarvok::PopupBase* popup = PopupBase.Get();
    return popup && popup->IsShow();
}

} // namespace zarvok
