#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/nav/NavAgentParams.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/Math.h"

class dtCrowd;

namespace engine {

class NavMesh;

// The agents that walk a navigation mesh together, steering around each other
// (DetourCrowd). Update moves them by one fixed step. An agent is placed on the mesh
// at the nearest point to its position; the mesh's pending obstacle changes are
// applied first. An agent added before the mesh is built, or kept over a rebuild, is
// placed on the new mesh at the next Update (or Refresh). Ids are the crowd's own and
// are never reused.
class NavCrowd {
public:
    using AgentId = std::int32_t;
    static constexpr AgentId kNoAgent = -1;
    static constexpr int kDefaultMaxAgents = 256;

    explicit NavCrowd(NavMesh& mesh, int maxAgents = kDefaultMaxAgents);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // kNoAgent (and a log line) when the crowd is full.
    AgentId Add(const glm::vec3& position, const NavAgentParams& params);
    void Remove(AgentId id);
    bool Has(AgentId id) const { return agents_.count(id) != 0; }
    int agentCount() const { return static_cast<int>(agents_.size()); }

    // Asks for a path to the point (moved to the nearest point of the mesh); false when
    // the agent is not on the mesh or no point of the mesh is near the destination.
    bool SetDestination(AgentId id, const glm::vec3& destination);
    // Drops the path; the agent slows to a stop.
    void ResetPath(AgentId id);
    void SetParams(AgentId id, const NavAgentParams& params);
    NavAgentParams params(AgentId id) const;
    // Puts the agent at a point at once (its path is dropped).
    void Warp(AgentId id, const glm::vec3& position);

    // One step of fixedDt seconds: paths, steering, movement.
    void Update(float fixedDt);
    // Places the agents on a mesh built since the last step now, rather than at the next.
    void Refresh() { Sync(); }

    glm::vec3 position(AgentId id) const;
    glm::vec3 velocity(AgentId id) const;
    // A destination was set and its path is not yet known.
    bool pathPending(AgentId id) const;
    bool hasPath(AgentId id) const;
    NavPathStatus pathStatus(AgentId id) const;
    // The corners of the path from the agent's position to its end; empty without a path.
    std::vector<glm::vec3> corners(AgentId id) const;
    bool onMesh(AgentId id) const;
    const NavMesh& mesh() const { return mesh_; }

private:
    struct Agent {
        NavAgentParams params;
        glm::vec3 position{0.f};
        glm::vec3 destination{0.f};
        bool moving = false;
        int index = -1; // the Detour crowd's index, -1 while not placed
    };
    struct FreeCrowd {
        void operator()(dtCrowd* crowd) const;
    };
    void Place(Agent& agent);
    void Sync();

    NavMesh& mesh_;
    int maxAgents_;
    std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
    std::uint32_t generation_ = 0;
    std::map<AgentId, Agent> agents_;
    AgentId nextId_ = 0;
};

} // namespace engine
