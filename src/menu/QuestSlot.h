#pragma once
// One quest row: its current target in the title, the progress as a number
// and a bar, the reward, and a claim button, a go button or a finished tick.
// A claimable row moves to the top shortly after each layout pass, a row
// with progress to the top at once and a finished row to the bottom.

#include "data/QuestModels.h"
#include "framework/MonoBase.h"

namespace zk {
class Label;
}

namespace zarvok {

class QuestSlot : public MonoBase {
public:
    static constexpr float SortDelay = 0.02f;

    zk::Ref<zk::Label> TxtTitle;
    zk::Ref<zk::Label> TxtProgress;
    zk::Ref<zk::Label> TxtMeat;
    zk::Ref<zk::GameObject> ProgressBar;
    zk::Ref<zk::GameObject> ButtonClaim;
    zk::Ref<zk::GameObject> ButtonGo;
    zk::Ref<zk::GameObject> TickIcon;

    void Config(const QuestConfig& c);
    void OnClickGo();
    void OnClickClaim();

    int32_t QuestId() const { return _c.Id; }

    // "击杀 [d] 公民" with the target in place of "[d]".
    static std::string TitleFor(const QuestConfig& c, int32_t target);

private:
    zk::Routine SortRoutine();
    void SetFill(float fill);

    QuestConfig _c;
    QuestOwner* _owner = nullptr;
};

} // namespace zarvok
