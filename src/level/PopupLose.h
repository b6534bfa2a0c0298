#pragma once
// The lose screen of a campaign level. Until the result screens are built,
// opening it logs "Level lost" and raises OnShowCallback, which a runner can
// listen to.

#include "framework/SingletonGame.h"
#include "platform/core/Event.h"

namespace zarvok {

class PopupLose : public SingletonGame<PopupLose> {
public:
    zk::Event<> OnShowCallback;

    void Show();
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

} // namespace zarvok
