#pragma once
// The rows of the settings popup. The three icon rows show their switch by
// the icon's colour (white on, red off); the blood row also says ON or OFF;
// the name row edits the player's name, saved on every change.

#include "framework/MonoBase.h"

#include <string>

namespace zk {
class Image;
class InputField;
class Label;
} // namespace zk

namespace zarvok {

inline const zk::Vec4 SettingOnColor{1.0f, 1.0f, 1.0f, 1.0f};
inline const zk::Vec4 SettingOffColor{0.9f, 0.15f, 0.15f, 1.0f};

// An icon row over one switch: read it, switch it on, switch it off.
class SettingIconSlot : public MonoBase {
public:
    zk::Ref<zk::Image> Icon;

    void Show();
    void OnClick();

protected:
    virtual bool IsOn() const = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

class SettingSoundSlot : public SettingIconSlot {
protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

class SettingMusicSlot : public SettingIconSlot {
protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

class SettingVibrationSlot : public SettingIconSlot {
protected:
    bool IsOn() const override;
    void TurnOn() override;
    void TurnOff() override;
};

class SettingBloodSlot : public MonoBase {
public:
    static constexpr const char* OnText = "settings.blood_on";   // "BLOOD : ON"
    static constexpr const char* OffText = "settings.blood_off"; // "BLOOD : OFF"

    zk::Ref<zk::Label> TxtBlood;

    void Show();
    void OnClick();
};

// The language row: each tap switches between Chinese and English and keeps
// the choice; every open screen shows its texts again in the new language.
class SettingLanguageSlot : public MonoBase {
public:
    void OnClick();
};

class SettingUsernameSlot : public MonoBase {
public:
    // Characters the name field takes: a name fits its plate in the arena.
    static constexpr int MaxNameLength = 20;

    zk::Ref<zk::InputField> Input;

    void Show();
    // Bound to the field's change event.
    void OnChangeName();

protected:
    void Start() override;

private:
    bool _showing = false;
};

} // namespace zarvok
