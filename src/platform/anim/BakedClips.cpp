/*
 * Turns pose functions into tables of part offsets and reads them back by blending two
 * neighbouring frames. Bake stores the frames one after another, each holding all parts in order,
 * and Sample relies on that layout and on every clip having at least two frames. ApplyOffset lays
 * a sampled offset over a rest pose.
 */
#include "platform/anim/BakedClips.h"

#include <algorithm>
#include <cmath>

namespace zk {

std::shared_ptr<const BakedClipSet> BakedClipSet::Bake(std::vector<std::string> parts,
                                                        const std::vector<ClipSource>& clips, float framesPerSecond)
{
    auto set = std::make_shared<BakedClipSet>();
    set->_parts = std::move(parts);
    const size_t n = set->_parts.size();
    std::vector<PartPose> rest(n, PartPose{});
    std::vector<PartPose> pose(n);
    float fps = framesPerSecond > 1.0f ? framesPerSecond : 1.0f;
    for (const ClipSource& src : clips) {
        BakedClip clip;
        clip.Name = src.Name;
        clip.Length = src.Length > 0.0f ? src.Length : 1.0f / fps;
        clip.Loop = src.Loop;
        // A looping clip's last frame equals its first, so the wrap is seamless.
        clip.FrameCount = std::max(2, int(std::ceil(clip.Length * fps)) + 1);
        clip.Frames.reserve(size_t(clip.FrameCount) * n);
        for (int f = 0; f < clip.FrameCount; ++f) {
            // A 1 s clip at 30 fps has 31 frames 1/30 s apart, the last one at the clip's end.
            float t = clip.Length * float(f) / float(clip.FrameCount - 1);
            // Every frame starts from identity, so a part the function leaves alone does not keep
            // the previous frame's offset.
            std::copy(rest.begin(), rest.end(), pose.begin());
            if (src.Pose)
                src.Pose(PoseContext{t, rest, nullptr}, pose);
            clip.Frames.insert(clip.Frames.end(), pose.begin(), pose.end());
        }
        set->_clips.push_back(std::move(clip));
    }
    return set;
}

PartPose BakedClipSet::Sample(int clipIndex, size_t part, float time) const
{
    if (clipIndex < 0 || clipIndex >= int(_clips.size()) || part >= _parts.size())
        return {};
    const BakedClip& clip = _clips[size_t(clipIndex)];
    float u = time / clip.Length;
    if (clip.Loop)
        u -= std::floor(u);
    else
        u = Clamp01(u);
    // Converting NaN or infinity to int below would be undefined.
    if (!std::isfinite(u))
        u = 0.0f;
    float f = u * float(clip.FrameCount - 1);
    // With 31 frames and u = 1, f is 30; capping a at 29 gives w = 1 and keeps a + 1 inside the
    // table.
    int a = std::min(int(f), clip.FrameCount - 2);
    float w = f - float(a);
    const size_t n = _parts.size();
    return Blend(clip.Frames[size_t(a) * n + part], clip.Frames[size_t(a + 1) * n + part], w);
}

PartPose ApplyOffset(const PartPose& rest, const PartPose& offset)
{
    return {rest.Position + offset.Position, rest.Rotation * offset.Rotation, rest.Scale * offset.Scale};
}

} // namespace zk
