#pragma once
#include <vector>

#include "engine/nav/NavAgentParams.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshMember.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/Component.h"

namespace engine {

// An agent of the active navigation-mesh service's crowd on a scene object. While the
// component is live it is a crowd agent placed at the object's position; each fixed
// step it walks the object in x and z (the height stays the object's own) and turns
// it about y toward where it moves, at most angularSpeed degrees a second. A move of
// the object by other code puts the agent there (dropping its path). Disabled, it
// leaves the crowd and forgets its path; its settings stay.
//
// Template properties: "radius", "speed", "angularSpeed", "acceleration",
// "avoidancePriority" (0..99), "height", "stoppingDistance". A value out of range logs
// and keeps the default.
class NavMeshAgent final : public ComponentOf<NavMeshAgent>, private NavMeshMember {
public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    const NavAgentParams& params() const { return params_; }
    float radius() const { return params_.radius; }
    void SetRadius(float radius);
    float speed() const { return params_.speed; }
    void SetSpeed(float speed);
    float acceleration() const { return params_.acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees a second.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    int avoidancePriority() const { return params_.avoidancePriority; }
    void SetAvoidancePriority(int priority);

    // Asks for a path to the point; false when the agent is not on a mesh.
    bool SetDestination(const glm::vec3& destination);
    glm::vec3 destination() const { return destination_; }
    void ResetPath();
    // Puts the agent (and its object) at a point at once.
    void Warp(const glm::vec3& position);

    bool pathPending() const;
    bool hasPath() const;
    NavPathStatus pathStatus() const;
    // The corners from the agent to the end of its path; empty without one.
    std::vector<glm::vec3> corners() const;
    glm::vec3 velocity() const;
    bool isOnNavMesh() const;
    // The path from the agent's position to the target, at once; false (and path
    // None) when the agent is on no mesh or no path leads toward the target.
    bool CalculatePath(const glm::vec3& target, NavPath& path) const;

    void Load(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWorldPlacementChanged() override;

private:
    friend class NavMeshService;
    void OnAttached(NavMeshService& service) override;
    void OnDetached(NavMeshService& service) override;
    void BeforeStep() override;
    void AfterStep(float dt) override;
    void PushParams();

    NavAgentParams params_;
    float angularSpeed_ = 120.f;
    glm::vec3 destination_{0.f};
    NavCrowd::AgentId id_ = NavCrowd::kNoAgent;
    bool moved_ = false;
    bool walking_ = false;
};

} // namespace engine
