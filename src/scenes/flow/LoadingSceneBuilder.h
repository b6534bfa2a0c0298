#pragma once
// The loading scene: a title, the long deployment (a drop ship falling onto
// the city) and the short loading view.

namespace zk {
class Scene;
}

namespace zarvok {

void BuildLoadingScene(zk::Scene& scene);
void RegisterLoadingScene();

} // namespace zarvok
