#pragma once
// Every settings-store key the game uses, beside the saved record itself.

namespace zarvok {

struct SettingKeys {
    SettingKeys() = delete;

    // The JSON save record.
    static constexpr const char* TavConfig = "tavConfig";
    // Where a saved record that could not be read is kept, so that the next
    // save cannot destroy it: this key, then "_2", "_3"...
    static constexpr const char* TavConfigUnreadable = "tavConfig_unreadable";

    static constexpr const char* SettingBlood = "setting_blood";
    static constexpr const char* Music = "music";
    static constexpr const char* Sound = "sound";
    static constexpr const char* Vibration = "vibration";
    static constexpr const char* CurrentLevel = "current_level";
    static constexpr const char* CurrentZarvok = "current_zarvok";
    static constexpr const char* HandTutorialPlay = "hand_tutorial_play";
    static constexpr const char* LoginReward = "LoginReward";
    // The language the player chose in the settings ("zh" or "en"); absent,
    // the game follows the system's language.
    static constexpr const char* Language = "language";
    // The store page the rating button opens and sharing links to (a web
    // address); empty means the game's own link.
    static constexpr const char* StoreUrl = "store_url";
};

} // namespace zarvok
