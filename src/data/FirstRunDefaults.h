#pragma once
// The splash scene's first two steps: load the save record and, on the very
// first start of the app, apply the defaults a new player begins with.

namespace zarvok {

class FirstRunDefaults {
public:
    FirstRunDefaults() = delete;

    // Loads the record, then applies the defaults unless they were applied
    // on an earlier start. True when they were applied now.
    static bool LoadAndApply();
    // Sound, music and vibration on, no zarvok deployed yet (-1), blood off,
    // reached level 1, name "  " (two spaces), zarvok 0 owned and equipped,
    // and the record marked so that this never runs again.
    static void Apply();
};

} // namespace zarvok
