#pragma once
// What the level's result, revive, pause and mission screens share: setting
// texts and showing parts that may be missing from a screen's layout, the
// player's eaten total, and the tripled-meat payout of the win and lose
// screens.

#include "framework/UiRefs.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <string_view>

namespace zk {
class Label;
class ParticleSystem;
} // namespace zk

namespace zarvok::popup {

using ui_refs::SetShown;
using ui_refs::SetText;
using ui_refs::SetTextKey;
using ui_refs::ShowOnly;

// What the player's zarvok has eaten in this level; 0 without one.
int32_t PlayerTotalEnemy();

// `times` x `meat`, held at the largest int32 (the developer panel can make
// a level's reward huge).
int32_t Times(int32_t meat, int32_t times);

// The tripling advertisement paid out: twice `totalMeat` more in the store,
// the shown amount tripled, the button gone and the meat effect played.
void PayTripleMeat(int32_t totalMeat, const zk::Ref<zk::GameObject>& buttonX3, const zk::Ref<zk::Label>& txtMeat,
                   const zk::Ref<zk::ParticleSystem>& effectMeat);

} // namespace zarvok::popup
