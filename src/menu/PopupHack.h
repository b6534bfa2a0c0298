#pragma once
// The developer panel, opened with the H key in the menu and in a level; the
// game stands still while it is open. In the menu it plays any campaign
// level, adds meat and unlocks every zarvok; in a level it hides the
// interface, levels the zarvok up, boosts its power and switches shadows.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <optional>
#include <string_view>

namespace zk {
class InputField;
}

namespace zarvok {

class PopupHack : public SingletonGame<PopupHack> {
public:
    static constexpr int32_t MeatBonus = 9999999;
    static constexpr float PowerBonus = 10.0f;
    static constexpr float HiddenScale = 0.01f;
    // The in-level interface that BtnAnUi hides and shows.
    static constexpr std::string_view InterfaceNames[] = {"ButtonPause", "PanelLevelUp", "PanelItems", "PanelMode",
                                                          "PanelRank"};

    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::GameObject> BtnAnUi;
    zk::Ref<zk::GameObject> BtnTangLevel;
    zk::Ref<zk::GameObject> BtnTangSucManh;
    zk::Ref<zk::GameObject> BtnTangThit;
    zk::Ref<zk::GameObject> BtnTangUnlockAll;
    zk::Ref<zk::GameObject> BtnShadow;
    zk::Ref<zk::GameObject> PanelPlay;
    zk::Ref<zk::InputField> Input;

    void Show();
    void Hide();
    bool IsShown() const;

    void OnClickPlay();
    void OnClickTangThit();
    void OnClickUnlockAll();
    void OnClickTangLevel();
    void OnClickTangSucManh();
    void OnClickAnUi();
    void OnClickShadow();

    bool IsHideUi() const { return _isHideUi; }
    // A campaign level number 1..60, or none.
    static std::optional<int> ParseLevel(std::string_view text);

protected:
    void Update() override;

private:
    bool _isHideUi = false;
};

} // namespace zarvok
