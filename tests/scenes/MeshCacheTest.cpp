// Every level builds its own city; the model cache keeps a mesh only while a
// scene uses it, so playing level after level does not keep every city ever
// played (a whole career grew to 121 MB, one level needs about 35).

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Settings.h"
#include "scenes/SceneRegistry.h"
#include "scenes/models/ModelKit.h"
#include "support/AutoplayLevel.h"
#include "vocab/Constants.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace zarvok {
namespace {

TEST(MeshCacheTest, AMeshIsKeptWhileHeldAndForgottenAfter)
{
    int builds = 0;
    const auto build = [&builds] {
        ++builds;
        return std::make_shared<const zk::Mesh>(*models::UnitBoxMesh());
    };
    {
        const zk::MeshPtr held = models::CachedMesh("test/held", build);
        models::CachedMesh("test/loose", build);
        models::DropUnusedMeshes();
        EXPECT_EQ(models::CachedMesh("test/held", build), held) << "still in use: the same mesh";
        models::CachedMesh("test/loose", build);
        EXPECT_EQ(builds, 3) << "the unused one was built again";
    }
    models::DropUnusedMeshes();
}

// The meshes the active scene draws with.
std::set<const zk::Mesh*> SceneMeshes(std::vector<std::weak_ptr<const zk::Mesh>>* keep = nullptr)
{
    std::vector<zk::MeshRenderer*> renderers;
    zk::SceneManager::Active().FindObjectsOfType(renderers);
    std::set<const zk::Mesh*> meshes;
    for (const zk::MeshRenderer* r : renderers)
        if (const zk::MeshPtr& mesh = r->GetMesh(); mesh && meshes.insert(mesh.get()).second && keep)
            keep->push_back(mesh);
    return meshes;
}

TEST(MeshCacheTest, TheNextLevelLetsTheLastCityGo)
{
    zk::Engine engine;
    zk::Settings::Close();
    RegisterScenes();
    test::PrepareAutoplay(60);
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
    std::vector<std::weak_ptr<const zk::Mesh>> last;
    SceneMeshes(&last);
    ASSERT_GT(last.size(), 20u);

    test::PrepareAutoplay(30);
    ASSERT_TRUE(zk::SceneManager::LoadSceneNow(Constants::GameScene));
    const std::set<const zk::Mesh*> now = SceneMeshes();
    size_t kept = 0, shared = 0;
    for (const auto& weak : last)
        if (zk::MeshPtr mesh = weak.lock())
            ++(now.count(mesh.get()) ? shared : kept);
    EXPECT_EQ(kept, 0u) << "meshes of level 60 that level 30 does not draw are still held";
    EXPECT_LT(shared, last.size()) << "the two cities differ, or the check above proves nothing";
}

} // namespace
} // namespace zarvok
