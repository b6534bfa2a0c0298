// Animating a crowd and a few zarvoks must not touch the heap once running:
// baked clips, pose states, cross-fades and state changes included.

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/models/CitizenModels.h"
#include "scenes/models/ZarvokModel.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zarvok::models;

TEST(AnimationAllocationTest, CrowdAndZarvoksAnimateWithoutAllocating)
{
    zk::Engine engine;
    zk::Scene& s = zk::SceneManager::Active();
    std::vector<zk::Animator*> zarvoks;
    for (int i = 0; i < 300; ++i) {
        CitizenParts p = BuildCitizen(s.CreateObject("Citizen"), CitizenKind(i % CitizenKindCount), i,
                                      i % 10 == 0 ? CitizenRig::Rigged : CitizenRig::Baked);
        if (p.Baked)
            p.Baked->Play(1);
        else
            p.Animator->Play("Run");
    }
    for (int id = 0; id < 10; ++id)
        zarvoks.push_back(BuildZarvok(s.CreateObject("Zarvok"), id).Animator.Get());
    engine.Ticks(10);

    uint64_t before = zk::testing::AllocationCount();
    for (int t = 0; t < 240; ++t) {
        // Walk every zarvok through its states while the crowd runs.
        for (size_t z = 0; z < zarvoks.size(); ++z) {
            int phase = (t / 30 + int(z)) % 4;
            zarvoks[z]->SetBool("IsRun", phase == 1 || phase == 2);
            zarvoks[z]->SetBool("IsBite", phase == 2);
            if (t % 120 == 119)
                zarvoks[z]->SetTrigger("Death");
            if (t % 120 == 0)
                zarvoks[z]->Play("Idle");
        }
        engine.Tick();
    }
    EXPECT_EQ(zk::testing::AllocationCount() - before, 0u);
}

} // namespace
