#pragma once
// The parts of a zarvok model: where each part hangs (its rig) and the mesh
// of each part, built once per roster id and shared by every instance.

#include "scenes/models/ModelKit.h"
#include "scenes/models/ZarvokLooks.h"

namespace zarvok::models {

// Pivots of the moving parts, in the space of the part each hangs from:
// the body and the legs hang from the model, the head, tail and (two-legged)
// arms from the body, the jaw and the mouth from the head. Four-legged
// frames hang their front legs ("arms") from the model, like the hind legs.
struct ZarvokRig {
    float HipHeight = 1.5f;
    Vec3 Head{0.0f};
    Vec3 Jaw{0.0f};
    Vec3 Mouth{0.0f};
    Vec3 Tail{0.0f};
    Vec3 LegL{0.0f}, LegR{0.0f};
    Vec3 ArmL{0.0f}, ArmR{0.0f};
    Vec3 Extent{0.0f}; // width, height and length at model scale 1
};

ZarvokRig GetZarvokRig(const ZarvokLook& look);

enum class ZarvokPart { Body, Head, Jaw, Tail, Leg, Arm };
// The shared mesh of one part of roster id `id`.
MeshPtr ZarvokPartMesh(int id, ZarvokPart part);

} // namespace zarvok::models
