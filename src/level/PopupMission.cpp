/*
 * Show slows the clock, fills in the objective's text and pictures and hides the level's controls;
 * Hide undoes the clock and the controls. Update polls the closing keys while the layout reports
 * itself open, so button and keys end in the same Hide.
 */
#include "level/PopupMission.h"

#include "data/DinoModels.h"
#include "level/MissionText.h"
#include "level/PopupHelpers.h"
#include "level/UiManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "vocab/GameSave.h"

#include <string>
#include "platform/text/Strings.h"

namespace zarvok {

void PopupMission::Show(GameEnum::GameType type, int32_t maxValue)
{
    zk::Time::SetTimeScale(SlowTimeScale);
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    popup::SetTextKey(TxtTitle, "mission.title", zk::TextArgs(GameSave::GetCurrentLevel()));
    popup::ShowOnly(MissionList, static_cast<int32_t>(type));
    // The level-up objective pictures the equipped zarvok; the others pass -1, an index no picture
    // has.
    popup::ShowOnly(ZarvokList, type == GameEnum::GameType::LevelUp ? DinoModels::GetData().DinoEquipId : -1);
    popup::SetTextKey(TxtMission, MissionTextKey(type), zk::TextArgs(maxValue));
    UiManager::Instance().Visible(false);
    OnShowCallback.Invoke();
}

void PopupMission::Hide()
{
    // Sets full speed outright instead of restoring an earlier scale, so a slower scale set before
    // Show is not brought back.
    zk::Time::SetTimeScale(1.0f);
    UiManager::Instance().Visible(true);
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Exit();
}

bool PopupMission::CloseKeyPressed()
{
    for (zk::Key k : {zk::Key::Return, zk::Key::Space, zk::Key::Escape, zk::Key::Up, zk::Key::Down, zk::Key::Left,
                      zk::Key::Right})
        if (zk::Input::GetKeyDown(k))
            return true;
    return false;
}

void PopupMission::Update()
{
    if (IsShown() && CloseKeyPressed())
        Hide();
}

bool PopupMission::IsShown() const
{
    const ::zarvok::PopupBase* p = PopupBase.Get();
    return p && p->IsShow();
}

} // namespace zarvok
