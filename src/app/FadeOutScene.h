#pragma once
// Opens a scene from black: the fade image goes transparent over 1 s, then
// hides and the zarvok's scream plays. Real time: the mission screen slows
// the game as a level opens.

#include "framework/MonoBase.h"

namespace zk {
class Image;
}

namespace zarvok {

class FadeOutScene : public MonoBase {
public:
    static constexpr float FadeSeconds = 1.0f;

    zk::Ref<zk::Image> Fade;

protected:
    void Start() override;

private:
    zk::Routine Finish();
};

} // namespace zarvok
