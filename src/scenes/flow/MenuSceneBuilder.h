#pragma once
// The menu scene: the equipped zarvok on a small stage, the meat counter, the
// deploy button, the mode choice and the deployment panel.

namespace zk {
class Scene;
}

namespace zarvok {

void BuildMenuScene(zk::Scene& scene);
void RegisterMenuScene();

} // namespace zarvok
