#pragma once
#include <typeindex>
#include <vector>

#include "core/ecs/ComponentType.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class AComponent;

// The three scene-object properties of a component.
class IGO {
public:
    virtual ~IGO() = default;
    virtual engine::GameObject* GO() const = 0;
    virtual engine::Transform* TF() const = 0;
    virtual engine::Transform* Pivot() const = 0;
};

// The component operations that need no class argument (the typed ones are templates
// on AComponent).
class IComponent : public IGO {
public:
    virtual KV::ComponentType ComponentType() const = 0;
    virtual std::type_index Type() const = 0;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool value) = 0;
    virtual AComponent* Parent() const = 0;
    virtual void SetParent(AComponent* component, bool TFLink) = 0;
    virtual std::vector<AComponent*> GetComponents() const = 0;
    virtual void ClearComponents() = 0;
};

} // namespace KV
