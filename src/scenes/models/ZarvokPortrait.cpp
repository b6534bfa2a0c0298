#include "scenes/models/ZarvokPortrait.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Snapshot.h"
#include "platform/ui/Image.h"
#include "scenes/models/ZarvokModel.h"

#include <map>

namespace zarvok::models {

std::shared_ptr<zk::Sprite> ZarvokPortrait(int id)
{
    static std::map<int, std::shared_ptr<zk::Sprite>> cache;
    if (auto found = cache.find(id); found != cache.end())
        return found->second;
    // Built hidden in a scene of its own: nothing of it is drawn, simulated
    // or counted in the game's scene, and it is gone once pictured.
    // Building a zarvok draws from the game's random stream (its looks):
    // the picture must not change the run that asks for it.
    const zk::Rng saved = zk::Random::Global();
    zk::Scene studio("Portrait");
    zk::GameObject& root = studio.CreateObject("Zarvok");
    root.SetActive(false);
    BuildZarvok(root, id);
    const std::vector<uint8_t> pixels = zk::Snapshot(root, PortraitSize, PortraitSize);
    auto sprite = zk::Sprite::FromPixels(PortraitSize, PortraitSize, pixels.data());
    zk::Random::Global() = saved;
    cache[id] = sprite;
    return sprite;
}

void ZarvokPortraitImage::OnEnable()
{
    zk::Image* image = gameObject().GetComponent<zk::Image>();
    if (image && !image->SpritePicture)
        image->SpritePicture = ZarvokPortrait(Id);
}

} // namespace zarvok::models
