#pragma once
// The menu's meat counter. A change of the balance is saved at once; the
// number on screen counts to the new total over CountSeconds, and the lab's
// panel, if open, lays itself out again for the new balance.

#include "framework/SingletonGame.h"

#include <cstdint>

namespace zk {
class Label;
}

namespace zarvok {

class PanelMeatUI : public SingletonGame<PanelMeatUI> {
public:
    static constexpr float CountSeconds = 0.6f;

    zk::Ref<zk::Label> TxtMeat;

    // Adds `meat` (negative to spend; the balance stays at 0 or above).
    void UpdateMeat(int32_t meat);
    // The number on screen now (mid-count while counting).
    int64_t Shown() const { return _shown; }

protected:
    void Start() override;

private:
    void ShowValue(int64_t value);

    int64_t _shown = 0;
};

} // namespace zarvok
