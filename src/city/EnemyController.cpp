/*
 * Drives one citizen through its pooled lives. Run opens a life with a new id and starts two
 * endless routines on the EnemyScheduler, one wandering and one fleeing; Death and Static end it
 * by stopping both. The two steer the same agent through SetDestination, and the flee routine
 * raises _isFlee to keep the wander routine quiet. _isDeath blocks new destinations and a second
 * Death, so a person taken from the pool needs Idle or Run to clear it.
 */
#include "city/EnemyController.h"

#include "city/EnemyScheduler.h"
#include "city/LevelSpawnEnemy.h"
#include "city/PlayerTarget.h"
#include "city/RandomPoint.h"
#include "common/PoolConstants.h"
#include "common/PoolUtils.h"
#include "platform/core/Random.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavService.h"
#include "vocab/GameSave.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace zarvok {

void EnemyController::InitAnimator()
{
    // None leaves _animatorReady unset, so a type assigned later still gets its lookup.
    if (_animatorReady || AnimatorType == GameEnum::EnemyAnimatorType::None)
        return;
    _animatorReady = true;
    if (AnimatorType == GameEnum::EnemyAnimatorType::Baked)
        _meshAnim = gameObject().GetComponentInChildren<EnemyBakedAnimation>(true);
    else
        _anim = gameObject().GetComponentInChildren<EnemyRiggedAnimation>(true);
}

void EnemyController::Idle()
{
    InitAnimator();
    _isDeath = false;
    PlayAnimation(static_cast<int>(GameEnum::EnemyAnimation::Idle));
}

void EnemyController::Run()
{
    // Until the first Run the agent is unknown, and SetDestination and Static leave it alone.
    if (!_agent)
        _agent = gameObject().GetComponent<zk::NavAgent>();
    InitAnimator();
    NewCodeId();
    _isDeath = false;
    _isFlee = false;
    if (zk::NavAgent* agent = _agent.Get()) {
        agent->SetSpeed(Speed);
        // A stop given in an earlier life must not carry over.
        agent->SetStopped(false);
    }
    PlayAnimation(static_cast<int>(GameEnum::EnemyAnimation::Run));
    StopMoveRoutines(); // running twice must not double the routines
    EnemyScheduler& scheduler = EnemyScheduler::Current();
    _runHandle = scheduler.Start(RunRoutine(), Handle());
    _fleeHandle = scheduler.Start(FleeRoutine(), Handle());
}

void EnemyController::Death()
{
    if (_isDeath)
        return;
    _isDeath = true;
    StopMoveRoutines();
    if (zk::NavAgent* agent = _agent.Get())
        agent->SetStopped(true);
    PoolUtils::Spawn(PoolConstants::GetEnemyBite(), trans->Position(), zk::IdentityQuat());

    // The replacement comes before this person goes back to the pool, so that
    // it can never be this very instance: a second bite or blast in the same
    // frame then finds a dead person and does nothing, instead of killing the
    // new life.
    if (LevelSpawnEnemy::Exists()) {
        LevelSpawnEnemy& spawner = LevelSpawnEnemy::Instance();
        // The id is empty only for a person that has never run; that one is removed by reference.
        if (CodeId().empty())
            spawner.RemoveEnemyFromList(*this);
        else
            spawner.RemoveEnemyFromList(CodeId());
        if (GameSave::GameMode == GameEnum::GameMode::MultiPlayer)
            spawner.SpawnSingleNear();
        else
            spawner.SpawnSingle(false);
    }
    PoolUtils::Despawn(gameObject());
}

void EnemyController::Static()
{
    // Counting as dead makes a later bite or blast return at once from Death, so nobody is
    // replaced after the level's end.
    _isDeath = true;
    if (zk::NavAgent* agent = _agent.Get())
        agent->SetStopped(true);
    StopMoveRoutines();
}

void EnemyController::SetDestination(Vec3 pos)
{
    if (_isDeath)
        return;
    if (zk::NavAgent* agent = _agent.Get())
        agent->SetDestination(pos);
}

void EnemyController::PlayAnimation(int index)
{
    if (AnimatorType == GameEnum::EnemyAnimatorType::None)
        return;
    StartRoutine("PlayAnimation", PlayAnimationRoutine(index));
}

zk::Routine EnemyController::PlayAnimationRoutine(int index)
{
    co_await zk::Wait(AnimationDelay);
    if (AnimatorType == GameEnum::EnemyAnimatorType::Rigged) {
        // A controller has just two states here: index 0 is "Idle" and every other index "Run".
        if (EnemyRiggedAnimation* anim = _anim.Get())
            anim->PlayState(index != 0 ? "Run" : "Idle");
    } else if (AnimatorType == GameEnum::EnemyAnimatorType::Baked) {
        if (EnemyBakedAnimation* anim = _meshAnim.Get())
            anim->PlayClip(index);
    }
}

