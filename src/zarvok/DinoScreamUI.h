#pragma once
// The white flash over the screen when play starts and whenever the player's
// zarvok screams.

#include "framework/SingletonGame.h"
#include "platform/ui/Image.h"

namespace zarvok {

class DinoScreamUI : public SingletonGame<DinoScreamUI> {
public:
    static constexpr float FadeSeconds = 0.5f;

    zk::Ref<zk::Image> Scream;

    void Show();
};

} // namespace zarvok
