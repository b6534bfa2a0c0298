/*
 * Draws one quest row from the quest's configuration and its saved progress, and pays out its
 * reward. Config is the single place that paints the row: it picks one of three endings (tick,
 * claim or go) and moves the row among its siblings. A claim checks the quest again, pays, records
 * the claim and then runs Config once more before the whole list and the quest notice are
 * refreshed.
 */
#include "menu/QuestSlot.h"

#include "platform/text/Strings.h"

#include "app/PopupDeployMode.h"
#include "framework/UiRefs.h"
#include "menu/NotifyQuestUI.h"
#include "menu/PanelMeatUI.h"
#include "menu/PopupQuest.h"
#include "menu/PopupReward.h"
#include "menu/ZarvokUI.h"

#include <algorithm>
#include <string>

namespace zarvok {

using ui_refs::SetShown;
using ui_refs::SetText;

std::string QuestSlot::TitleFor(const QuestConfig& c, int32_t target)
{
    return zk::Tr(c.Title, target);
}

void QuestSlot::SetFill(float fill)
{
    if (zk::GameObject* bar = ProgressBar.Get())
        bar->transform().SetLocalScale(Vec3(fill, 1.0f, 1.0f));
}

void QuestSlot::Config(const QuestConfig& c)
{
    _c = c;
    SetShown(ButtonClaim, false);
    SetShown(ButtonGo, false);
    SetShown(TickIcon, false);
    _owner = QuestModels::GetQuestOwner(c.Id);
    // No progress record exists yet, so the row shows the first step with nothing done, for
    // example 0/10, and keeps its place in the list.
    if (!_owner) {
        ui_refs::SetTextKey(TxtTitle, c.Title, zk::TextArgs(c.Values[0]));
        SetText(TxtProgress, "0/" + std::to_string(c.Values[0]));
        SetFill(0.0f);
        SetShown(ButtonGo, true);
        SetText(TxtMeat, std::to_string(c.MeatRewards[0]));
        return;
    }
    // A damaged index reads the nearest real step.
    const size_t step = static_cast<size_t>(std::clamp(_owner->Index, 0, QuestConfig::Steps - 1));
    const int32_t target = c.Values[step];
    ui_refs::SetTextKey(TxtTitle, c.Title, zk::TextArgs(target));
    SetText(TxtProgress, std::to_string(_owner->Amount) + "/" + std::to_string(target));
    // Progress beyond the target fills the bar but no more: 15 of 10 gives 1.0 while the text
    // still reads 15/10. A target of 0 counts as full, which avoids a division by zero.
    float fill = target > 0 ? std::min(1.0f, static_cast<float>(_owner->Amount) / static_cast<float>(target)) : 1.0f;
    // This has to come before the branches below: a finished quest with progress is moved up here
    // and must then go to the bottom.
    if (fill > 0.0f)
        transform().SetAsFirstSibling();
    if (QuestModels::IsEndQuest(c.Id)) {
        SetShown(TickIcon, true);
        transform().SetAsLastSibling();
        fill = 1.0f;
    } else if (QuestModels::IsCanReceiveQuest(c.Id)) {
        SetShown(ButtonClaim, true);
        // The move waits a moment so that rows laid out in the same pass make their own moves
        // first; otherwise a later row with mere progress would land above this one.
        StartRoutine(SortRoutine());
    } else {
        SetShown(ButtonGo, true);
    }
    SetFill(fill);
    SetText(TxtMeat, std::to_string(c.MeatRewards[step]));
}

zk::Routine QuestSlot::SortRoutine()
{
    co_await zk::Wait(SortDelay);
    transform().SetAsFirstSibling();
}

void QuestSlot::OnClickGo()
{
    if (ZarvokUI::Exists())
        ZarvokUI::Instance().ShowCurrentDino();
    PopupDeployMode::Instance().Show();
}

void QuestSlot::OnClickClaim()
{
    // Only a claim on offer pays (a stale press after the row moved on does not).
    if (QuestModels::IsEndQuest(_c.Id) || !QuestModels::IsCanReceiveQuest(_c.Id))
        return;
    _owner = QuestModels::GetQuestOwner(_c.Id);
    // Step and reward are read before ReceivedQuest records the claim, so the amount paid is the
    // one the row was offering.
    const size_t step = static_cast<size_t>(std::clamp(_owner->Index, 0, QuestConfig::Steps - 1));
    const int32_t reward = _c.MeatRewards[step];
    PopupReward::Instance().Show(GameEnum::RewardType::Meat, reward);
    PanelMeatUI::Instance().UpdateMeat(reward);
    QuestModels::ReceivedQuest(_c.Id);
    // Passing the row's own copy only assigns it to itself; the call is made to repaint from the
    // updated progress.
    Config(_c);
    PopupQuest::Instance().Reset();
    NotifyQuestUI::Instance().Check();
}

} // namespace zarvok
