/*
 * Nothing here polls, so Check must be called again after quests change.
 */
#include "menu/NotifyQuestUI.h"

#include "data/QuestModels.h"
#include "framework/UiRefs.h"

namespace zarvok {

void NotifyQuestUI::Check() { ui_refs::SetShown(Notify, QuestModels::IsNotify()); }

} // namespace zarvok
