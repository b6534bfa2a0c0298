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
    // Drawn when its pixels are first needed (shown on screen), not when a
    // screen asks for it: a headless run never pays for the picture.
    // Built hidden in a scene of its own: nothing of it is drawn, simulated
    // or counted in the game's scene, and it is gone once pictured.
    // Building a zarvok draws from the game's random stream (its looks):
    // the picture must not change the run, whenever it is drawn.
    auto sprite = zk::Sprite::FromMaker(PortraitSize, PortraitSize, [id] {
        const zk::Rng saved = zk::Random::Global();
        std::vector<uint8_t> pixels;
        {
            zk::Scene studio("Portrait");
            zk::GameObject& root = studio.CreateObject("Zarvok");
            root.SetActive(false);
            BuildZarvok(root, id);
            pixels = zk::Snapshot(root, PortraitSize, PortraitSize);
        }
        zk::Random::Global() = saved;
        return pixels;
    });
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
