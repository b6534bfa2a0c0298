#pragma once
// The shared yes/no message box. Calls chain:
//   PopupConfirm::Instance().Show("Warning", "肉不够", [] { ... }).HideNo();
// The popup sound is played through PlayPopupSound, which the sound code sets
// once (to SoundUtils' popup sound); until then the box opens silently.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "platform/text/Strings.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string_view>

namespace zarvok {

class PopupConfirm : public SingletonGame<PopupConfirm> {
public:
    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtMessage;
    zk::Ref<zk::Label> TxtTitle;
    zk::Ref<zk::Label> TxtNo;
    zk::Ref<zk::Label> TxtYes;
    // Their zk::Button clicks are bound to OnClickYes / OnClickNo when the box is created.
    zk::Ref<zk::GameObject> ButtonYes;
    zk::Ref<zk::GameObject> ButtonNo;
    std::function<void()> YesCallback;
    std::function<void()> NoCallback;

    static inline std::function<void()> PlayPopupSound;

    // Empty callbacks leave the stored ones as they are.
    PopupConfirm& Show(std::string_view title, std::string_view text, std::function<void()> yes = {},
                       std::function<void()> no = {});
    // The same with the title and text from the text table.
    PopupConfirm& Show(zk::TextKey title, zk::TextKey text, std::function<void()> yes = {},
                       std::function<void()> no = {});
    PopupConfirm& HideYes();
    PopupConfirm& HideNo();
    PopupConfirm& EditTextYes(std::string_view text);
    PopupConfirm& EditTextNo(std::string_view text);

    void OnClickYes();
    void OnClickNo();
    void OnClickExit();
    // Forgets both callbacks and closes at once.
    void Hide();

protected:
    void Awake() override;

private:
    void Answer(std::function<void()>& callback);
};

} // namespace zarvok
