#pragma once
// The part transforms an animation moves, found by path below the animated
// object, with their rest poses. Parts are held by weak handles: a part that
// is destroyed is skipped, never touched.

#include "platform/anim/Pose.h"
#include "platform/core/GameObject.h"

#include <span>
#include <string>
#include <vector>

namespace zk {

class PartBinding {
public:
    // Finds every path below `root` and records its current local pose as
    // the rest pose. Missing parts are logged (with `owner` as the speaker)
    // and count as absent. Returns the number found.
    int Bind(Transform& root, std::span<const std::string> paths, std::string_view owner);
    bool Bound() const { return _bound; }
    size_t Count() const { return _parts.size(); }
    Transform* Part(size_t i) const;
    std::span<const PartPose> Rest() const { return _rest; }
    // Writes local poses to the parts that still exist.
    void Apply(std::span<const PartPose> pose) const;

private:
    std::vector<Ref<GameObject>> _parts;
    std::vector<PartPose> _rest;
    bool _bound = false;
};

} // namespace zk
