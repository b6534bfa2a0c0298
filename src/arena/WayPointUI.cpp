/*
 * Show makes a marker for each rival that has an indicator, aims it at the rival and subscribes it
 * to the rival's level and death callbacks. Config, called from there, registers the slot through
 * Add, and GetArrowById later searches that list.
 */
#include "arena/WayPointUI.h"

#include "arena/WayPointSlot.h"
#include "common/TemplateUtils.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/FollowWorldPoint.h"
#include "rival/WayPointIndicator.h"
#include "zarvok/DinoProfile.h"

namespace zarvok {

void WayPointUI::Show()
{
    // Runs once: a second pass would give each rival another marker and another pair of listeners.
    if (_shown)
        return;
    _shown = true;
    zk::GameObject* content = Content.Get();
    if (!content)
        return;
    for (const auto& ref : RoomManager::Instance().DinoProfiles) {
        DinoProfile* p = ref.Get();
        if (!p || p->IsMine)
            continue;
        WayPointIndicator* wp = p->gameObject().GetComponentInChildren<WayPointIndicator>(true);
        if (!wp)
            continue; // a rival template without an indicator goes unmarked
        zk::GameObject* marker = TemplateUtils::LoadTemplate(MarkerTemplate, true, &content->transform());
        if (!marker) {
            zk::Log::Warning("WayPointUI: no \"wp_marker\" template; rivals go unmarked");
            return;
        }
        if (auto* follow = marker->GetComponent<zk::FollowWorldPoint>()) {
            follow->Target = &p->gameObject();
            follow->WorldOffset = Vec3(0.0f, MarkerHeight, 0.0f);
        }
        auto* slot = marker->GetComponent<WayPointSlot>();
        if (!slot)
            continue;
        // The id must be set before Config, which copies it from the indicator and looks up the
        // colour by it.
        wp->SetBotId(p->UserInfo.UserId);
        slot->Config(*wp);
        // The label follows the rival's growth, and the marker goes with the rival.
        slot->UpdateLevel(p->CurrentLevel);
        p->OnLevelCallback.AddListener(*slot, [slot](int32_t level) { slot->UpdateLevel(level); });
        p->OnDeathCallback.AddListener(*slot, [slot](bool) { slot->Hide(); });
    }
}

void WayPointUI::Add(WayPointSlot& arrow) { ArrowList.emplace_back(&arrow); }

WayPointSlot* WayPointUI::GetArrowById(int32_t id) const
{
    for (const auto& ref : ArrowList)
        if (WayPointSlot* s = ref.Get(); s && s->Id == id)
            return s;
    return nullptr;
}

// The flag goes straight to SetActive, so true shows the markers and false hides them. It acts on
// the children of Content, not on ArrowList.
void WayPointUI::HideAll(bool status)
{
    if (zk::GameObject* content = Content.Get())
        for (zk::Transform* child : content->transform().Children())
            child->gameObject().SetActive(status);
}

} // namespace zarvok
