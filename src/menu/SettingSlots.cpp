/*
 * Implements the rows of the settings popup, each a thin layer between a widget and a stored
 * choice. The icon rows share one Show and one OnClick and supply just the three switch
 * operations, while the blood and name rows handle their own widgets. Show paints from the stored
 * value, and a tap or an edit writes through at once, so there is no separate save step.
 */
#include "menu/SettingSlots.h"

#include "common/TextTables.h"
#include "common/sound/SoundManager.h"
#include "common/sound/SoundUtils.h"
#include "data/GameModels.h"
#include "data/SettingSave.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/store/Settings.h"
#include "platform/text/Strings.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

void SettingIconSlot::Show()
{
    if (zk::Image* icon = Icon.Get())
        icon->Color = IsOn() ? SettingOnColor : SettingOffColor;
}

void SettingIconSlot::OnClick()
{
    const bool on = IsOn();
    // The icon takes the colour of the state about to be set, so the switch need not be read again
    // after the change.
    if (zk::Image* icon = Icon.Get())
        icon->Color = on ? SettingOffColor : SettingOnColor;
    if (on)
        TurnOff();
    else
        TurnOn();
}

bool SettingSoundSlot::IsOn() const { return SoundManager::IsSoundOn(); }
void SettingSoundSlot::TurnOn() { SoundManager::SoundOn(); }
void SettingSoundSlot::TurnOff() { SoundManager::SoundOff(); }

bool SettingMusicSlot::IsOn() const { return SoundManager::IsMusicOn(); }
void SettingMusicSlot::TurnOn()
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->MusicOn();
        // Back on, the menu's own track plays again.
        SoundUtils::Menu();
    } else {
        // With no sound manager there is nothing to start playing, so just the stored choice
        // changes.
        zk::Settings::SetInt(SettingKeys::Music, 1);
    }
}
void SettingMusicSlot::TurnOff()
{
    // As in TurnOn, the choice is stored even when no sound manager exists.
    if (SoundManager* sound = SoundManager::Instance())
        sound->MusicOff();
    else
        zk::Settings::SetInt(SettingKeys::Music, 0);
}

bool SettingVibrationSlot::IsOn() const { return SoundManager::IsVibrationOn(); }
void SettingVibrationSlot::TurnOn()
{
    SoundManager::VibrationOn();
    // A short buzz says what the switch does.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayVibration();
}
void SettingVibrationSlot::TurnOff() { SoundManager::VibrationOff(); }

void SettingBloodSlot::Show()
{
    const bool on = SettingSave::IsBloodOn();
    if (zk::Label* txt = TxtBlood.Get()) {
        txt->SetTextKey(on ? OnText : OffText);
        txt->Color = on ? SettingOnColor : SettingOffColor;
    }
}

void SettingBloodSlot::OnClick()
{
    if (SettingSave::IsBloodOn())
        SettingSave::BloodOff();
    else
        SettingSave::BloodOn();
    // Show reads the setting again, so the label follows what is stored and not an assumed result
    // of the tap.
    Show();
}

void SettingLanguageSlot::OnClick()
{
    // A current language other than Chinese leads to Chinese, so the two taps of a pair undo each
    // other.
    ChooseLanguage(zk::Strings::Current() == zk::Language::Chinese ? zk::Language::English : zk::Language::Chinese);
}

void SettingUsernameSlot::Start()
{
    // Listening starts here and not in Show, which runs at each opening and would add one more
    // listener every time.
    if (zk::InputField* input = Input.Get())
        input->OnValueChanged.AddListener(*this, [this](const std::string&) { OnChangeName(); });
}

void SettingUsernameSlot::Show()
{
    zk::InputField* input = Input.Get();
    if (!input)
        return;
    // Filling the field is not a change by the player.
    _showing = true;
    // If setting the text raises the change event, OnChangeName sees _showing and returns, so
    // opening the popup does not save the name again. A player without a name gets an empty field.
    input->SetText(GameModels::GetGameData().UserName.value_or(""));
    _showing = false;
}

void SettingUsernameSlot::OnChangeName()
{
    if (_showing)
        return;
    if (zk::InputField* input = Input.Get())
        GameModels::SetUserName(input->Text());
}

} // namespace zarvok
