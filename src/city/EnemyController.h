#pragma once
// A citizen. It wanders between random places (now and then toward the
// player's zarvok), flees the player's zarvok when it comes close, and dies
// once when bitten or blasted: the splash is spawned, the person goes back to
// the pool and the spawner replaces it at once. Its object carries the tag
// "Enemy" and a navigation agent.

#include "city/EnemyAnimation.h"
#include "framework/MonoBase.h"
#include "platform/nav/NavAgent.h"
#include "vocab/GameEnum.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zarvok {

class EnemyController : public MonoBase {
public:
    static constexpr float FirstWait = 0.1f;
    static constexpr float FleeInterval = 0.1f;
    static constexpr float WanderWaitMin = 2.0f;
    static constexpr float WanderWaitMax = 5.0f;
    static constexpr float AnimationDelay = 0.05f;
    // Draws above this (of 0..99) aim the wander target at the player's zarvok.
    static constexpr int WanderTowardPlayer = 60;
    // A wander toward a far zarvok aims at most this far (m) along the line to
    // it: a person walks a few metres before the next target, and the crowd
    // straightens its whole path every tick, so a target across the city would
    // cost every tick without changing where the person heads.
    static constexpr float MaxWanderReach = 20.0f;
    // A fleeing person keeps its escape target until the new one lies this far
    // (m) from it: each new target costs the crowd a path search.
    static constexpr float FleeRetarget = 1.5f;

    // Template values.
    int32_t Id = 0;
    GameEnum::EnemyAnimatorType AnimatorType = GameEnum::EnemyAnimatorType::Baked;
    int32_t Count = 1;
    float Speed = 1.0f;
    float RadiusMovement = 10.0f;
    float DistanceForFlee = 8.0f;
    float MultiplierFlee = 2.0f;

    // Dead or frozen: cannot be eaten again and takes no new target.
    bool IsDeath() const { return _isDeath; }
    bool IsFlee() const { return _isFlee; }
    // Identity of this life: a new GUID text each time the person starts to run; empty before.
    std::string_view CodeId() const { return {_codeId.data(), _codeLength}; }

    // Stands still until the level starts.
    void Idle();
    // Starts wandering and fleeing, as a new life with a new CodeId.
    void Run();
    // Bite or blast; nothing once IsDeath is set. The caller credits Count.
    void Death();
    // Frozen at the end of a level: dead to the game, still visible.
    void Static();
    void SetDestination(Vec3 pos);
    // Plays clip `index` 0.05 s later; a newer request replaces a pending one.
    void PlayAnimation(int index);
    Vec3 RandomNavMeshLocation(float radius);
    void InitAnimator();

    // Handles of the running routines (empty when none).
    zk::RoutineHandle RunHandle() const { return _runHandle; }
    zk::RoutineHandle FleeHandle() const { return _fleeHandle; }
    zk::NavAgent* Agent() const { return _agent.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    zk::Routine RunRoutine();
    zk::Routine FleeRoutine();
    zk::Routine PlayAnimationRoutine(int index);
    void StopMoveRoutines();
    void NewCodeId();

    zk::Ref<zk::NavAgent> _agent;
    zk::Ref<EnemyBakedAnimation> _meshAnim;
    zk::Ref<EnemyRiggedAnimation> _anim;
    bool _animatorReady = false;
    zk::RoutineHandle _runHandle;
    zk::RoutineHandle _fleeHandle;
    bool _isDeath = false;
    bool _isFlee = false;
    Vec3 _fleeTarget{0.0f}; // the last escape target asked for, before the navmesh snaps it
    std::array<char, 36> _codeId{};
    uint8_t _codeLength = 0;
};

} // namespace zarvok
