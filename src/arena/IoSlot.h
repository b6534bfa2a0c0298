#pragma once
// One participant's slot of the matchmaking screen: a spinner while it
// waits, then the participant's flag and name once it has "joined" (the
// player at once, a rival after a short random wait).

#include "arena/IoUser.h"
#include "framework/MonoBase.h"

namespace zk {
class Image;
class Label;
} // namespace zk

namespace zarvok {

class IoSlot : public MonoBase {
public:
    static constexpr float JoinMin = 0.3f;
    static constexpr float JoinMax = 2.0f;

    zk::Ref<zk::GameObject> Loading;
    zk::Ref<zk::GameObject> User;
    zk::Ref<zk::Image> Flag;
    zk::Ref<zk::Label> TxtUserName;

    void Config(const IoUser& user);
    bool IsJoined() const { return _joined; }
    const IoUser& ShownUser() const { return _user; }

private:
    void Join();
    zk::Routine JoinRoutine(float wait);

    IoUser _user;
    bool _joined = false;
};

} // namespace zarvok
