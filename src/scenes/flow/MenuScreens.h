#pragma once
// The menu's screens, laid out beside the menu scene's builder. Every button
// has a stable name, so that tests and the built-in player press them by
// path, e.g. "MenuPopups/PopupQuest/PanelMain/Content/QuestSlot_0/ButtonClaim".

#include "platform/core/Scene.h"

namespace zarvok {

inline constexpr const char* MenuCanvasName = "MenuCanvas";
inline constexpr const char* MenuPopupsName = "MenuPopups";

// The menu's buttons by path, for the UI driver (tests, the built-in player).
namespace menu_paths {
inline constexpr const char* Deploy = "MenuCanvas/ButtonDeploy";
inline constexpr const char* Next = "MenuCanvas/ButtonNext";
inline constexpr const char* Prev = "MenuCanvas/ButtonPrev";
inline constexpr const char* Lab = "MenuCanvas/BottomBar/Panel/ButtonZarvok";
inline constexpr const char* Login = "MenuCanvas/BottomBar/Panel/ButtonLogin";
inline constexpr const char* Quest = "MenuCanvas/BottomBar/Panel/ButtonQuest";
inline constexpr const char* Setting = "MenuCanvas/BottomBar/Panel/ButtonSetting";
inline constexpr const char* LabPanel = "MenuCanvas/LabPanel/Panel";
inline constexpr const char* Campaign = "MenuCanvas/PopupDeployMode/Panel/ButtonCampaign";
inline constexpr const char* LoginPanel = "MenuPopups/PopupLoginReward/PanelMain";
inline constexpr const char* QuestContent = "MenuPopups/PopupQuest/PanelMain/Content";
inline constexpr const char* SettingsPanel = "MenuPopups/PopupSettings/PanelMain";
inline constexpr const char* RewardPanel = "MenuPopups/PopupReward/PanelMain";
} // namespace menu_paths

// The lab's slide-up panel (PanelUpgradeUI) on the menu's canvas; returns the panel.
zk::GameObject& BuildLabPanel(zk::GameObject& canvas);
// The login-reward, reward, quest and settings popups on their own canvas.
void BuildMenuPopups(zk::Scene& scene);

} // namespace zarvok
