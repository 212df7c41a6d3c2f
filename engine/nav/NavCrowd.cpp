#include "engine/nav/NavCrowd.h"

#include "engine/nav/NavMesh.h"

#include <DetourCrowd.h>

namespace engine {

NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents) : mesh_(mesh), maxAgents_(maxAgents) {}
NavCrowd::~NavCrowd() = default;

void NavCrowd::FreeCrowd::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavCrowd::AgentId NavCrowd::Add(const glm::vec3& position, const NavAgentParams& params) {
    const AgentId id = nextId_++;
    agents_[id] = Agent{params, position, position, false, -1};
    return id;
}
void NavCrowd::Remove(AgentId id) { agents_.erase(id); }
bool NavCrowd::SetDestination(AgentId, const glm::vec3&) { return false; }
void NavCrowd::ResetPath(AgentId) {}
void NavCrowd::SetParams(AgentId id, const NavAgentParams& params) {
    if (auto it = agents_.find(id); it != agents_.end()) it->second.params = params;
}
NavAgentParams NavCrowd::params(AgentId id) const {
    auto it = agents_.find(id);
    return it == agents_.end() ? NavAgentParams{} : it->second.params;
}
void NavCrowd::Warp(AgentId, const glm::vec3&) {}
void NavCrowd::Update(float) {}
glm::vec3 NavCrowd::position(AgentId id) const {
    auto it = agents_.find(id);
    return it == agents_.end() ? glm::vec3(0.f) : it->second.position;
}
glm::vec3 NavCrowd::velocity(AgentId) const { return glm::vec3(0.f); }
bool NavCrowd::pathPending(AgentId) const { return false; }
bool NavCrowd::hasPath(AgentId) const { return false; }
NavPathStatus NavCrowd::pathStatus(AgentId) const { return NavPathStatus::None; }
std::vector<glm::vec3> NavCrowd::corners(AgentId) const { return {}; }
bool NavCrowd::onMesh(AgentId) const { return false; }
void NavCrowd::Place(Agent&) {}
void NavCrowd::Sync() {}

} // namespace engine
