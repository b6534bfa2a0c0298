#include "run/AutoPilot.h"

#include "city/Building.h"
#include "city/Item_AtomBomb_Warning.h"
#include "city/Item_Bonus.h"
#include "city/Item_Support.h"
#include "city/LevelItemSupport.h"
#include "city/LevelSpawnAtomBomb.h"
#include "city/LevelSpawnEnemy.h"
#include "city/LevelSpawnPlane.h"
#include "city/PlaneController.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsWorld.h"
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

bool AutoPilot::SafeFromBombs(zk::Vec3 p, float reach) const
{
    for (const Item_AtomBomb_Warning* w : _warnings)
        if (FlatDistance(p, w->transform().Position()) < w->BlastRadius() + reach)
            return false;
    return true;
}

// The bot knows where each circle is and how big it is: from inside or near
// one it runs for the nearest place clear of all of them that its body can
// reach in a straight line (no building or parked vehicle in the way).
bool AutoPilot::FleeBombs(const DinoController& dino, float reach, zk::Vec3& out)
{
    const zk::Vec3 from = dino.transform().Position();
    _warnings.clear();
    if (LevelSpawnAtomBomb::Exists())
        for (const zk::Ref<Item_AtomBomb_Warning>& w : LevelSpawnAtomBomb::Instance().Warnings())
            if (w && w->IsShowing())
                _warnings.push_back(w.Get());
    if (_warnings.empty() || SafeFromBombs(from, reach + 0.5f))
        return false;
    // The way out stays chosen for a moment; the line to it is checked again then.
    if (_fleeing && _fleeFor > 0.0f && SafeFromBombs(_fleeTarget, reach + 0.5f)) {
        out = _fleeTarget;
        return true;
    }
    zk::Scene& scene = zk::SceneManager::Active();
    zk::PhysicsWorld* world = scene.FindService<zk::PhysicsWorld>();
    // The zarvok's trigger box is wider than its walking body: a wall that
    // box touches on the way pushes the zarvok back, so the box must pass.
    const zk::Collider* body = dino.gameObject().GetComponent<zk::BoxCollider>();
    if (!body)
        body = dino.gameObject().GetComponent<zk::CharacterBody>();
    float best = std::numeric_limits<float>::max();
    for (const Item_AtomBomb_Warning* w : _warnings) {
        const zk::Vec3 centre = w->transform().Position();
        const float radius = w->BlastRadius() + reach + 1.5f;
        for (int k = 0; k < 16; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 16.0f;
            const zk::Vec3 p(centre.x + std::sin(a) * radius, from.y, centre.z + std::cos(a) * radius);
            if (!SafeFromBombs(p, reach + 0.5f))
                continue;
            const float d = FlatDistance(from, p);
            if (d >= best)
                continue;
            if (world && body) {
                const zk::Vec3 lift = body->WorldCenter() - from + zk::Vec3(0.0f, 0.15f, 0.0f);
                zk::SweepHit hit;
                if (world->Sweep(*body, from + lift, p + lift, hit))
                    continue; // something solid on the way
            }
            best = d;
            out = p;
        }
    }
    if (best == std::numeric_limits<float>::max()) {
        // Boxed in: straight away from the nearest circle.
        const zk::Vec3 c = _warnings.front()->transform().Position();
        zk::Vec3 away = from - c;
        away.y = 0.0f;
        if (glm::length(away) < 1e-3f)
            away = zk::Vec3(1.0f, 0.0f, 0.0f);
        out = from + glm::normalize(away) * 10.0f;
    }
    _fleeTarget = out;
    _fleeFor = FleeRecheckSeconds;
    return true;
}

bool AutoPilot::HelpfulItem(zk::Vec3 from, int type, zk::Vec3& out)
{
    using T = GameEnum::GameType;
    using I = GameEnum::ItemSupportType;
    if (!LevelItemSupport::Exists())
        return false;
    float best = ItemRange;
    for (const zk::Ref<Item_Support>& ref : LevelItemSupport::Instance().ItemSupportList()) {
        const Item_Support* item = ref.Get();
        if (!item || !item->IsOnMap())
            continue;
        const auto t = static_cast<T>(type);
        bool helps = false;
        switch (item->Type) {
        case I::NextLevel: helps = true; break; // growing helps every objective
        case I::Power: helps = t == T::DestroyBuilding || t == T::KillRival; break;
        case I::Speed: helps = t == T::FleeBomb || t == T::KillCitizen || t == T::Bonus; break;
        case I::Immortal: helps = t == T::FleeBomb || t == T::KillRival; break;
        }
        const float d = FlatDistance(from, item->transform().Position());
        if (helps && d < best) {
            best = d;
            out = item->transform().Position();
        }
    }
    return best < ItemRange;
}

