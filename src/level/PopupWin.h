#pragma once
// The win screen of a campaign level: pays the level's meat (tripled by a
// rewarded advertisement, once), shows how far the next zarvok unlocked by
// level is (or lets the player claim it), and leads to the next level, the
// menu or the equipped zarvok's upgrades.

#include "framework/PopupBase.h"
#include "framework/SingletonGame.h"
#include "level/DinoReward.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <vector>

namespace zk {
class Image;
class Label;
class ParticleSystem;
} // namespace zk

namespace zarvok {

struct DinoConfig;

class PopupWin : public SingletonGame<PopupWin> {
public:
    zk::Ref<::zarvok::PopupBase> PopupBase;
    zk::Ref<zk::Label> TxtTitle;
    zk::Ref<zk::Label> TxtMeat;
    zk::Ref<zk::Label> TxtLevelReward;
    // Filled (0..1) with the way to the next zarvok's unlock level.
    zk::Ref<zk::Image> BarReward;
    zk::Ref<zk::ParticleSystem> EffectMeat;
    zk::Ref<zk::GameObject> ButtonX3;
    zk::Ref<zk::GameObject> PanelZarvokReward;
    zk::Ref<zk::GameObject> PanelZarvokPlay;
    zk::Ref<zk::GameObject> ButtonClaim;
    zk::Ref<zk::GameObject> Unlocked;
    zk::Ref<zk::GameObject> PanelProgress;
    std::vector<zk::Ref<DinoReward>> DinoList;
    // A picture per zarvok, indexed by roster id.
    std::vector<zk::Ref<zk::GameObject>> DinoPlayList;

    // Raised each time the screen opens.
    zk::Event<> OnShowCallback;

    void Show();
    bool IsShown() const;

    void OnClickClaim();
    void OnClickX3();
    void OnClickMenu();
    void OnClickReplay();
    void OnClickNext();

    int32_t TotalMeat() const { return _totalMeat; }
    bool IsWatchAds() const { return _isWatchAds; }
    // The next zarvok unlocked by level, as found when the screen opened.
    const DinoConfig* DinoNext() const { return _dinoNext; }

private:
    void ShowDinoNext(int32_t level);
    void ShowDinoPlay();
    void OnWatchedX3();

    int32_t _totalMeat = 0;
    bool _isWatchAds = false;
    const DinoConfig* _dinoNext = nullptr;
};

} // namespace zarvok
