#pragma once
// The dot on the menu's login-reward button: shown while today's reward
// waits to be claimed.

#include "framework/SingletonGame.h"

namespace zarvok {

class NotifyLoginUI : public SingletonGame<NotifyLoginUI> {
public:
    zk::Ref<zk::GameObject> Notify;

    void Check();

protected:
    void Start() override;
};

} // namespace zarvok
