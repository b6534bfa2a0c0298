#pragma once
// The campaign level's popup screens of the game scene: mission, win, lose,
// revive and pause, on their own canvas above the in-level interface, and
// the level hooks that open them. Buttons have stable names so that they can
// be pressed by path, e.g. "PopupCanvas/PopupWin/PanelMain/ButtonNext".

#include "platform/core/Scene.h"

namespace zarvok {

inline constexpr const char* PopupCanvasName = "PopupCanvas";
inline constexpr int PopupCanvasSortOrder = 20;

// Builds every screen (hidden) and points the level hooks at them; returns the canvas.
zk::GameObject& BuildResultScreens(zk::Scene& scene);

// The mission, win and pause hooks open this scene's screens (a scene without
// them opens nothing); the level-start hooks send the analytics events.
void ConnectLevelHooks();

} // namespace zarvok
