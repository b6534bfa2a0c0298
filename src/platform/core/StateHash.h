#pragma once
// A hash of a scene's visible state: every active object's name, tag and
// world pose (positions to a millimetre, rotations to about a tenth of a
// degree), walked in sibling order. Objects on a UI canvas add their name,
// tag and children but not their pose, which the UI layout decides; objects
// marked Cosmetic are left out with everything under them. Two runs
// with the same seed and inputs give the same hash, windowed or headless; a
// run that diverges anywhere almost surely does not.

#include "platform/core/Scene.h"

#include <cstdint>

namespace zk {

uint64_t HashSceneState(const Scene& scene);

} // namespace zk
