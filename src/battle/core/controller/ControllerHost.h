#pragma once
#include <glm/vec3.hpp>

#include <functional>

#include "engine/physics/Ray.h"

namespace engine {
class GameObject;
}

namespace KV {

class IBattleBody;

// What the parts of the battle input controller ask of the controller that owns them:
// its pointer (ray, world position, whether it is over the field), its markers and its
// hand-out's life. Main thread only.
class ControllerHost {
public:
    virtual ~ControllerHost() = default;
    // The fight the controller was handed with its manager; none before that.
    virtual IBattleBody* Fight() const = 0;
    // Pointer ray from the main camera through the pointer's screen position.
    virtual engine::Ray PointerRay() const = 0;
    // The pointer's world position on the controller's plane.
    virtual glm::vec3 PointerWorldPosition() const = 0;
    // False while the pointer is over the bench rectangle.
    virtual bool isInBattleField() const = 0;
    // A callback that runs only while the controller is still handed out.
    virtual std::function<void()> WhileAlive(std::function<void()> step) = 0;
    // The drag markers of terrain pieces and buildings.
    virtual engine::GameObject* EvaObjDragSign() = 0;
    virtual engine::GameObject* UnitObjDragSign() = 0;
};

} // namespace KV
