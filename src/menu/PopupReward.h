#pragma once
// The small popup that shows what a claim paid: "+amount" beside the meat
// icon, or the picture of the zarvok granted.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "vocab/GameEnum.h"

#include <vector>

namespace zk {
class Label;
}

namespace zarvok {

class PopupReward : public SingletonGame<PopupReward> {
public:
    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtValue;
    zk::Ref<zk::GameObject> MeatIcon;
    // The picture of zarvok id is at index id - 1 (the list starts with zarvok 1).
    std::vector<zk::Ref<zk::GameObject>> DinoList;

    void Show(GameEnum::RewardType type, int32_t value);
    void Hide();
    bool IsShown() const;
};

} // namespace zarvok
