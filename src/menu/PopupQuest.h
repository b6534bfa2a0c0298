#pragma once
// The fifteen quests, one row each, claimable ones first. The rows are made
// from the slot template the first time the popup opens and laid out again
// at every opening and after every claim.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"

#include <memory>
#include <vector>

namespace zk {
class Template;
}

namespace zarvok {

class QuestSlot;

class PopupQuest : public SingletonGame<PopupQuest> {
public:
    zk::Ref<::zarvok::PopupBase> PopupBase;
    // Builds one row; its root holds a QuestSlot.
    std::shared_ptr<const zk::Template> QuestSlot;
    zk::Ref<zk::GameObject> Content;

    void Show();
    void Reset();
    void Hide();
    bool IsShown() const;

    // The rows in quest-table order.
    const std::vector<zk::Ref<::zarvok::QuestSlot>>& Slots() const { return _slots; }

private:
    bool _isLoaded = false;
    std::vector<zk::Ref<::zarvok::QuestSlot>> _slots;
};

} // namespace zarvok
