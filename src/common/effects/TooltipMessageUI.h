#pragma once
// The short message panel of a level. Each message starts its own hide
// timer and none cancels an older one: a second message shown early is
// hidden when the first one's time runs out.

#include "framework/SingletonGame.h"
#include "platform/ui/Label.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

class TooltipMessageUI : public SingletonGame<TooltipMessageUI> {
public:
    zk::Ref<zk::GameObject> Panel;
    zk::Ref<zk::Label> TxtMessage;

    void Show(std::string_view message, float timeHide);
    // The text of a key of the text table, its placeholders filled with `args`.
    void ShowKey(std::string_view key, std::vector<std::string> args, float timeHide);

private:
    zk::Routine HideRoutine(float timeHide);
};

} // namespace zarvok
