#pragma once
// The settings popup: sound, music, vibration, blood and the player's name,
// and the share and rate actions. Each row reads its stored value when the
// popup opens and writes it on every tap. On a desktop, sharing copies the
// invitation with the store link to the clipboard and says so; rating opens
// the store page in the browser.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <string>

namespace zarvok {

class SettingSoundSlot;
class SettingMusicSlot;
class SettingVibrationSlot;
class SettingBloodSlot;
class SettingUsernameSlot;

class PopupSettings : public SingletonGame<PopupSettings> {
public:
    static constexpr const char* ShareSubject = "Zarvok - Tolva Tolvar";
    static constexpr const char* ShareTextKey = "settings.share_text"; // "Download and share game with your friends."
    static constexpr const char* SharedMessage = "settings.copied";
    static constexpr const char* ShareFailedMessage = "settings.copy_failed";
    static constexpr float MessageSeconds = 2.0f;

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<SettingSoundSlot> Sound;
    zk::Ref<SettingMusicSlot> Music;
    zk::Ref<SettingVibrationSlot> Vibrarion;
    zk::Ref<SettingBloodSlot> Blood;
    zk::Ref<SettingUsernameSlot> Username;

    void Show();
    void Hide();
    bool IsShown() const;
    void OnClickShare();
    void OnClickRate();

    // The store page: the "store_url" setting, else the game's own link.
    static std::string StoreUrl();
    // What sharing puts on the clipboard.
    static std::string ShareMessage();
};

} // namespace zarvok
