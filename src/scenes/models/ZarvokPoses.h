#pragma once
// The zarvok's animation: states "Idle", "Run", "Bite" and "Death", driven by
// the flags "IsRun" and "IsBite" and the trigger "Death". One controller per
// frame (two or four legs), shared by every zarvok of that frame.

#include "platform/anim/AnimatorController.h"
#include "scenes/models/ZarvokLooks.h"

namespace zarvok::models {

// Part indices of the zarvok controllers.
enum ZarvokPoseParts { PoseModel, PoseBody, PoseHead, PoseJaw, PoseTail, PoseLegL, PoseLegR, PoseArmL, PoseArmR };

zk::AnimatorControllerPtr ZarvokController(ZarvokFrame frame);

} // namespace zarvok::models
