#pragma once
// The arena's loss screen, when the player's zarvok dies: what killed it (a
// rival with its flag and zarvok picture, or the atom bomb) and the meat
// earned; it leads on to the results list.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <vector>

namespace zk {
class Image;
class Label;
} // namespace zk

namespace zarvok {

class PopupLoseIO : public SingletonGame<PopupLoseIO> {
public:
    static constexpr const char* BombNameKey = "arena.bomb_name"; // "Atom Bomb"

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Image> Flag;
    zk::Ref<zk::Label> TxtRivalName;
    zk::Ref<zk::Label> TxtMeat;
    zk::Ref<zk::GameObject> AtomBomb;
    // One picture per zarvok kind, indexed by roster id.
    std::vector<zk::Ref<zk::GameObject>> DinoList;

    void Show();
    bool IsShown() const;
    void OnClickContinue();

private:
    bool _shown = false;
};

} // namespace zarvok