bool AutoPilot::NearestMeat(zk::Vec3 from, zk::Vec3& out)
{
    _meat.clear();
    zk::SceneManager::Active().FindObjectsOfType(_meat);
    float best = ItemRange;
    for (const Item_Bonus* meat : _meat) {
        const float d = FlatDistance(from, meat->transform().Position());
        if (!meat->IsTaken() && d < best) {
            best = d;
            out = meat->transform().Position();
        }
    }
    return best < ItemRange;
}

bool AutoPilot::ReachablePlane(const DinoController& dino, zk::Vec3& out)
{
    const DinoAttack* bite = dino.gameObject().GetComponent<DinoAttack>();
    const zk::GameObject* mouth = bite ? bite->PointBite.Get() : nullptr;
    if (!mouth)
        return false;
    const float top = mouth->transform().Position().y + bite->ScaleSphere();
    const PlaneController* plane = LevelSpawnPlane::Exists() ? LevelSpawnPlane::Instance().LastPlane() : nullptr;
    if (!plane || plane->IsDeath())
        return false;
    const zk::Vec3 p = plane->transform().Position();
    // The fuselage's underside, about a unit below its centre, within the bite's reach.
    if (p.y - 1.2f > top || FlatDistance(dino.transform().Position(), p) >= PlaneRange)
        return false;
    // Meet it where it is going.
    out = p + plane->transform().Forward() * 3.0f;
    return true;
}

zk::Vec3 AutoPilot::ChooseTarget(zk::Vec3 from, int level)
{
    _ramming = false;
    _aimBody = false;
    GameEnum::GameType type = GameEnum::GameType::KillCitizen;
    if (LevelManager::Exists())
        if (LevelGameType* objective = LevelManager::Instance().LevelGameType.Get())
            type = objective->GameType;

    zk::Vec3 pick{};
    if (GameManager::Exists())
        if (DinoController* dino = GameManager::Instance().Dino.Get())
            if (ReachablePlane(*dino, pick)) {
                _chasingPlane = true;
                return pick;
            }
    _chasingPlane = false;
    // Meat on the street is prey worth several people.
    const bool eating = type == GameEnum::GameType::KillCitizen || type == GameEnum::GameType::Bonus;
    if (HelpfulItem(from, static_cast<int>(type), pick) || (eating && NearestMeat(from, pick))) {
        _aimBody = true; // an item is taken by walking into it
        return pick;
    }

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
        if (DrivesStick)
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

    // Bombs first: the body reaches about its half width beyond its centre.
    const float reach = 1.4f * dino->transform().LocalScale().x + 0.6f;
    zk::Vec3 safe{};
    _fleeFor -= dt;
    if (FleeBombs(*dino, reach, safe)) {
        _target = safe;
        _hasTarget = true;
        _fleeing = true;
        _ramming = false;
        _cornerCount = 0;
    } else if (_fleeing) {
        _fleeing = false;
        _hasTarget = false;
    }

    _retarget -= dt;
    if (!_fleeing && (!_hasTarget || _retarget <= 0.0f)) {
        _target = ChooseTarget(pos, profile->CurrentLevel);
        // Wait outside a circle rather than walk into the blast.
        if (!SafeFromBombs(_target, reach + 0.5f))
            _target = pos;
        _hasTarget = true;
        // A plane moves fast: follow it every tick.
        _retarget = _chasingPlane ? 0.0f : RetargetSeconds;
        _cornerCount = 0;
        // Close targets are walked at (buildings are rammed); far ones along the streets.
        if (FlatDistance(pos, _target) > 12.0f)
            if (auto* nav = zk::SceneManager::Active().FindService<zk::NavService>())
                if (const zk::NavMesh* mesh = nav->Mesh())
                    _cornerCount = mesh->FindPath(pos, _target, 14.0f, _corners, MaxCorners);
    }
    const zk::Vec3 next = Waypoint(pos);
    // At the prey, aim the mouth, not the body: prey right under the zarvok
    // makes it turn round. Corners of the way there are walked by the body, and
    // so is a building: a grown zarvok's mouth sits metres ahead of it, and steering
    // that at a wall circles the body round the wall without ever touching it.
    zk::Vec3 from = pos;
    if (next == _target && !_aimBody && !_ramming && !_fleeing)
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
    if (DrivesStick)
        zk::Input::SetVirtualStick(_stick);
}

void AutoPilot::OnDisable()
{
    if (DrivesStick)
        zk::Input::SetVirtualStick(zk::Vec2(0.0f));
}

} // namespace zarvok
