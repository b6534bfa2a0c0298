#pragma once
// Citizens: several kinds of people, each a single mesh (one instanced draw
// per kind and paint) animated by a baked bob and sway of that one part, or
// rigged with swinging legs for the few that need it.
//
// Baked clips: 0 idle, 1 run. Rigged states: "Idle", "Run".

#include "platform/anim/Animator.h"
#include "platform/anim/BakedAnimation.h"
#include "platform/core/GameObject.h"

namespace zarvok::models {

enum class CitizenKind { Worker, Child, Elder, Tourist, Office, Runner };
inline constexpr int CitizenKindCount = 6;
inline constexpr int CitizenPaintCount = 3;
enum class CitizenRig { Baked, Rigged };

struct CitizenParts {
    zk::Ref<zk::GameObject> Body;
    zk::Ref<zk::BakedAnimation> Baked; // with CitizenRig::Baked
    zk::Ref<zk::Animator> Animator;     // with CitizenRig::Rigged
    float Height = 1.7f;
};

// `paint` picks one of the kind's colour sets (wrapped into range).
CitizenParts BuildCitizen(zk::GameObject& root, CitizenKind kind, int paint = 0,
                          CitizenRig rig = CitizenRig::Baked);

zk::BakedClipSetPtr CitizenClips();
zk::AnimatorControllerPtr CitizenController();

} // namespace zarvok::models
