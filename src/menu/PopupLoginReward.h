#pragma once
// The daily login reward: five days, each with a claim button or a tick.
// When the menu opens the reward day advances, once per calendar day; once
// every zarvok is owned or the ladder is done, the menu's login button goes.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <vector>

namespace zarvok {

class LoginRewardSlot;

class PopupLoginReward : public SingletonGame<PopupLoginReward> {
public:
    static constexpr const char* ButtonLoginName = "ButtonLogin";

    zk::Ref<::zarvok::PopupBase> PopupBase;
    std::vector<zk::Ref<LoginRewardSlot>> Slots;

    void Check();
    void Show();
    void Hide();
    bool IsShown() const;
    // The day's advance; runs once per scene, whoever asks first.
    void AdvanceDay();

protected:
    void Start() override;

private:
    bool _advanced = false;
};

} // namespace zarvok
