/*
 * Copies the child positions of the path objects into point lists and hands one out at random;
 * until BuildPaths has run, the answer is an empty path.
 */
#include "city/LevelPlanePath.h"

#include "platform/core/Random.h"

namespace zarvok {

void LevelPlanePath::BuildPaths()
{
    _pathPointList.clear();
    for (const zk::Ref<zk::GameObject>& path : PathList) {
        // Added even when the object is gone, so that indices still match PathList.
        std::vector<Vec3>& points = _pathPointList.emplace_back();
        if (zk::GameObject* o = path.Get())
            for (zk::Transform* child : o->transform().Children())
                points.push_back(child->Position());
    }
}

const std::vector<Vec3>& LevelPlanePath::GetRandomPath() const
{
    static const std::vector<Vec3> none;
    if (_pathPointList.empty())
        return none;
    return _pathPointList[static_cast<size_t>(zk::Random::Range(0, static_cast<int>(_pathPointList.size())))];
}

} // namespace zarvok
