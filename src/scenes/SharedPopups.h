#pragma once
// Screens that the menu and the game scene both hold: the yes/no message box
// and the developer panel (on H). Each goes on its own canvas above the
// scene's other screens, with stable names for pressing by path, e.g.
// "HackCanvas/PopupHack/PanelMain/BtnTangThit".

#include "platform/core/Scene.h"

namespace zarvok {

inline constexpr const char* ConfirmCanvasName = "ConfirmCanvas";
inline constexpr const char* HackCanvasName = "HackCanvas";

void BuildPopupConfirm(zk::Scene& scene);
void BuildPopupHack(zk::Scene& scene);

} // namespace zarvok
