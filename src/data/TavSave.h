#pragma once
// The single live save record and its one place in the settings store.
// Loaded once at start-up; every operation that changes progress saves the
// whole record at once.

#include "data/TavConfig.h"

namespace zarvok {

class TavSave {
public:
    TavSave() = delete;

    // Saved text over this size or nested deeper is not read.
    static constexpr size_t MaxRecordBytes = 64 * 1024;

    static inline zarvok::TavConfig TavConfig;

    // Reads "tavConfig". A record that cannot be read in full (or a value
    // that is not a text) is kept under "tavConfig_unreadable" (logged once)
    // so that no later save destroys it; the record of the store's backup
    // (made at the last good start) takes its place when it reads in full,
    // else what could be read stands, with defaults for the rest. Then
    // InitData and RecordRepair; a record that was mended or replaced is
    // saved at once.
    static void LoadTavConfig();
    // Creates missing sub-records; saves nothing.
    static void InitData();
    // Writes the whole live record; false when the store could not write it.
    static bool SaveTavConfig();
    static void SetFirst();

    // The live record with all of its sub-records present.
    static zarvok::TavConfig& Live();
};

} // namespace zarvok
