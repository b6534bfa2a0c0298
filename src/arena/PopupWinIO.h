#pragma once
// The arena's results list, when a match ends (time up or every rival dead)
// or after the loss screen: the player's place, the top four, a bottom row,
// the meat earned, and the way back to the menu.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <vector>

namespace zk {
class Label;
}

namespace zarvok {

class DinoProfile;
class WinIOSlot;

class PopupWinIO : public SingletonGame<PopupWinIO> {
public:
    static constexpr size_t TopRows = 4;

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtMeat;
    zk::Ref<zk::Label> TxtTitle;
    std::vector<zk::Ref<WinIOSlot>> Slots;
    zk::Ref<WinIOSlot> EndSlot;

    void Show();
    bool IsShown() const;
    void OnClickBack();
    void ShowInter();

    // What the last Show listed (tests, the run's report).
    const std::vector<const DinoProfile*>& Rows() const { return _rows; }
    const DinoProfile* BottomRow() const { return _bottom; }

private:
    std::vector<const DinoProfile*> _rows;
    const DinoProfile* _bottom = nullptr;
    bool _shown = false;
};

} // namespace zarvok
