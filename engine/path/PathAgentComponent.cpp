/*
 * Binds a path agent to a scene object by acting as the agent's body. The agent reads and writes
 * the object's transform through BodyPosition and MoveBody, while the component's life cycle
 * switches it on and off. Awake binds the body before any path is walked on the transform, and
 * OnDestroy stops the agent before unbinding it.
 */
#include "engine/path/PathAgentComponent.h"


#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

// A new agent starts enabled, so it is switched off here until OnEnable.
PathAgentComponent::PathAgentComponent() : agent_(std::make_unique<PathAgent>()) { agent_->SetEnabled(false); }

PathAgentComponent::PathAgentComponent(const PathAgentComponent& other)
    : ComponentOf<PathAgentComponent>(other), agent_(std::make_unique<PathAgent>()) {
    // Only settings are copied. The copy gets its own agent, without the other's path,
    // destination, handlers or body.
    const PathAgent& from = *other.agent_;
    agent_->SetEnabled(false);
    agent_->canMove = from.canMove;
    agent_->maxSpeed = from.maxSpeed;
    agent_->rotationSpeed = from.rotationSpeed;
    agent_->endReachedDistance = from.endReachedDistance;
    agent_->seeker().graphMask = from.seeker().graphMask;
    agent_->seeker().traversal = from.seeker().traversal;
}

PathAgentComponent::~PathAgentComponent() = default;

void PathAgentComponent::Load(const nlohmann::json& p) {
    PathAgent& a = *agent_;
    // A missing key keeps the current value.
    a.maxSpeed = p.value("maxSpeed", a.maxSpeed);
    a.rotationSpeed = p.value("rotationSpeed", a.rotationSpeed);
    a.endReachedDistance = p.value("endReachedDistance", a.endReachedDistance);
    a.canMove = p.value("canMove", a.canMove);
    a.seeker().graphMask = p.value("graphMask", a.seeker().graphMask);
    a.seeker().traversal.traversableTags = p.value("traversableTags", a.seeker().traversal.traversableTags);
    if (auto it = p.find("tagPenalties"); it != p.end()) {
        auto& penalties = a.seeker().traversal.tagPenalties;
        // A given list replaces all penalties: [5, 10] sets tags 0 and 1 and leaves the rest at
        // zero. Entries beyond the table are ignored.
        penalties.fill(0);
        const auto& list = it->get_ref<const nlohmann::json::array_t&>();
        for (std::size_t i = 0; i < list.size() && i < penalties.size(); ++i)
            penalties[i] = list[i].get<std::uint32_t>();
    }
}

void PathAgentComponent::Awake() { agent_->SetBody(this); }

void PathAgentComponent::OnEnable() { agent_->SetEnabled(true); }

void PathAgentComponent::OnDisable() { agent_->SetEnabled(false); }

void PathAgentComponent::OnDestroy() {
    agent_->SetEnabled(false);
    agent_->SetBody(nullptr);
}

glm::vec3 PathAgentComponent::BodyPosition() const { return transform().position(); }

void PathAgentComponent::MoveBody(const glm::vec3& position, float headingDegrees) {
    // The whole rotation is replaced, so any tilt about x or z is lost when the agent moves the
    // object.
    transform().SetPositionAndRotation(position, math::Euler(0.f, headingDegrees, 0.f));
}

} // namespace engine
