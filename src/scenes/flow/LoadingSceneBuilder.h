#pragma once
// The loading scene: a title over the city at night, its skyline and landing
// pad; the long deployment (the rocket coming down onto the pad on its
// engine's flame) and the short loading view (the rocket on the pad, a bar).

namespace zk {
class Scene;
}

namespace zarvok {

void BuildLoadingScene(zk::Scene& scene);
void RegisterLoadingScene();

} // namespace zarvok
