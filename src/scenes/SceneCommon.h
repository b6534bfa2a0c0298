#pragma once
// Pieces that every scene of the app holds: the sound manager with its player
// pool, the outside-service components (advertising, analytics, attribution)
// and the fade that opens the scene.

namespace zk {
class Scene;
class GameObject;
} // namespace zk

namespace zarvok {

// The sound manager, with every clip of the game, and the pool of its players.
void BuildSoundManager(zk::Scene& scene);
// Advertising (with the house ad units), the cloud service start-up and attribution.
void BuildServiceObjects(zk::Scene& scene);
// A full-screen black image on `canvas` that fades out as the scene opens.
void BuildFadeOut(zk::GameObject& canvas);

} // namespace zarvok
