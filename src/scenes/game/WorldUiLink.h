#pragma once
// Ties a screen-space UI object (a name plate, a floating text) to a world
// object: the UI object follows it on screen, shows while it is active and
// goes when it is destroyed. UI lives under a canvas, the world object
// wherever the game puts it (a pool, a zarvok).

#include "framework/MonoBase.h"

namespace zarvok {

class WorldUiLink : public MonoBase {
public:
    zk::Ref<zk::GameObject> Ui;

    // Makes an object under the world-space canvas that follows `target`
    // (lifted by `offset`), linked to it as above. Null when the scene has no
    // "WorldCanvas".
    static zk::GameObject* Create(zk::GameObject& target, std::string name, zk::Vec3 offset);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace zarvok
