#pragma once
// The short cut scene between the menu and a level. After a change of zarvok
// (and before the very first level) the long deployment plays; otherwise a
// short loading view. Then the game scene is loaded.

#include "framework/SingletonGame.h"

namespace zk {
class Image;
class Label;
} // namespace zk

namespace zarvok {

class LoadingScene : public SingletonGame<LoadingScene> {
public:
    static constexpr float OldDeploySeconds = 2.0f;
    static constexpr float NewDeploySeconds = 4.2f;

    zk::Ref<zk::Label> TxtTitle;
    zk::Ref<zk::GameObject> NewDeploy;
    zk::Ref<zk::GameObject> OldDeploy;
    // Fills while the short view waits (may be empty).
    zk::Ref<zk::Image> LoadingBar;

    // Available to the deployment animation.
    void OnSpaceShipFly();

    // True once Start has chosen the long deployment.
    bool IsNewDeploy() const { return _newDeploy; }

protected:
    void Start() override;
    void Update() override;

private:
    zk::Routine LoadGame(float seconds);

    bool _newDeploy = false;
    float _wait = 0.0f;
    float _waited = 0.0f;
};

} // namespace zarvok
