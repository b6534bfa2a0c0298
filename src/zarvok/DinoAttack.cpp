/*
 * Each frame fills a list with the colliders inside the bite sphere and passes them one by one to
 * Bite, which sorts them by tag. What is eaten goes into the profile's total through
 * UpdateTotalEnemy, and that profile's level decides which zarvoks can be eaten. Level changes
 * come back through a callback that marks the radius stale, and the next Update measures it again
 * before searching.
 */
#include "zarvok/DinoAttack.h"

#include "city/EnemyController.h"
#include "city/PlaneController.h"
#include "common/sound/SoundUtils.h"
#include "platform/physics/PhysicsWorld.h"
#include "vocab/Tags.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

#include <cmath>

namespace zarvok {

namespace {
constexpr size_t ExpectedHits = 32;
}

int32_t DinoAttack::RivalShare(int32_t victimTotal)
{
    // 7 / 3 = 2.33 gives 2 and 8 / 3 = 2.67 gives 3; a third of a whole number never falls on a
    // half.
    return static_cast<int32_t>(std::lround(static_cast<double>(victimTotal) / 3.0));
}

void DinoAttack::Start()
{
    _anim = gameObject().GetComponentInParent<DinoAnimator>();
    _dinoProfile = gameObject().GetComponentInParent<DinoProfile>();
    _hits.reserve(ExpectedHits);
    UpdateScaleSphere();
    // Only marks the radius. DinoController rescales the body from this same callback, so
    // measuring here could read the old scale, depending on which listener runs first.
    if (DinoProfile* profile = _dinoProfile.Get())
        profile->OnLevelCallback.AddListener(*this, [this](int32_t) { _scaleDirty = true; });
}

void DinoAttack::UpdateScaleSphere()
{
    const DinoProfile* profile = _dinoProfile.Get();
    const zk::Transform& body = profile ? profile->transform() : transform();
    _scaleSphere = body.LocalScale().x * ScaleRatio;
    _scaleDirty = false;
}

void DinoAttack::Update()
{
    DinoProfile* profile = _dinoProfile.Get();
    if (!profile || profile->IsDeath)
        return;
    if (_scaleDirty)
        UpdateScaleSphere();
    zk::PhysicsWorld* world = gameObject().scene().FindService<zk::PhysicsWorld>();
    if (!world)
        return;
    const zk::GameObject* mouth = PointBite.Get();
    const Vec3 centre = mouth ? mouth->transform().Position() : trans->Position();
    DinoAnimator* anim = _anim.Get();
    // An empty sphere ends the bite pose; otherwise Bite decides it for each collider.
    if (world->OverlapSphere(centre, _scaleSphere, Mask, _hits) == 0) {
        if (anim)
            anim->SetBool(DinoAnimator::IsBite, false);
        return;
    }
    // The colliders stay alive until the end of the frame, even those a bite
    // sends back to their pool, so the list can be walked to its end.
    for (zk::Collider* hit : _hits) {
        Bite(*hit, anim);
        // Callbacks run during a bite can end this zarvok's play, and then the remaining prey is
        // left alone.
        if (profile->IsDeath)
            break;
    }
}

void DinoAttack::Bite(zk::Collider& other, DinoAnimator* anim)
{
    // Update has already checked that the profile is there.
    DinoProfile& self = *_dinoProfile.Get();
    const zk::GameObject& o = other.gameObject();

    if (o.CompareTag(Tags::Enemy)) {
        EnemyController* enemy = o.GetComponentInParent<EnemyController>();
        if (!enemy || enemy->IsDeath())
            return;
        if (anim)
            anim->SetBool(DinoAnimator::IsBite, true);
        // The count is read before Death, which may send the enemy back to its pool.
        const int32_t count = enemy->Count;
        enemy->Death();
        self.UpdateTotalEnemy(count);
        if (self.IsMine)
            SoundUtils::DinoEat();
        return;
    }

    if (o.CompareTag(Tags::Plane)) {
        PlaneController* plane = o.GetComponentInParent<PlaneController>();
        if (!plane || plane->IsDeath())
            return;
        const int32_t count = plane->Count;
        plane->Death();
        self.UpdateTotalEnemy(count);
        self.OnDownPlaneCallback.Invoke();
        if (self.IsMine)
            SoundUtils::AtomBombExplosion();
        return;
    }

    if (o.CompareTag(Tags::Player) || o.CompareTag(Tags::Rival)) {
        DinoController* victim = o.GetComponentInParent<DinoController>();
        DinoProfile* victimProfile = victim ? victim->DinoProfile.Get() : nullptr;
        // Only a strictly smaller, living zarvok can be eaten; this one's own
        // colliders meet it as an equal.
        if (!victimProfile || victimProfile->CurrentLevel >= self.CurrentLevel || victimProfile->IsDeath) {
            if (anim)
                anim->SetBool(DinoAnimator::IsBite, false);
            return;
        }
        if (anim)
            anim->SetBool(DinoAnimator::IsBite, true);
        // Runs only if the victim really dies (not while it is immortal).
        victim->Death([&self, victimProfile] {
            // Death runs this before it returns, so the captured profiles are still there. A
            // victim that had eaten 10 gives 3. The killer is recorded before the kill is
            // announced, but after the victim's own OnDeathCallback has run.
            self.UpdateTotalEnemy(RivalShare(victimProfile->TotalEnemy));
            victimProfile->ProfileKiller = &self;
            self.OnKillRivalCallback.Invoke(self.IsMine);
        });
    }
}

} // namespace zarvok
