#pragma once
// A level's flight paths: one object per path, whose direct children, in
// order, are the path's points. The world positions are read once, when the
// scene starts.

#include "framework/MonoBase.h"

#include <vector>

namespace zarvok {

class LevelPlanePath : public MonoBase {
public:
    std::vector<zk::Ref<zk::GameObject>> PathList;

    // In the order of PathList; built when the scene starts.
    const std::vector<std::vector<Vec3>>& PathPointList() const { return _pathPointList; }
    // One path, drawn with equal chance; an empty one when there is none.
    const std::vector<Vec3>& GetRandomPath() const;

    // Reads the points now (the scene start does it too).
    void BuildPaths();

protected:
    void Start() override { BuildPaths(); }

private:
    std::vector<std::vector<Vec3>> _pathPointList;
};

} // namespace zarvok
