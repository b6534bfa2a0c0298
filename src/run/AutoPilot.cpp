#include "run/AutoPilot.h"

#include "city/Building.h"
#include "city/LevelSpawnEnemy.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/nav/NavService.h"
#include "vocab/Constants.h"

#include <algorithm>
#include "zarvok/DinoAttack.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

#include <cmath>
#include <limits>

namespace zarvok {
namespace {

float FlatDistance(zk::Vec3 a, zk::Vec3 b)
{
    zk::Vec2 d(a.x - b.x, a.z - b.z);
    return glm::length(d);
}

} // namespace

void AutoPilot::CollectBuildings()
{
    std::vector<Building*> found;
    zk::SceneManager::Active().FindObjectsOfType(found);
    _buildings.clear();
    for (Building* b : found)
        _buildings.emplace_back(b);
    _collected = true;
}

zk::Vec3 AutoPilot::ChooseTarget(zk::Vec3 from, int level)
{
    _ramming = false;
    GameEnum::GameType type = GameEnum::GameType::KillCitizen;
    if (LevelManager::Exists())
        if (LevelGameType* objective = LevelManager::Instance().LevelGameType.Get())
            type = objective->GameType;

    if (type == GameEnum::GameType::KillRival && GameManager::Exists()) {
        float best = std::numeric_limits<float>::max();
        zk::Vec3 target{};
        for (auto& r : GameManager::Instance().RivalSpawnList) {
            DinoController* rival = r.Get();
            DinoProfile* p = rival ? rival->DinoProfile.Get() : nullptr;
            if (!p || p->IsDeath || !rival->gameObject().ActiveInHierarchy() || p->CurrentLevel >= level)
                continue;
            float d = FlatDistance(from, rival->transform().Position());
            if (d < best) {
                best = d;
                target = rival->transform().Position();
            }
        }
        if (best < std::numeric_limits<float>::max())
            return target;
    }
    // Rivals grow on their own: falling behind them means being eaten, so keep up first.
    int strongestRival = 0;
    if (GameManager::Exists())
        for (auto& r : GameManager::Instance().RivalSpawnList)
            if (DinoController* rival = r.Get())
                if (DinoProfile* p = rival->DinoProfile.Get(); p && !p->IsDeath && rival->gameObject().ActiveInHierarchy())
                    strongestRival = std::max(strongestRival, p->CurrentLevel);
    if (type == GameEnum::GameType::DestroyBuilding && strongestRival < level) {
        if (!_collected)
            CollectBuildings();
        float best = std::numeric_limits<float>::max();
        zk::Vec3 target{};
        // Near and weak first: walking a block costs about as much as a few extra hits.
        const float damage = GameManager::Exists() && GameManager::Instance().Dino
                                 ? std::max(GameManager::Instance().Dino->Damage(), 1.0f)
                                 : 1.0f;
        float bestHits = 0.0f;
        for (auto& b : _buildings) {
            Building* building = b.Get();
            if (!building || building->IsDeath())
                continue;
            const float hits = static_cast<float>(building->MaxHealth) / damage;
            float d = FlatDistance(from, building->transform().Position()) + 3.0f * hits;
            if (d < best) {
                best = d;
                bestHits = hits;
                target = building->transform().Position();
            }
        }
        // A building that takes many rams is left for later: eating makes the zarvok stronger.
        if (best < std::numeric_limits<float>::max() && bestHits <= MaxRamsPerBuilding) {
            _ramming = true;
            return target;
        }
    }
    // Everything else grows by eating: the nearest person.
    if (LevelSpawnEnemy::Exists())
        if (zk::GameObject* person = LevelSpawnEnemy::Instance().GetEnemyPosition(from))
            return person->transform().Position();
    return from;
}

zk::Vec3 AutoPilot::Waypoint(zk::Vec3 from) const
{
    for (int i = 0; i < _cornerCount; ++i)
        if (FlatDistance(from, _corners[i]) > 1.5f)
            return _corners[i];
    return _target;
}

void AutoPilot::Update()
{
    // Outside a level (menu, loading) there is nothing to steer, and no manager to look for.
    const bool inLevel = zk::SceneManager::ActiveName() == Constants::GameScene;
    DinoController* dino = inLevel && GameManager::Exists() ? GameManager::Instance().Dino.Get() : nullptr;
    DinoProfile* profile = dino ? dino->DinoProfile.Get() : nullptr;
    if (!profile || profile->IsDeath) {
        _stick = zk::Vec2(0.0f);
        zk::Input::SetVirtualStick(_stick);
        return;
    }
    // A new level (next or replay): forget the last one's city and target.
    if (_dino.Get() != dino) {
        _dino = dino;
        _collected = false;
        _buildings.clear();
        _hasTarget = false;
        _ramming = false;
        _cornerCount = 0;
        _stillFor = _detourFor = 0.0f;
        _lastPosition = dino->transform().Position();
    }
    const float dt = zk::Time::DeltaTime();
    const zk::Vec3 pos = dino->transform().Position();

    _retarget -= dt;
    if (!_hasTarget || _retarget <= 0.0f) {
        _target = ChooseTarget(pos, profile->CurrentLevel);
        _hasTarget = true;
        _retarget = RetargetSeconds;
        _cornerCount = 0;
        // Close targets are walked at (buildings are rammed); far ones along the streets.
        if (FlatDistance(pos, _target) > 12.0f)
            if (auto* nav = zk::SceneManager::Active().FindService<zk::NavService>())
                if (const zk::NavMesh* mesh = nav->Mesh())
                    _cornerCount = mesh->FindPath(pos, _target, 14.0f, _corners, MaxCorners);
    }
    const zk::Vec3 next = Waypoint(pos);
    // At the prey, aim the mouth, not the body: prey right under the zarvok
    // makes it turn round. Corners of the way there are walked by the body.
    zk::Vec3 from = pos;
    if (next == _target)
        if (DinoAttack* bite = dino->gameObject().GetComponent<DinoAttack>())
            if (zk::GameObject* point = bite->PointBite.Get())
                from = point->transform().Position();
    zk::Vec2 want(next.x - from.x, next.z - from.z);
    if (glm::length(want) > 1e-3f)
        want = want / glm::length(want) * std::max(glm::length(want), 4.0f);

    // Larger rivals nearby push the wish away from them.
    if (GameManager::Exists())
        for (auto& r : GameManager::Instance().RivalSpawnList) {
            DinoController* rival = r.Get();
            DinoProfile* p = rival ? rival->DinoProfile.Get() : nullptr;
            if (!p || p->IsDeath || !rival->gameObject().ActiveInHierarchy() || p->CurrentLevel <= profile->CurrentLevel)
                continue;
            zk::Vec3 rp = rival->transform().Position();
            zk::Vec2 away(pos.x - rp.x, pos.z - rp.z);
            float d = glm::length(away);
            if (d < ThreatRadius && d > 1e-3f)
                want += away / d * (ThreatRadius - d) * 4.0f;
        }

    // A ram only counts when the zarvok meets the building anew: back off, then charge again.
    if (_ramming && FlatDistance(pos, _target) < RamRange) {
        _ramClock += dt;
        if (std::fmod(_ramClock, RamCycle) < RamBackOff)
            want = -want;
        _stillFor = 0.0f;
    }

    // Stuck against something: walk sideways for a while.
    const float moved = FlatDistance(pos, _lastPosition);
    _lastPosition = pos;
    if (dt > 0.0f && moved < 0.02f && glm::length(want) > 1.0f)
        _stillFor += dt;
    else
        _stillFor = 0.0f;
    if (_stillFor > 0.6f) {
        _detourFor = 1.0f;
        _detourSign = -_detourSign;
        _stillFor = 0.0f;
    }
    if (_detourFor > 0.0f) {
        _detourFor -= dt;
        want = zk::Vec2(-want.y, want.x) * _detourSign + want * 0.2f;
    }

    float len = glm::length(want);
    _stick = len > 0.5f ? want / len : zk::Vec2(0.0f);
    zk::Input::SetVirtualStick(_stick);
}

void AutoPilot::OnDisable() { zk::Input::SetVirtualStick(zk::Vec2(0.0f)); }

} // namespace zarvok
