#pragma once
#include <memory>
#include <vector>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class FixedStep;
class NavMeshAgent;
class NavMeshMember;
class NavMeshObstacle;

// The navigation mesh of a scene: owns the mesh and the crowd that walks it. The scene
// gives it the ground's geometry and calls Build. The newest living enabled service is
// the active one; agents and obstacles use it. While live it runs on the fixed step:
// the obstacles that moved are placed again, the mesh takes its pending changes, the
// crowd moves, and every agent walks its object to its crowd position.
//
// Template properties: the build settings "cellSize", "cellHeight", "agentRadius",
// "agentHeight", "agentMaxClimb", "agentMaxSlope", "tileSize", "maxObstacles", and
// "maxAgents" (the crowd's size). A value out of range logs and keeps the default.
class NavMeshService final : public ComponentOf<NavMeshService> {
public:
    NavMeshService();
    NavMeshService(const NavMeshService& other);
    ~NavMeshService() override;

    static NavMeshService* Active();

    NavMesh& mesh() { return *mesh_; }
    const NavMesh& mesh() const { return *mesh_; }
    NavCrowd& crowd() { return *crowd_; }
    const NavCrowd& crowd() const { return *crowd_; }

    const NavMeshSettings& settings() const { return settings_; }
    void SetSettings(const NavMeshSettings& settings) { settings_ = settings; }
    int maxAgents() const { return maxAgents_; }

    // Builds the mesh from the geometry with the service's settings (see NavMesh::Build).
    bool Build(const NavMeshGeometry& geometry);

    // One fixed step of dt seconds (the fixed-step clock calls it while the service is live).
    void Step(float dt);

    void Load(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMeshMember;
    static void Wait(NavMeshMember& member);
    static void StopWaiting(NavMeshMember& member);
    void Take(NavMeshMember& member);
    void Let(NavMeshMember& member);
    void Stop();

    NavMeshSettings settings_;
    int maxAgents_ = NavCrowd::kDefaultMaxAgents;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavMeshMember*> members_;
    // The fixed-step clock the listener was added to (a reset of the clock makes another).
    FixedStep* clock_ = nullptr;
    int listener_ = 0;
    bool live_ = false;
};

} // namespace engine
