// Planning a frame of a busy street must not touch the heap once running: a
// walking crowd (instanced), moving unique parts (baked into the stream) and
// a still city of unique buildings (merged once, then left alone).

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/FramePlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zk;

TEST(FramePlanAllocationTest, SteadyFramesPlanWithoutAllocating)
{
    Engine engine;
    Scene& s = SceneManager::Active();
    GameObject& cam = s.CreateObject("cam");
    cam.transform().SetPosition({0, 40, -40});
    cam.transform().LookAt({0, 0, 10});
    Camera& camera = cam.AddComponent<Camera>();
    std::vector<Transform*> moving;
    MeshPtr citizen = Primitives::Capsule(0.3f, 1.6f);
    for (int i = 0; i < 400; ++i) {
        GameObject& c = s.CreateObject("citizen");
        c.transform().SetPosition({float(i % 40) - 20.0f, 0.8f, float(i / 40)});
        c.AddComponent<MeshRenderer>(citizen);
        moving.push_back(&c.transform());
    }
    for (int i = 0; i < 12; ++i) {
        GameObject& p = s.CreateObject("part");
        p.transform().SetPosition({float(i), 2, 5});
        p.AddComponent<MeshRenderer>(Primitives::Sphere(0.4f + 0.05f * float(i), 8, 6));
        moving.push_back(&p.transform());
    }
    for (int i = 0; i < 150; ++i) {
        GameObject& b = s.CreateObject("building");
        b.transform().SetPosition({float(i % 15) * 8.0f - 60.0f, 5, float(i / 15) * 8.0f + 20.0f});
        b.AddComponent<MeshRenderer>(Primitives::Box({5, 6.0f + float(i % 9), 5}));
    }
    const Mat4 shadow = glm::orthoLH_NO(-80.0f, 80.0f, -80.0f, 80.0f, -100.0f, 100.0f) *
                        glm::lookAtLH(Vec3(0), Vec3(0, -1, 0.3f), Vec3(0, 1, 0));
    FramePlan plan;
    auto frame = [&] {
        for (Transform* t : moving)
            t->Translate({0.0f, 0.0f, 0.01f});
        plan.Build(MakeViewSetup(camera, {1280, 720}), &shadow);
    };
    // The first frames bake the whole city into the stream before it counts as
    // still; the room that took is given back a few seconds later.
    frame();
    const size_t burst = plan.StreamCapacity();
    for (int f = 0; f < 300; ++f)
        frame();
    ASSERT_EQ(plan.MergedObjects(), 150u);
    EXPECT_LT(plan.StreamCapacity() * 2, burst);

    const uint64_t before = zk::testing::AllocationCount();
    for (int f = 0; f < 300; ++f)
        frame();
    EXPECT_EQ(zk::testing::AllocationCount() - before, 0u);
    EXPECT_EQ(plan.MergedRebuilt(), 0u);
}

} // namespace
