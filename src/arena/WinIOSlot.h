#pragma once
// One row of the arena's results list: place, name, eaten total, level and
// flag, or a skull for a participant put out of the match.

#include "framework/MonoBase.h"

namespace zk {
class Image;
class Label;
} // namespace zk

namespace zarvok {

class DinoProfile;

class WinIOSlot : public MonoBase {
public:
    zk::Ref<zk::Label> TxtStt;
    zk::Ref<zk::Label> TxtUserName;
    zk::Ref<zk::Label> TxtKill;
    zk::Ref<zk::Label> TxtLevel;
    zk::Ref<zk::Image> Flag;
    zk::Ref<zk::GameObject> SkullIcon;

    void Config(const DinoProfile& p);
};

} // namespace zarvok
