#pragma once
#include <glm/vec2.hpp>

#include "core/ecs/AComponent.h"
#include "core/ecs/ASystem.h"
#include "core/ecs/IEventHooks.h"

namespace KV {

// An axis-aligned rectangle for hit tests; while it has a parent it follows the
// parent's world position (x and y) every frame.
class RectComponent : public AComponent, public IUpdate {
public:
    KV_FRAMEWORK_PARENT(RectComponent, AComponent)

    RectComponent() : AComponent(ComponentType::RectComponent, typeid(RectComponent)) {}

    // Size first, then centre.
    void Init(float _width, float _height, float centerX, float centerY);
    void Reset();

    float Height() const { return height; }
    float Width() const { return width; }
    glm::vec2 Center() const { return center; }
    float Left() const { return center.x - width * 0.5f; }
    float Right() const { return center.x + width * 0.5f; }
    float Down() const { return center.y - height * 0.5f; }
    float Up() const { return center.y + height * 0.5f; }
    // Edges included.
    bool IsContain(glm::vec2 pos) const;

    void OnUpdate() override;

private:
    float height = 0.f;
    float width = 0.f;
    glm::vec2 center{0.f, 0.f};
};

class RectComponentUpdateSystem : public ASystem<RectComponent> {
public:
    RectComponentUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(RectComponent& o, const Action&) override { o.OnUpdate(); }
};

} // namespace KV
