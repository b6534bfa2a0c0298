#pragma once
// The navigation of one scene: its navmesh (loaded at level start from a
// baked file) and the crowd that moves its agents, once per tick before the
// physics step.

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"

#include <memory>
#include <string>
#include <vector>

class dtCrowd;

namespace zk {

class NavAgent;

class NavService final : public SceneService {
public:
    explicit NavService(Scene& scene);
    ~NavService() override;
    NavService(const NavService&) = delete;
    NavService& operator=(const NavService&) = delete;

    int Order() const override { return -200; }
    void PreUpdate() override;

    // Most agents the crowd holds; takes effect at the next navmesh load.
    void SetCapacity(int agents) { _capacity = agents > 0 ? agents : 1; }
    int Capacity() const { return _capacity; }

    // Loads a baked navmesh; false with a logged message (the old one, if any, is kept).
    bool LoadNavMesh(const std::string& path);
    bool LoadNavMesh(const std::vector<uint8_t>& bytes);
    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    const NavMesh* Mesh() const { return _mesh.get(); }

    bool SamplePosition(Vec3 point, float radius, uint32_t areaMask, NavHit& hit) const;

    // Advances the crowd by `dt` seconds (PreUpdate does this with the tick's time).
    void Step(float dt);
    size_t AgentCount() const { return _agents.size(); }

    // Agent internals.
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Place(NavAgent& agent, Vec3 position);
    void Unplace(NavAgent& agent);
    void ApplyParams(NavAgent& agent);
    bool RequestTarget(NavAgent& agent, Vec3 target, Vec3& snapped);
    void Halt(NavAgent& agent);
    dtCrowd* Crowd() const { return _crowd; }

private:
    void RebuildCrowd();

    int _capacity = 512;
    std::unique_ptr<NavMesh> _mesh;
    dtCrowd* _crowd = nullptr;
    std::vector<NavAgent*> _agents;
};

} // namespace zk