Vec3 EnemyController::RandomNavMeshLocation(float radius)
{
    Vec3 player;
    // Draws 61 to 99 pass, 39 in 100; without a player position the person wanders at random
    // instead.
    if (zk::Random::Range(0, 100) > WanderTowardPlayer && PlayerTarget::Position(player)) {
        // Not matched to the walkable area: the agent finds the nearest point itself.
        const Vec3 goal = player + RandomInsideUnitSphere() * radius;
        const Vec3 from = trans->Position();
        const float dx = goal.x - from.x, dz = goal.z - from.z;
        const float reach = std::sqrt(dx * dx + dz * dz);
        if (reach <= MaxWanderReach)
            return goal;
        // Distance is measured on the ground, but height shrinks by the same factor: a goal 30 m
        // away and 3 m higher becomes one 20 m away and 2 m higher. Reach is above 20 here, so the
        // division cannot meet zero.
        return from + (goal - from) * (MaxWanderReach / reach);
    }
    const Vec3 probe = trans->Position() + RandomInsideUnitSphere() * radius;
    if (const zk::NavService* nav = gameObject().scene().FindService<zk::NavService>()) {
        zk::NavHit hit;
        if (nav->SamplePosition(probe, radius, zk::NavArea::WalkableMask, hit))
            return hit.Position;
    }
    // The world origin stands for "no walkable point found".
    return Vec3(0.0f);
}

zk::Routine EnemyController::RunRoutine()
{
    co_await zk::Wait(FirstWait);
    SetDestination(RandomNavMeshLocation(RadiusMovement));
    for (;;) {
        co_await zk::Wait(zk::Random::Range(WanderWaitMin, WanderWaitMax));
        // The loop keeps its rhythm during a flight but sets no target, which would overwrite the
        // escape.
        if (!_isFlee)
            SetDestination(RandomNavMeshLocation(RadiusMovement));
    }
}

zk::Routine EnemyController::FleeRoutine()
{
    for (;;) {
        co_await zk::Wait(FleeInterval);
        if (_isDeath)
            continue;
        Vec3 player;
        if (!PlayerTarget::Position(player)) {
            // With no player to flee from, wandering may resume.
            _isFlee = false;
            continue;
        }
        const Vec3 pos = trans->Position();
        if (glm::distance(pos, player) < DistanceForFlee) {
            // The escape grows with the gap: at 4 m from the player and a multiplier of 2, the
            // target lies 8 m further on, 12 m from the player.
            const Vec3 away = pos + MultiplierFlee * (pos - player);
            // A flight that has just begun always sets its target, because _fleeTarget is left
            // from an earlier flight and the agent may be wandering elsewhere. _isFlee must
            // therefore be raised only after this test.
            if (!_isFlee || glm::distance(away, _fleeTarget) > FleeRetarget) {
                _fleeTarget = away;
                SetDestination(away);
            }
            _isFlee = true;
        } else {
            // No new target is given here; the person keeps heading for the escape point until the
            // next wander draw.
            _isFlee = false;
        }
    }
}

void EnemyController::StopMoveRoutines()
{
    if (!_runHandle && !_fleeHandle)
        return;
    // FindService may return null, whereas Current would make a scheduler merely to stop nothing.
    if (EnemyScheduler* scheduler = gameObject().scene().FindService<EnemyScheduler>()) {
        scheduler->Stop(_runHandle);
        scheduler->Stop(_fleeHandle);
    }
    _runHandle = {};
    _fleeHandle = {};
}

void EnemyController::NewCodeId()
{
    zk::Rng& rng = zk::Random::Global();
    uint32_t w[4] = {rng.NextU32(), rng.NextU32(), rng.NextU32(), rng.NextU32()};
    // Overwrites the top digit of the low half: 0x12345678 becomes 0x12344678, printed as
    // "1234-4678".
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u; // version 4
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u; // variant 10
    char buf[37];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                  w[2] & 0xFFFFu, w[3]);
    // Copies the 36 characters without the terminator, so readers depend on _codeLength.
    std::memcpy(_codeId.data(), buf, _codeId.size());
    _codeLength = static_cast<uint8_t>(_codeId.size());
}

void EnemyController::OnDisable()
{
    // Back in the pool or gone: its scheduled routines must not outlive it.
    StopMoveRoutines();
}

void EnemyController::OnDestroy()
{
    StopMoveRoutines();
}

} // namespace zarvok
