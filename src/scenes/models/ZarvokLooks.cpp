#include "scenes/models/ZarvokLooks.h"

#include "scenes/models/ModelKit.h"

namespace zarvok::models {

namespace {

using F = ZarvokFrame;
using B = ZarvokBack;
using H = ZarvokHead;
using T = ZarvokTail;

// Stronger zarvoks come later in the roster; they grow bigger and wear more armour.
const ZarvokLook Looks[ZarvokCount] = {
    // 0: the starter, a green two-legged biter with a row of small spikes
    {F::Biped, B::Spikes, H::None, T::Plain, Rgb(0x4caf50), Rgb(0xf3d58a), Rgb(0x1b5e20), 1.00f, 1.00f, 1.00f, 0, 1.00f, false},
    // 1: blue, a red crest on the head, striped back
    {F::Biped, B::None, H::Crest, T::Plain, Rgb(0x2f6fd6), Rgb(0xcfe3ff), Rgb(0xe53935), 1.00f, 1.00f, 1.00f, 0, 1.00f, true},
    // 2: yellow and slim, long legs and a long whip tail: a runner
    {F::Biped, B::None, H::None, T::Long, Rgb(0xf2c531), Rgb(0xfff3c4), Rgb(0x6d3f0c), 0.95f, 0.75f, 0.85f, 0, 1.20f, true},
    // 3: brown four-legged, a bony frill with three horns
    {F::Quadruped, B::None, H::Frill, T::Plain, Rgb(0x9c6b3f), Rgb(0xe2c59a), Rgb(0xf5efe0), 1.05f, 1.20f, 1.10f, 0, 0.90f, false},
    // 4: orange with a tall red sail along its back
    {F::Biped, B::Sail, H::None, T::Plain, Rgb(0xef7d22), Rgb(0xffe0b2), Rgb(0xb71c1c), 1.05f, 1.00f, 1.00f, 0, 1.00f, false},
    // 5: olive, low and wide, armour knobs and a club tail
    {F::Quadruped, B::Knobs, H::NoseHorn, T::Club, Rgb(0x7d8c5a), Rgb(0xc9c79a), Rgb(0x4e342e), 1.05f, 1.40f, 0.90f, 0, 0.75f, false},
    // 6: purple runner with mint brow horns
    {F::Biped, B::None, H::BrowHorns, T::Long, Rgb(0x8e44ad), Rgb(0xe1bee7), Rgb(0x1de9b6), 0.95f, 0.80f, 0.90f, 0, 1.15f, true},
    // 7: big red brute, black spikes, spiked tail
    {F::Biped, B::Spikes, H::BrowHorns, T::Spiked, Rgb(0xc62828), Rgb(0xffab91), Rgb(0x212121), 1.15f, 1.15f, 1.20f, 0, 1.00f, false},
    // 8: teal four-legged with orange back plates and tail spikes
    {F::Quadruped, B::Plates, H::None, T::Spiked, Rgb(0x00897b), Rgb(0xb2dfdb), Rgb(0xff7043), 1.10f, 1.20f, 0.85f, 0, 0.95f, false},
    // 9: pink runner with a nose horn and dark stripes
    {F::Biped, B::None, H::NoseHorn, T::Long, Rgb(0xec407a), Rgb(0xf8bbd0), Rgb(0x4a148c), 0.95f, 0.80f, 0.95f, 0, 1.15f, true},
    // 10: dark green long neck on four pillar legs
    {F::Quadruped, B::None, H::None, T::Long, Rgb(0x2e5e3a), Rgb(0xa5d6a7), Rgb(0x81c784), 1.20f, 1.25f, 0.80f, 2.2f, 1.15f, false},
    // 11: ice white with blue spikes and a blue crest
    {F::Biped, B::Spikes, H::Crest, T::Plain, Rgb(0xe3f2fd), Rgb(0xffffff), Rgb(0x1e88e5), 1.10f, 1.05f, 1.05f, 0, 1.05f, false},
    // 12: charcoal with glowing orange belly, spikes and horns: lava
    {F::Biped, B::Spikes, H::BrowHorns, T::Club, Rgb(0x2b2b2b), Rgb(0xff5722), Rgb(0xff9100), 1.20f, 1.20f, 1.30f, 0, 1.00f, true},
    // 13: golden four-legged with a frill and a club
    {F::Quadruped, B::Knobs, H::Frill, T::Club, Rgb(0xd4a017), Rgb(0xfff3c4), Rgb(0x6d4c00), 1.15f, 1.30f, 1.15f, 0, 0.90f, false},
    // 14: cyan runner with a yellow sail: electric
    {F::Biped, B::Sail, H::Crest, T::Long, Rgb(0x00bcd4), Rgb(0xe0f7fa), Rgb(0xffee58), 1.05f, 0.85f, 0.95f, 0, 1.15f, true},
    // 15: the king, deep violet, gold spikes and a ring of horns
    {F::Biped, B::Spikes, H::CrownHorns, T::Spiked, Rgb(0x311b92), Rgb(0x9575cd), Rgb(0xffc107), 1.25f, 1.20f, 1.25f, 0, 1.05f, false},
};

} // namespace

const ZarvokLook& GetZarvokLook(int id)
{
    return Looks[(id >= 0 && id < ZarvokCount) ? id : 0];
}

} // namespace zarvok::models
