#pragma once
// The splash scene: the game's title on black while the record loads.

namespace zk {
class Scene;
}

namespace zarvok {

void BuildSplashScene(zk::Scene& scene);
void RegisterSplashScene();

} // namespace zarvok
