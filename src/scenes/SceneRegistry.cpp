#include "scenes/SceneRegistry.h"

namespace zarvok {

std::string RegisterScenes()
{
    // The splash, menu, loading and game scenes register here as they are built.
    return {};
}

} // namespace zarvok
