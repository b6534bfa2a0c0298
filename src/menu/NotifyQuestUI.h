#pragma once
// The dot on the menu's quest button: shown while some quest can be claimed.

#include "framework/SingletonGame.h"

namespace zarvok {

class NotifyQuestUI : public SingletonGame<NotifyQuestUI> {
public:
    zk::Ref<zk::GameObject> Notify;

    void Check();

protected:
    void Start() override { Check(); }
};

} // namespace zarvok
