#pragma once
// The lose screen of a campaign level: pays what the player's zarvok ate
// (tripled by a rewarded advertisement, once) and leads to a replay of the
// same level or to the menu.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace zk {
class Label;
class ParticleSystem;
} // namespace zk

namespace zarvok {

class PopupLose : public SingletonGame<PopupLose> {
public:
    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtMeat;
    zk::Ref<zk::Label> TxtTitle;
    zk::Ref<zk::GameObject> ButtonX3;
    zk::Ref<zk::ParticleSystem> EffectMeat;

    // Raised each time the screen opens.
    zk::Event<> OnShowCallback;

    void Show();
    bool IsShown() const;

    void OnClickX3();
    void OnClickReplay();
    void OnClickMenu();

    int32_t TotalMeat() const { return _totalMeat; }
    bool IsWatchAds() const { return _isWatchAds; }

private:
    void OnWatchedX3();

    int32_t _totalMeat = 0;
    bool _isWatchAds = false;
    // Opened, for a screen without a layout (no PopupBase to ask).
    bool _shown = false;
};

} // namespace zarvok
