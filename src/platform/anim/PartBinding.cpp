/*
 * Looks up part paths once, remembers each part with its rest pose, and later writes poses back by
 * the same index. Handles and rest poses run parallel to the paths, so a pose given to Apply must
 * follow the order used in Bind. Binding again replaces everything recorded before.
 */
#include "platform/anim/PartBinding.h"

#include "platform/core/Log.h"

namespace zk {

int PartBinding::Bind(Transform& root, std::span<const std::string> paths, std::string_view owner)
{
    _parts.assign(paths.size(), Ref<GameObject>());
    _rest.assign(paths.size(), PartPose{});
    int found = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        Transform* t = paths[i].empty() ? &root : root.Find(paths[i]);
        if (!t) {
            Log::Warning(std::string(owner) + ": no part \"" + paths[i] + "\" below \"" + root.gameObject().Name() +
                         "\"");
            // The slot stays, with an empty handle and an identity rest pose, so later indices do
            // not shift.
            continue;
        }
        _parts[i] = Ref<GameObject>(t->gameObject());
        _rest[i] = {t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
        ++found;
    }
    // Set even when parts are missing; otherwise a caller that binds whenever Bound() is false
    // would search and log every tick.
    _bound = true;
    return found;
}

Transform* PartBinding::Part(size_t i) const
{
    if (i >= _parts.size())
        return nullptr;
    GameObject* o = _parts[i].Get();
    return o ? &o->transform() : nullptr;
}

void PartBinding::Apply(std::span<const PartPose> pose) const
{
    size_t n = std::min(pose.size(), _parts.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* o = _parts[i].Get();
        if (!o)
            continue;
        Transform& t = o->transform();
        // Unchanged values are not written, so a still part keeps its version.
        if (t.LocalPosition() != pose[i].Position)
            t.SetLocalPosition(pose[i].Position);
        if (t.LocalRotation() != pose[i].Rotation)
            t.SetLocalRotation(pose[i].Rotation);
        if (t.LocalScale() != pose[i].Scale)
            t.SetLocalScale(pose[i].Scale);
    }
}

} // namespace zk
