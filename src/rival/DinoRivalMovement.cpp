/*
 * Steers a rival by choosing a point in each Update and giving it to HeadFor, which holds back
 * small changes before they reach the agent. Update does nothing until Run(true) is called, and
 * Run also looks up the player's profile that the flee test needs. NextEnemyRoutine only clears
 * _target; the following Update sees it empty and picks again.
 */
#include "rival/DinoRivalMovement.h"

#include "city/LevelSpawnEnemy.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "zarvok/DinoProfile.h"

#include <glm/geometric.hpp>

namespace zarvok {

void DinoRivalMovement::Awake()
{
    DinoMovement::Awake();
    _agent = gameObject().GetComponent<zk::NavAgent>();
    _dinoProfile = gameObject().GetComponent<DinoProfile>();
}

void DinoRivalMovement::SetAgentSpeed(float speed)
{
    if (zk::NavAgent* agent = _agent.Get())
        agent->SetSpeed(speed);
}

void DinoRivalMovement::InitSpeed(float speed)
{
    DinoMovement::InitSpeed(speed);
    SetAgentSpeed(speed);
}

void DinoRivalMovement::SetSpeedMovementDirect(float speed, float time)
{
    SpeedMovement = speed;
    SetAgentSpeed(speed);
    // With a time of zero or less no reset is scheduled, so the speed stays until something else
    // changes it.
    if (time > 0.0f)
        StartRoutine(ResetSpeedRoutine(time));
}

zk::Routine DinoRivalMovement::ResetSpeedRoutine(float time)
{
    // Not cancelled by a newer change: the first reset to come due undoes both.
    co_await zk::Wait(time);
    SpeedMovement = beginSpeed;
    SetAgentSpeed(beginSpeed);
}

void DinoRivalMovement::Stop(bool status)
{
    zk::NavAgent* agent = _agent.Get();
    // A stop or resume that arrives while the agent is missing or inactive is dropped, not kept
    // for later.
    if (agent && agent->IsActiveAndEnabled())
        agent->SetStopped(status);
}

void DinoRivalMovement::MoveTween(Vec3 pos) { zk::Tweens::Move(*trans, pos, TweenSeconds); }

void DinoRivalMovement::Run(bool status)
{
    _isMovement = status;
    if (DinoAnimator* animator = Anim())
        animator->SetBool(DinoAnimator::IsRun, true);
    PickNearestTarget();
    if (DinoProfile* mine = DinoProfile::FindMine())
        _mineProfile = mine;
    // Each call starts its own: the level's two calls leave two running side by side.
    StartRoutine(NextEnemyRoutine());
}

zk::Routine DinoRivalMovement::NextEnemyRoutine()
{
    for (;;) {
        co_await zk::Wait(zk::Random::Range(RetargetMin, RetargetMax));
        _target.Reset();
    }
}

void DinoRivalMovement::PickNearestTarget()
{
    zk::GameObject* nearest = LevelSpawnEnemy::Exists()
                                  ? LevelSpawnEnemy::Instance().GetEnemyPosition(trans->Position())
                                  : nullptr;
    // This may store null, in which case Update searches again on its next pass.
    _target = nearest;
}

void DinoRivalMovement::Update()
{
    const DinoProfile* self = _dinoProfile.Get();
    if (!_isMovement || (self && self->IsDeath))
        return;
    zk::GameObject* target = _target.Get();
    if (!target || !target->ActiveInHierarchy()) {
        PickNearestTarget();
        target = _target.Get();
    }
    zk::NavAgent* agent = _agent.Get();
    if (!agent)
        return;

    const Vec3 position = trans->Position();
    if (const DinoProfile* mine = _mineProfile.Get(); mine && self) {
        const Vec3 minePosition = mine->transform().Position();
        // Away from a smaller player that comes close; an equal or larger one does not count.
        if (glm::distance(position, minePosition) < DistanceForFlee && mine->CurrentLevel < self->CurrentLevel) {
            // A rival at x 10 with a smaller player at x 4 is 6 away, so it heads for 10 + 2 * 6 =
            // 22.
            HeadFor(*agent, position + MultiplierFlee * (position - minePosition));
            return;
        }
    }
    // Without a target no new point is sent, and the agent keeps whatever destination it had.
    if (target)
        HeadFor(*agent, target->transform().Position());
}

void DinoRivalMovement::HeadFor(zk::NavAgent& agent, Vec3 point)
{
    // The distance is taken from the last point sent, so slow drift adds up: a target moving 0.2
    // per tick is skipped at 0.2 and 0.4, then sent at 0.6.
    if (agent.HasDestination() && glm::distance(point, _headingFor) < RetargetMove)
        return;
    // Recorded only on success, so a refused point is not mistaken for the one being walked to.
    if (agent.SetDestination(point))
        _headingFor = point;
}

} // namespace zarvok
