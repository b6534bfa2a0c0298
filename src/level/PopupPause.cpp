/*
 * Show stops the clock and hides the controls, and the ways out start it again: resuming sets the
 * scale and then hides the screen, while replay and menu go through LeaveLevel before loading a
 * scene. The blood label is rebuilt from the saved setting on opening and after a switch.
 */
#include "level/PopupPause.h"

#include "city/EnemyScheduler.h"
#include "common/sound/SoundManager.h"
#include "data/SettingSave.h"
#include "level/PopupHelpers.h"
#include "level/UiManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "vocab/Constants.h"

namespace zarvok {

void PopupPause::Show()
{
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Show();
    zk::Time::SetTimeScale(0.0f);
    UiManager::Instance().Visible(false);
    ShowBlood();
    OnShowCallback.Invoke();
}

void PopupPause::Hide()
{
    // Leaves the time scale alone: a caller that wants play to go on must set it to 1 itself, as
    // OnClickResume does.
    UiManager::Instance().Visible(true);
    if (::zarvok::PopupBase* p = PopupBase.Get())
        p->Exit();
}

bool PopupPause::IsShown() const
{
    const ::zarvok::PopupBase* p = PopupBase.Get();
    return p && p->IsShow();
}

void PopupPause::ShowBlood() { popup::SetTextKey(TxtBlood, SettingSave::IsBloodOn() ? BloodOnKey : BloodOffKey); }

void PopupPause::OnClickResume()
{
    zk::Time::SetTimeScale(1.0f);
    Hide();
}

void PopupPause::OnClickBlood()
{
    if (SettingSave::IsBloodOn())
        SettingSave::BloodOff();
    else
        SettingSave::BloodOn();
    ShowBlood();
}

void PopupPause::LeaveLevel()
{
    // Undoes the 0 set by Show before the scene changes, so the next one does not begin with a
    // stopped clock.
    zk::Time::SetTimeScale(1.0f);
    if (EnemyScheduler* scheduler = EnemyScheduler::Find())
        scheduler->StopAll();
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopAllMusic();
}

void PopupPause::OnClickReplay()
{
    LeaveLevel();
    zk::SceneManager::LoadScene(Constants::LoadingScene);
}

void PopupPause::OnClickMenu()
{
    LeaveLevel();
    zk::SceneManager::LoadScene(Constants::MenuScene);
}

} // namespace zarvok
