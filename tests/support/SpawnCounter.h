#pragma once
// Counts how often pooled objects were taken from their pool, by template name.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

#include <string_view>
#include <vector>

namespace zarvok::test {

// Counts the times its object was taken from the pool.
class SpawnCounter : public zk::Component {
public:
    int Spawns = 0;

protected:
    void OnEnable() override { ++Spawns; }
};

// Times objects named `templateName` in the active scene were spawned so far.
inline int CountSpawns(std::string_view templateName)
{
    int n = 0;
    std::vector<SpawnCounter*> all;
    for (const zk::GameObject* root : zk::SceneManager::Active().Roots())
        root->GetComponentsInChildren<SpawnCounter>(all, true);
    for (SpawnCounter* c : all)
        if (c->gameObject().Name() == templateName)
            n += c->Spawns;
    return n;
}

} // namespace zarvok::test
