#pragma once
// One day of the login-reward ladder: a claim button while the day is
// reached and unclaimed, a tick once claimed, neither for a day to come.

#include "data/LoginRewardModels.h"
#include "framework/MonoBase.h"

namespace zk {
class Label;
}

namespace zarvok {

class LoginRewardSlot : public MonoBase {
public:
    zk::Ref<zk::Label> TxtDay;
    zk::Ref<zk::Label> TxtValue; // may be empty on slots that show a zarvok
    zk::Ref<zk::GameObject> ButtonClaim;
    zk::Ref<zk::GameObject> TickIcon;

    void Config(const LoginRewardConfig& c);
    void OnClickClaim();

private:
    LoginRewardConfig _c;
};

} // namespace zarvok
