/*
 * Runs a Detour crowd over a navigation mesh and keeps its own record of each agent, so agents
 * outlive the crowd object. Sync creates the crowd when the mesh is ready, drops it when the mesh
 * generation changes and places the agents that have no slot. Setters change the record and pass
 * the change on to the crowd; Update steps the crowd and copies positions back. An agent's index
 * is its crowd slot, or -1 while it has none, and must be checked before the crowd is asked about
 * it.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// The largest radius the crowd plans for; an agent is placed on the mesh within twice it.
constexpr float kMaxAgentRadius = 1.f;
// An agent never stops short of its destination by more than its stopping distance, nor
// needs to come nearer than this.
constexpr float kArriveTolerance = 0.02f;
// The most corners one path query returns; a longer path is cut off there.
constexpr int kMaxCorners = 256;

// Separation weight runs from 0.5 at priority 0 to 3.5 at priority 99, with about 2.0 at the
// default 50.
dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
    // Kept within what the crowd's neighbour grid and steering handle.
    const auto clamp = [](float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; };
    dtCrowdAgentParams d{};
    // A value that is not finite falls to the lower bound, so an infinite speed becomes 0, not
    // 1000.
    d.radius = clamp(p.radius, 0.01f, 10.f);
    d.height = clamp(p.height, 0.01f, 100.f);
    d.maxAcceleration = clamp(p.acceleration, 0.f, 1000.f);
    d.maxSpeed = clamp(p.speed, 0.f, 1000.f);
    // Both ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and 15
    // along the path.
    d.collisionQueryRange = std::max(d.radius * 12.f, 0.1f);
    d.pathOptimizationRange = std::max(d.radius * 30.f, 0.1f);
    // The less important agent (the higher number) keeps further from the others.
    d.separationWeight = 0.5f + 3.f * static_cast<float>(std::clamp(p.avoidancePriority, 0, 99)) / 99.f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    d.obstacleAvoidanceType = 0;
    // Filter 0 is the one Sync fills from the mesh's own filter.
    d.queryFilterType = 0;
    d.userData = nullptr;
    return d;
}

glm::vec3 Vec(const float* v) { return glm::vec3(v[0], v[1], v[2]); }

} // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents) : mesh_(mesh), maxAgents_(std::max(1, maxAgents)) {}
NavCrowd::~NavCrowd() = default;

// Memory from dtAllocCrowd has to go back through Detour's allocator, not through delete.
void NavCrowd::FreeCrowd::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

// Leaves agents unplaced while the mesh is not built; a later call picks them up.
void NavCrowd::Sync() {
    if (generation_ != mesh_.generation()) {
        // The mesh was built again: every agent is placed on the new one.
        crowd_.reset();
        // The old slots mean nothing in a new crowd, and -1 marks the agents for placing below.
        for (auto& [id, a] : agents_) a.index = -1;
        generation_ = mesh_.generation();
    }
    if (!mesh_.built()) return;
    if (!crowd_) {
        crowd_.reset(dtAllocCrowd());
        if (!crowd_ || !crowd_->init(maxAgents_, kMaxAgentRadius, mesh_.detourMesh())) {
            log::Error("Navigation crowd: could not be set up for {} agents", maxAgents_);
            // Emptied so that the next Sync starts over instead of using a half-built crowd.
            crowd_.reset();
            return;
        }
        // The crowd has filters of its own; with the mesh's flags copied, agents walk the same
        // kinds of polygon that the mesh's filter admits.
        crowd_->getEditableFilter(0)->setIncludeFlags(mesh_.detourFilter().getIncludeFlags());
        crowd_->getEditableFilter(0)->setExcludeFlags(mesh_.detourFilter().getExcludeFlags());
    }
    bool placing = false;
    for (auto& [id, a] : agents_) placing = placing || a.index < 0;
    if (!placing) return;
    // An agent takes its place on the mesh as it now stands: an obstacle taken away
    // where it stands must not push it aside.
    if (mesh_.HasPendingChanges()) mesh_.Update(0.f);
    for (auto& [id, a] : agents_) {
        if (a.index < 0) Place(a);
    }
}

// Expects any former slot to be given up already, since this takes a new one. An agent still
// marked as moving gets its destination requested again, which is how a journey survives a rebuilt
// mesh.
void NavCrowd::Place(Agent& a) {
    if (!crowd_) return;
    const dtCrowdAgentParams p = ToDetour(a.params);
    a.index = crowd_->addAgent(&a.position.x, &p);
    if (a.index < 0) {
        log::Error("Navigation crowd: an agent at ({}, {}, {}) could not be placed", a.position.x, a.position.y,
                   a.position.z);
        a.moving = false;
        return;
    }
    const dtCrowdAgent* ag = crowd_->getAgent(a.index);
    // No polygon was near enough. The agent keeps its slot in this state, and each Update tries to
    // place it again.
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
        a.moving = false;
        return;
    }
    if (a.moving) {
        // Polygon references belong to one build of the mesh, so the destination is looked up
        // afresh from its position.
        dtPolyRef ref = 0;
        glm::vec3 at{0.f};
        const dtNavMeshQuery* q = crowd_->getNavMeshQuery();
        if (dtStatusFailed(q->findNearestPoly(&a.destination.x, crowd_->getQueryHalfExtents(), crowd_->getFilter(0),
                                              &ref, &at.x)) ||
            !ref || !crowd_->requestMoveTarget(a.index, ref, &at.x))
            a.moving = false;
    }
}

// A valid id does not mean the agent stands on the mesh: the mesh may not be built yet, or be too
// far away. onMesh tells.
NavCrowd::AgentId NavCrowd::Add(const glm::vec3& position, const NavAgentParams& params) {
    if (agentCount() >= maxAgents_) {
        log::Error("Navigation crowd: an agent at ({}, {}, {}) is left out: the crowd holds at most {}", position.x,
                   position.y, position.z, maxAgents_);
        return kNoAgent;
    }
    // Ids are separate from crowd slots, which Detour reuses, so an id kept after Remove does not
    // come to mean another agent.
    const AgentId id = nextId_++;
    Agent& a = agents_[id];
    a.params = params;
    a.position = position;
    a.destination = position;
    Sync();
    return id;
}

void NavCrowd::Remove(AgentId id) {
    auto it = agents_.find(id);
    if (it == agents_.end()) return;
    if (crowd_ && it->second.index >= 0) crowd_->removeAgent(it->second.index);
    agents_.erase(it);
}

// On false the agent keeps its former destination and goes on as before.
bool NavCrowd::SetDestination(AgentId id, const glm::vec3& destination) {
    auto it = agents_.find(id);
    if (it == agents_.end() || !onMesh(id)) return false;
    Agent& a = it->second;
    dtPolyRef ref = 0;
    glm::vec3 at{0.f};
    const dtNavMeshQuery* q = crowd_->getNavMeshQuery();
    if (dtStatusFailed(
            q->findNearestPoly(&destination.x, crowd_->getQueryHalfExtents(), crowd_->getFilter(0), &ref, &at.x)) ||
        !ref)
        return false;
    if (!crowd_->requestMoveTarget(a.index, ref, &at.x)) return false;
    // The snapped point is kept, not the one asked for, so placing the agent again aims at the
    // same spot.
    a.destination = at;
    a.moving = true;
    return true;
}

void NavCrowd::ResetPath(AgentId id) {
    auto it = agents_.find(id);
    if (it == agents_.end()) return;
    // Cleared even without a slot, or a later Place would take up the journey again.
    it->second.moving = false;
    if (crowd_ && it->second.index >= 0) crowd_->resetMoveTarget(it->second.index);
}

void NavCrowd::SetParams(AgentId id, const NavAgentParams& params) {
    auto it = agents_.find(id);
    if (it == agents_.end()) return;
    // An agent without a slot gets these values when it is placed.
    it->second.params = params;
    if (crowd_ && it->second.index >= 0) {
        const dtCrowdAgentParams p = ToDetour(params);
        crowd_->updateAgentParameters(it->second.index, &p);
    }
}

NavAgentParams NavCrowd::params(AgentId id) const {
    auto it = agents_.find(id);
    return it == agents_.end() ? NavAgentParams{} : it->second.params;
}

void NavCrowd::Warp(AgentId id, const glm::vec3& position) {
    auto it = agents_.find(id);
    if (it == agents_.end()) return;
    Agent& a = it->second;
    if (crowd_ && a.index >= 0) crowd_->removeAgent(a.index);
    a.index = -1;
    a.position = position;
    // Must come before Place, which would otherwise request the old destination from the new
    // position.
    a.moving = false;
    Place(a);
}

void NavCrowd::Update(float fixedDt) {
    // Goes first so that a rebuilt mesh is taken up before the step.
    Sync();
    if (!crowd_) return;
    // An agent that lost the mesh (it stood where an obstacle came) is placed again.
    for (auto& [id, a] : agents_) {
        if (a.index < 0) continue;
        if (crowd_->getAgent(a.index)->state == DT_CROWDAGENT_STATE_INVALID) {
            crowd_->removeAgent(a.index);
            a.index = -1;
            // The journey is given up: even if placing succeeds, the agent stands until a new
            // SetDestination.
            a.moving = false;
            Place(a);
        }
    }
    crowd_->update(fixedDt, nullptr);
    for (auto& [id, a] : agents_) {
        if (a.index < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a.index);
        // Off the mesh the last known position stays.
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) continue;
        a.position = Vec(ag->npos);
        if (!a.moving) continue;
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            a.moving = false;
            continue;
        }
        // Until the path is settled the corridor's target may be a stopgap, and reaching that is
        // not arriving.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
        // Arrived: at the destination, or at the end of a path that gets no nearer.
        const glm::vec3 end = Vec(ag->corridor.getTarget());
        const float dx = end.x - a.position.x;
        const float dz = end.z - a.position.z;
        // Height is left out of the distance. With a stopping distance of 0.1, being 0.03 and 0.04
        // off gives 0.0025 against 0.01, so the agent has arrived; a stopping distance of 0 still
        // allows 0.02.
        const float reach = std::max(a.params.stoppingDistance, kArriveTolerance);
        if (dx * dx + dz * dz <= reach * reach) {
            crowd_->resetMoveTarget(a.index);
            a.moving = false;
        }
    }
}

glm::vec3 NavCrowd::position(AgentId id) const {
    auto it = agents_.find(id);
    return it == agents_.end() ? glm::vec3(0.f) : it->second.position;
}

glm::vec3 NavCrowd::velocity(AgentId id) const {
    auto it = agents_.find(id);
    if (it == agents_.end() || !crowd_ || it->second.index < 0) return glm::vec3(0.f);
    return Vec(crowd_->getAgent(it->second.index)->vel);
}

bool NavCrowd::pathPending(AgentId id) const {
    auto it = agents_.find(id);
    if (it == agents_.end() || !it->second.moving || !crowd_ || it->second.index < 0) return false;
    const unsigned char s = crowd_->getAgent(it->second.index)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::hasPath(AgentId id) const {
    auto it = agents_.find(id);
    if (it == agents_.end() || !it->second.moving || !crowd_ || it->second.index < 0) return false;
    const dtCrowdAgent* ag = crowd_->getAgent(it->second.index);
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
        // While the full path is being worked out the agent already follows a provisional one.
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: return true;
        // A replan still has the old path to follow; a first request has none yet.
        case DT_CROWDAGENT_TARGET_REQUESTING: return ag->targetReplan;
        default: return false;
    }
}

NavPathStatus NavCrowd::pathStatus(AgentId id) const {
    if (!hasPath(id)) return NavPathStatus::None;
    // hasPath has already checked the id, the crowd and the slot, so none of them needs testing
    // here.
    const dtCrowdAgent* ag = crowd_->getAgent(agents_.at(id).index);
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial) return NavPathStatus::Complete;
    // The path known so far ends short of the destination.
    return NavPathStatus::Partial;
}

// Worked out on each call from where the agent now stands to the end of its corridor, both ends
// included; a clear straight line gives two points.
std::vector<glm::vec3> NavCrowd::corners(AgentId id) const {
    std::vector<glm::vec3> out;
    if (!hasPath(id)) return out;
    const dtCrowdAgent* ag = crowd_->getAgent(agents_.at(id).index);
    const dtPathCorridor& c = ag->corridor;
    if (c.getPathCount() <= 0) return out;
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int count = 0;
    if (dtStatusFailed(crowd_->getNavMeshQuery()->findStraightPath(
            ag->npos, c.getTarget(), c.getPath(), c.getPathCount(), verts, flags, refs, &count, kMaxCorners)))
        return out;
    out.reserve(static_cast<std::size_t>(count));
    // Corners are packed as x, y, z, so corner 2 starts at element 6.
    for (int i = 0; i < count; ++i) out.push_back(Vec(verts + i * 3));
    return out;
}

// SetDestination relies on this to know that the crowd exists and the slot is usable.
bool NavCrowd::onMesh(AgentId id) const {
    auto it = agents_.find(id);
    if (it == agents_.end() || !crowd_ || it->second.index < 0) return false;
    return crowd_->getAgent(it->second.index)->state != DT_CROWDAGENT_STATE_INVALID;
}

} // namespace engine
