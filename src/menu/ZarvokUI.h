#pragma once
// The lab's stage: one zarvok of the roster at a time, browsed with the
// previous/next arrows. Every owned zarvok shown is equipped at once (and
// saved); a locked one is shown under the lock overlay and a cold light, and
// the deploy button takes its locked look and refuses to deploy it.

#include "framework/SingletonGame.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class Image;
class Label;
class Light;
class Sprite;
} // namespace zk

namespace zarvok {

class ZarvokUI : public SingletonGame<ZarvokUI> {
public:
    static constexpr const char* LockedTitle = "confirm.warning"; // "Warning"
    static constexpr const char* LockedText = "lab.zarvok_locked"; // "Zarvok is locked"

    zk::Ref<zk::GameObject> PanelLocked;
    zk::Ref<zk::Light> LightLocked;
    zk::Vec4 ColorUnlock{1.0f};
    zk::Vec4 ColorLock{0.4f, 0.5f, 1.0f, 1.0f};
    zk::Ref<zk::Image> ButtonDeploy;
    zk::Ref<zk::Image> ButtonDeployMask;
    std::shared_ptr<zk::Sprite> ActiveSprite;
    std::shared_ptr<zk::Sprite> NoActiveSprite;
    zk::Vec4 ColorActive{1.0f};
    zk::Vec4 ColorNotActive{0.5f, 0.5f, 0.5f, 1.0f};
    // The zarvok's name over the stage ("Zarvok 3"); may be empty.
    zk::Ref<zk::Label> TxtName;
    // One preview per roster id.
    std::vector<zk::Ref<zk::GameObject>> DinoList;

    int32_t IndexId = 0;
    // Raised whenever the player browses, before the new zarvok is shown.
    zk::Event<> NavigateCallback;

    void Show(int32_t id);
    void OnClickNext();
    void OnClickPrev();
    void ShowCurrentDino();
    void OnClickDeploy();

protected:
    void Start() override;

private:
    void PaintDeploy(bool owned);
};

} // namespace zarvok
