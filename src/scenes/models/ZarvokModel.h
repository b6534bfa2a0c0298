#pragma once
// Builds the look of a zarvok below a template's root: the posed parts with
// their animator, the hidden crown "Component"/"Crown", the immortality
// shield "Immortal" (hidden), the level-up burst and the name-plate anchor.
//
//   root
//   ├─ Model (scaled to the look's size)
//   │   ├─ Body ── Head ── Jaw, Mouth ; Tail ; ArmL, ArmR (two legs)
//   │   ├─ LegL, LegR ; ArmL, ArmR (four legs: the front pair)
//   ├─ Component ── Crown (inactive)
//   ├─ Immortal (inactive)
//   ├─ LevelUp (particles)
//   └─ NamePlate (empty, above the head)
// The Animator sits on the root.

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace zarvok::models {

struct ZarvokParts {
    zk::Ref<zk::GameObject> Model, Body, Head, Jaw, Tail;
    zk::Ref<zk::GameObject> Mouth;     // centre of the bite
    zk::Ref<zk::GameObject> Component; // holds the crown
    zk::Ref<zk::GameObject> Crown;     // inactive
    zk::Ref<zk::GameObject> Immortal;  // inactive shield
    zk::Ref<zk::GameObject> NamePlate; // anchor of the name plate
    zk::Ref<zk::Animator> Animator;
    zk::Ref<zk::ParticleSystem> LevelUpParticle;
    zk::Vec3 Extent{0.0f}; // width, height and length at root scale 1, for colliders
};

// `id` is the roster id (0..15); other ids build the look of id 0 (logged).
ZarvokParts BuildZarvok(zk::GameObject& root, int id);

} // namespace zarvok::models
