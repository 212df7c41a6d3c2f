#pragma once
#include <memory>

#include "engine/path/PathAgent.h"
#include "engine/scene/Component.h"

namespace engine {

// A path agent on a scene object: the agent walks the object's transform (position,
// and the turn about y) and is enabled while the component is active and enabled.
// Template properties: "maxSpeed", "rotationSpeed", "endReachedDistance", "canMove",
// "graphMask", "traversableTags" (numbers) and "tagPenalties" (up to 32 numbers).
class PathAgentComponent final : public ComponentOf<PathAgentComponent>, private IAgentBody {
public:
    PathAgentComponent();
    PathAgentComponent(const PathAgentComponent& other);
    ~PathAgentComponent() override;

    PathAgent& agent() { return *agent_; }
    const PathAgent& agent() const { return *agent_; }
    Seeker& seeker() { return agent_->seeker(); }

    void Load(const nlohmann::json& properties) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    glm::vec3 BodyPosition() const override;
    void MoveBody(const glm::vec3& position, float headingDegrees) override;

    std::unique_ptr<PathAgent> agent_;
};

} // namespace engine
