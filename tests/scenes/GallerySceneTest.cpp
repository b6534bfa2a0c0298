/*
 * Loads each showcase scene in an engine of its own, runs it for 90 ticks and compares the number
 * of renderers with the number of different meshes they use, so models that stop sharing push a
 * scene over its limit.
 */
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneRegistry.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The showcase scenes load headless, run, and stay a handful of meshes however many things they show.
TEST(GallerySceneTest, ShowcasesLoadRunAndShareMeshes)
{
    struct Case {
        const char* Scene;
        size_t MinRenderers;
        size_t MaxMeshes;
    } cases[] = {
        {"Gallery", 16 * 8, 16 * 6 + 12}, // eight moving parts each
        {"GalleryStreet", 90, 70},
        {"GalleryEffects", 40, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scene);
        zk::Engine engine;
        // With a start position of 0, rfind can match only at the front of the string. The result
        // npos therefore means that the returned name does not begin with "Gallery".
        EXPECT_EQ(zarvok::RegisterScenes().rfind("Gallery", 0), std::string::npos)
            << "a showcase is never where the game starts";
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(c.Scene));
        engine.Ticks(90);
        std::vector<zk::MeshRenderer*> renderers;
        zk::SceneManager::Active().FindObjectsOfType(renderers);
        std::set<const zk::Mesh*> meshes;
        for (auto* r : renderers)
            meshes.insert(r->GetMesh().get());
        EXPECT_GE(renderers.size(), c.MinRenderers);
        EXPECT_LE(meshes.size(), c.MaxMeshes) << renderers.size() << " renderers";
        zk::SceneManager::Shutdown();
    }
}

} // namespace
