#include "arena/WinIOSlot.h"

#include "arena/IoUser.h"
#include "framework/UiRefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "zarvok/DinoProfile.h"

#include <string>

namespace zarvok {

void WinIOSlot::Config(const DinoProfile& p)
{
    gameObject().SetActive(true);
    // The place in the live rank list, which may differ from the row's position here.
    ui_refs::SetText(TxtStt, std::to_string(p.RankIndex + 1));
    ui_refs::SetText(TxtUserName, ShownName(p.UserInfo.UserName, p.IsMine));
    ui_refs::SetText(TxtKill, std::to_string(p.TotalEnemy));
    ui_refs::SetText(TxtLevel, std::to_string(p.CurrentLevel));
    if (zk::Image* flag = Flag.Get())
        flag->SpritePicture = p.Flag;
    const bool out = p.IsEndIo();
    if (zk::Label* stt = TxtStt.Get())
        stt->gameObject().SetActive(!out);
    ui_refs::SetShown(SkullIcon, out);
}

} // namespace zarvok
