#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace KV {

// A handle object for one vertex group: reports each frame in which it was moved.
class MeshEditorPoint : public engine::ComponentOf<MeshEditorPoint> {
public:
    // The group's key and the handle's local position.
    using MoveDelegate = std::function<void(const std::string& pid, const glm::vec3& pos)>;

    MeshEditorPoint();

    std::string pointId;
    glm::vec3 lastPosition{0.f};
    MoveDelegate onMove;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
