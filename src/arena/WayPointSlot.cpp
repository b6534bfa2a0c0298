/*
 * Config turns a fresh marker into the one for a given rival: it takes the id, looks up the
 * colour, makes the level label from a template and registers the marker with WayPointUI. Sprites
 * and label are tested before use, so a marker lacking them still works.
 */
#include "arena/WayPointSlot.h"

#include "arena/WayPointUI.h"
#include "common/TemplateUtils.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rival/WayPointIndicator.h"

#include <string>

namespace zarvok {

void WayPointSlot::Config(WayPointIndicator& wp)
{
    _wp = &wp;
    Id = wp.BotId;
    Color = RoomManager::Instance().GetColor(Id);
    if (zk::Image* on = OnScreenSprite.Get())
        on->Color = Color;
    if (zk::Image* off = OffScreenSprite.Get())
        off->Color = Color;
    zk::GameObject* parent = LabelParent.Get() ? LabelParent.Get() : &gameObject();
    if (zk::GameObject* text = TemplateUtils::LoadTemplate(LevelTextTemplate, true, &parent->transform())) {
        text->transform().SetLocalPosition(Vec3(0.0f));
        _txtLevel = text->GetComponentInChildren<zk::Label>(true);
    } else {
        zk::Log::Warning("WayPointSlot: no \"wp_text\" template; rival " + std::to_string(Id) + " shows no level");
    }
    WayPointUI::Instance().Add(*this);
    // A placeholder until the caller passes the real level, as WayPointUI::Show does right after
    // Config.
    UpdateLevel(0);
}

void WayPointSlot::UpdateLevel(int32_t level)
{
    if (zk::Label* label = _txtLevel.Get())
        label->SetText(std::to_string(level));
}

void WayPointSlot::Hide() { gameObject().SetActive(false); }

} // namespace zarvok
