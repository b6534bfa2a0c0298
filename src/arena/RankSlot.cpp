#include "arena/RankSlot.h"

#include "arena/ArenaSources.h"
#include "arena/IoUser.h"
#include "framework/UiRefs.h"
#include "level/RoomManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "zarvok/DinoProfile.h"

#include <string>

namespace zarvok {

void RankSlot::Config(::zarvok::DinoProfile& p)
{
    DinoProfile = &p;
    ui_refs::SetText(TxtName, ShownName(p.UserInfo.UserName, p.IsMine));
    ui_refs::SetText(TxtLevel, std::to_string(p.CurrentLevel));
    if (zk::Image* line = LineColor.Get())
        line->Color = RoomManager::Instance().GetColor(p.UserInfo.UserId);
    // The lookup falls back to the default flag, for the player and for a
    // rival whose flag cannot be found alike.
    std::shared_ptr<zk::Sprite> image;
    if (ArenaSources::FlagByCode)
        image = ArenaSources::FlagByCode(p.UserInfo.CountryCode).Image;
    if (zk::Image* flag = Flag.Get())
        flag->SpritePicture = image;
    p.Flag = image; // the results list shows it again
}

void RankSlot::Sort(int32_t index, int32_t level)
{
    RankIndex = index;
    if (RowHeight > 0.0f) {
        transform().SetSiblingIndex(static_cast<size_t>(index));
        transform().SetLocalPosition(Vec3(0.0f, RowHeight * static_cast<float>(index), 0.0f));
    }
    ui_refs::SetText(TxtLevel, std::to_string(level));
    ui_refs::SetText(TxtRank, "#" + std::to_string(index + 1));
    gameObject().SetActive(index < ShownRows);
    if (::zarvok::DinoProfile* p = DinoProfile.Get()) {
        p->RankIndex = index;
        p->ShowCrown(index == 0);
    }
}

} // namespace zarvok
