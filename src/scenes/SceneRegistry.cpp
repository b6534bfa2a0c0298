#include "scenes/SceneRegistry.h"

#include "scenes/GalleryScene.h"

namespace zarvok {

std::string RegisterScenes()
{
    // The splash, menu, loading and game scenes register here as they are built.
    RegisterGalleryScenes();
    return {};
}

} // namespace zarvok
