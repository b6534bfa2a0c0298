#pragma once
// The menu's way into an arena match: the player's arena statistics, the
// internet check (a waiting panel while offline), the map choice, then the
// matchmaking: ten slots fill one by one with the player and nine rivals,
// and the deployment starts two seconds after the last one.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <cstdint>
#include <vector>

namespace zk {
class Label;
}

namespace zarvok {

class IoSlot;
class PanelChooseMapUI;

class PopupMultiPlayerConfig : public SingletonGame<PopupMultiPlayerConfig> {
public:
    static constexpr float ReconnectSeconds = 0.5f;
    static constexpr float StartDelay = 2.0f;
    static constexpr int RivalCount = 9;

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtTotalPlay;
    zk::Ref<zk::Label> TxtTotalWin;
    zk::Ref<zk::Label> TxtTotalKills;
    zk::Ref<zk::GameObject> PanelIo;
    zk::Ref<zk::GameObject> PanelCheckInternet;
    zk::Ref<PanelChooseMapUI> PanelChooseMap;
    std::vector<zk::Ref<IoSlot>> Slots;

    int32_t TotalUserJoin = 0;

    void Show();
    void Check();
    void AddUser();
    void Hide();
    void OnClickClose();

    bool IsShown() const;
    // The start-game routine has begun (tests, the bot).
    int32_t StartsBegun() const { return _startsBegun; }

private:
    void ShowMapChoice();
    zk::Routine ReconnectRoutine();
    zk::Routine StartGameRoutine();

    int32_t _startsBegun = 0;
    bool _shown = false;
};

} // namespace zarvok
