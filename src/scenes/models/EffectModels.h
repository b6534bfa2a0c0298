#pragma once
// Effects and small props: debris for the breaker, explosions, bite
// splashes, the level-up burst, the bomb's crater, the atom bomb and its
// blinking warning circle, support and meat items, and planes with smoke.
// Particle effects play when their object is enabled, as pooled effects are
// spawned; LoopEffects() keeps them going for a showcase.

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace zarvok::models {

// Debris pieces below `root` ("Piece0".."PieceN-1"), chunks of wall a little
// apart from each other for physics bodies to throw. `size` is a piece's edge.
std::vector<zk::Ref<zk::GameObject>> BuildDebris(zk::GameObject& root, int pieces = 8, float size = 0.6f);

enum class ExplosionKind { Building, Vehicle, Atom };
// A fire burst on `root` with smoke and sparks below it.
zk::Ref<zk::ParticleSystem> BuildExplosion(zk::GameObject& root, ExplosionKind kind);

// Red drops (bloody) or a puff of pale stars (bloodless); big for a zarvok.
zk::Ref<zk::ParticleSystem> BuildBiteSplash(zk::GameObject& root, bool bloody, bool big);

// Golden sparks rising from a ring of `radius`.
zk::ParticleSettings LevelUpSettings(float radius);
zk::Ref<zk::ParticleSystem> BuildLevelUpBurst(zk::GameObject& root, float radius = 1.5f);

// A scorched hole with a rim of rubble, `radius` across half, lying on the ground.
zk::Ref<zk::GameObject> BuildCrater(zk::GameObject& root, float radius = 4.0f);

// The falling bomb, nose down, about 3 units long; its "Body" child is returned.
zk::Ref<zk::GameObject> BuildAtomBomb(zk::GameObject& root);

// The warning circle ("CircleWarning", radius 1: scale it to the blast) that blinks red.
zk::Ref<zk::GameObject> BuildBombWarning(zk::GameObject& root);

// Support items by kind: 0 next level, 1 power, 2 speed, 3 immortal. The
// floating badge is the returned "Icon"; it hovers and turns.
enum class SupportKind { NextLevel = 0, Power = 1, Speed = 2, Immortal = 3 };
zk::Ref<zk::GameObject> BuildSupportItem(zk::GameObject& root, SupportKind kind);
// A meat bonus: a hovering drumstick.
zk::Ref<zk::GameObject> BuildMeatItem(zk::GameObject& root);

struct PlaneParts {
    zk::Ref<zk::GameObject> Body;
    zk::Ref<zk::GameObject> Propeller;
    zk::Ref<zk::ParticleSystem> Smoke; // looping trail, stopped until the plane is hit
};
// A propeller plane facing +Z; `variant` picks its paint.
PlaneParts BuildPlane(zk::GameObject& root, int variant = 0);

// Makes every particle system at and below `root` loop, and starts them.
void LoopEffects(zk::GameObject& root, float interval = 1.5f);

} // namespace zarvok::models
