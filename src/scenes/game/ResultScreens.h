#pragma once
// The campaign level's popup screens of the game scene: mission, win, lose,
// revive and pause, on their own canvas above the in-level interface.
// Buttons have stable names so that they can
// be pressed by path, e.g. "PopupCanvas/PopupWin/PanelMain/ButtonNext".

#include "platform/core/Scene.h"

namespace zarvok {

inline constexpr const char* PopupCanvasName = "PopupCanvas";
inline constexpr int PopupCanvasSortOrder = 20;

// Builds every screen (hidden); returns the canvas.
zk::GameObject& BuildResultScreens(zk::Scene& scene);

} // namespace zarvok
