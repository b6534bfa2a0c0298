/*
 * Reads the eaten total from the player's profile and works out tripled payouts in clamped
 * arithmetic, so the result screens share one set of rules.
 */
#include "level/PopupHelpers.h"

#include "common/sound/SoundUtils.h"
#include "data/GameModels.h"
#include "level/GameManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zarvok::popup {

int32_t PlayerTotalEnemy()
{
    if (!GameManager::Exists())
        return 0;
    DinoController* dino = GameManager::Instance().Dino.Get();
    DinoProfile* profile = dino ? dino->DinoProfile.Get() : nullptr;
    return profile ? profile->TotalEnemy : 0;
}

int32_t Times(int32_t meat, int32_t times)
{
    // Two int32 factors always fit in int64, so the clamp sees the true product: 1,000,000,000 x 3
    // gives 3,000,000,000 and comes back as 2,147,483,647.
    const int64_t product = int64_t{meat} * times;
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void PayTripleMeat(int32_t totalMeat, const zk::Ref<zk::GameObject>& buttonX3, const zk::Ref<zk::Label>& txtMeat,
                   const zk::Ref<zk::ParticleSystem>& effectMeat)
{
    SoundUtils::BuyOrUpgrade();
    SetShown(buttonX3, false);
    // The screen paid the single amount when it opened, so 2x completes the triple: for 40, 80 is
    // paid here and the label reads 120.
    GameModels::SetMeat(Times(totalMeat, 2));
    SetText(txtMeat, std::to_string(Times(totalMeat, 3)));
    if (zk::ParticleSystem* effect = effectMeat.Get()) {
        effect->gameObject().SetActive(true);
        effect->Play();
    }
}

} // namespace zarvok::popup
