#pragma once
// The blood-effects switch, a plain settings-store key ("setting_blood").

namespace zarvok {

class SettingSave {
public:
    SettingSave() = delete;

    static void BloodOn();
    static void BloodOff();
    static bool IsBloodOn();
    // Also true when the key was never written.
    static bool IsBloodOff();
};

} // namespace zarvok
