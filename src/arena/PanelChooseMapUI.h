#pragma once
// The map choice of the arena popup: map 1 always, map 2 once the campaign
// is past its required level (until then a cover reads "Require LV.25").

#include "framework/MonoBase.h"

namespace zk {
class Label;
}

namespace zarvok {

class PanelChooseMapUI : public MonoBase {
public:
    zk::Ref<zk::GameObject> ButtonJoinMap2;
    zk::Ref<zk::GameObject> Map2Mask;
    zk::Ref<zk::Label> TxtRequire;

    void Show();
    void OnClickJoinMap1();
    void OnClickJoinMap2();
};

} // namespace zarvok
