#pragma once
// The records the kill test's child saves, one per serial number. Sizes and
// list lengths change from one serial to the next so that a torn write could
// not pass for a whole record.

#include "data/TavConfig.h"

#include <string>

namespace zktest {

inline zarvok::TavConfig KillRecord(int32_t serial)
{
    zarvok::TavConfig c;
    c.IsFirst = true;
    zarvok::GameData g;
    g.UserName = std::string(static_cast<size_t>((serial * 7) % 200), static_cast<char>('a' + serial % 26));
    g.Meat = serial * 13;
    g.MaxLevel = serial % 60 + 1;
    if (serial % 3)
        g.CountryCode = "vn";
    g.IoTotalPlay = serial; // the serial, read back by the test
    g.IoTotalWin = serial / 2;
    g.IoTotalKill = serial * 3;
    c.GameData = g;
    zarvok::DinoData d;
    // A record the game keeps as it is: zarvok 0 owned, the equipped one owned
    // (a loaded record is repaired and saved again otherwise).
    const int32_t owned = 1 + serial % 16;
    d.DinoEquipId = (serial % 16) % owned;
    for (int32_t i = 0; i < owned; ++i)
        d.Owners.push_back({i, serial % 10, (serial / 3) % 10});
    c.DinoData = d;
    zarvok::LoginRewardData l;
    l.Day = serial % 9;
    for (int32_t i = 1; i <= serial % 6; ++i)
        l.DayOwners.push_back(i);
    c.LoginRewardData = l;
    zarvok::QuestData q;
    for (int32_t i = 0; i < serial % 16; ++i)
        q.Owners.push_back({i, serial * i, i % 10});
    c.QuestData = q;
    return c;
}

} // namespace zktest
