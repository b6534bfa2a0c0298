#pragma once
// One row of the arena's rank list: a participant's name, level, flag and
// colour. Its place orders the list on screen; only the top four show.

#include "framework/MonoBase.h"

#include <cstdint>

namespace zk {
class Image;
class Label;
} // namespace zk

namespace zarvok {

class DinoProfile;

class RankSlot : public MonoBase {
public:
    // Rows shown by the list: the top four.
    static constexpr int32_t ShownRows = 4;

    zk::Ref<zk::Label> TxtName;
    zk::Ref<zk::Label> TxtLevel;
    // The place, "#5"; may be absent.
    zk::Ref<zk::Label> TxtRank;
    zk::Ref<zk::Image> Flag;
    zk::Ref<zk::Image> LineColor;
    // Height of a row: a row at place i sits i rows below the first. Zero
    // keeps the row where the scene put it (the player's own row).
    float RowHeight = 0.0f;
    int32_t RankIndex = 0;
    zk::Ref<::zarvok::DinoProfile> DinoProfile;

    void Config(::zarvok::DinoProfile& p);
    void Sort(int32_t index, int32_t level);
};

} // namespace zarvok
