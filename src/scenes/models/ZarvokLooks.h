#pragma once
// How each of the sixteen zarvoks looks: its frame (two or four legs), what
// grows on its back, head and tail, its colours and proportions. The row
// number is the roster id.

#include "platform/core/Math.h"

namespace zarvok::models {

inline constexpr int ZarvokCount = 16;

enum class ZarvokFrame { Biped, Quadruped };
enum class ZarvokBack { None, Spikes, Plates, Sail, Knobs };
enum class ZarvokHead { None, Crest, NoseHorn, BrowHorns, Frill, CrownHorns };
enum class ZarvokTail { Plain, Long, Club, Spiked };

struct ZarvokLook {
    ZarvokFrame Frame = ZarvokFrame::Biped;
    ZarvokBack Back = ZarvokBack::None;
    ZarvokHead Head = ZarvokHead::None;
    ZarvokTail Tail = ZarvokTail::Plain;
    zk::Vec4 Skin{1.0f};
    zk::Vec4 Belly{1.0f};
    zk::Vec4 Accent{1.0f}; // spikes, horns, plates, stripes
    float Size = 1.0f;     // overall scale of the model
    float Bulk = 1.0f;     // width of the body
    float HeadSize = 1.0f;
    float Neck = 0.0f;     // extra neck length (long-necked frames)
    float Legs = 1.0f;     // leg length factor
    bool Stripes = false;
};

// The look of roster id `id`; ids outside 0..15 get the look of id 0.
const ZarvokLook& GetZarvokLook(int id);

} // namespace zarvok::models
