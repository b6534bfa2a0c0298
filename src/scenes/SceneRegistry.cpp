/*
 * Loads the level kinds from the content folder, registers the scene builders and names the scene
 * a run starts in. A content error is logged and the work goes on, but with no level kinds at all
 * only the gallery scenes are registered and the returned name is empty.
 */
#include "scenes/SceneRegistry.h"

#include "common/ContentFolders.h"
#include "level/LevelKinds.h"
#include "platform/core/Log.h"
#include "scenes/flow/LoadingSceneBuilder.h"
#include "scenes/flow/MenuSceneBuilder.h"
#include "scenes/flow/SplashSceneBuilder.h"
#include "scenes/GalleryScene.h"
#include "scenes/game/GameScene.h"
#include "vocab/Constants.h"

#include <optional>

namespace zarvok {

std::string RegisterScenes()
{
    RegisterGalleryScenes();
    // Static, so the loaded kinds outlive this call along with anything that still refers to them.
    static std::optional<LevelKinds> kinds;
    std::vector<std::string> errors;
    kinds = LoadLevelKindsFile(LevelKindsPath(), errors);
    for (const std::string& e : errors)
        zk::Log::Error("content: " + e);
    if (!kinds)
        return {};
    for (const std::string& e : RegisterGameScene(*kinds))
        zk::Log::Error("content: " + e);
    RegisterSplashScene();
    RegisterMenuScene();
    RegisterLoadingScene();
    return Constants::SplashScene;
}

} // namespace zarvok
