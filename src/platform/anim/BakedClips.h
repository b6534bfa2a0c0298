#pragma once
// Animation baked ahead of time into key frames: each clip is a table of part
// offsets sampled at a fixed rate from a pose function, so that playing it
// costs one table look-up and a blend per part, however rich the motion.
// Offsets apply on top of each instance's rest pose: position added, rotation
// and scale multiplied. Clips are addressed by number, in the order baked.

#include "platform/anim/Pose.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

struct BakedClip {
    std::string Name;
    float Length = 1.0f; // seconds
    bool Loop = true;
    int FrameCount = 0;
    std::vector<PartPose> Frames; // FrameCount x parts, frame-major
};

class BakedClipSet {
public:
    struct ClipSource {
        std::string Name;
        float Length = 1.0f;
        bool Loop = true;
        // Called with an identity rest pose; what it writes is the offset.
        PoseFunction Pose;
    };

    // Samples every source at `framesPerSecond` (at least two frames per clip).
    static std::shared_ptr<const BakedClipSet> Bake(std::vector<std::string> parts, const std::vector<ClipSource>& clips,
                                                    float framesPerSecond = 30.0f);

    const std::vector<std::string>& Parts() const { return _parts; }
    const std::vector<BakedClip>& Clips() const { return _clips; }
    int ClipCount() const { return int(_clips.size()); }
    // The offset of `part` in `clip` at `time` seconds (wrapped or held at the end).
    PartPose Sample(int clip, size_t part, float time) const;

private:
    std::vector<std::string> _parts;
    std::vector<BakedClip> _clips;
};

using BakedClipSetPtr = std::shared_ptr<const BakedClipSet>;

// Applies an offset to a rest pose.
PartPose ApplyOffset(const PartPose& rest, const PartPose& offset);

} // namespace zk
