#pragma once
#include <memory>

#include "core/helpers/CollisionEvent.h"
#include "core/helpers/TriggerEvent.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace KV {

// Scene-object operations that do not go through the pool.
struct GameObjectExtension {
    // At once for a time of 0 or less, else after `time` seconds; null is ignored.
    static void Destroy(engine::GameObject* go, float time = -1.f);
    // A copy under the template's parent (with `ParentInherit`, when it has one) or under
    // the persistent root "Clones", made active; null for a null template.
    static engine::GameObject* Clone(const engine::GameObject* go, bool ParentInherit = false);
    static engine::GameObject* Clone(const engine::GameObject* go, engine::Transform* parent, bool enable = true);

    // The object's component of kind T, added when missing; an enable-able one gets
    // the asked enabled flag.
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* go, bool _enable = true) {
        if (!go) return nullptr;
        T* c = go->GetOrAddComponent<T>();
        if (c && c->IsEnableable() && c->enabled() != _enable) c->SetEnabled(_enable);
        return c;
    }
    template <typename T, typename K>
    static T* GetOrAddComponent(K* component, bool _enable = true) {
        return component ? GetOrAddComponent<T>(&component->gameObject(), _enable) : nullptr;
    }

    // The contact relays of an object, added and enabled when missing.
    static TriggerEvent* OnTriggerIn(engine::GameObject* go) { return GetOrAddComponent<TriggerEvent>(go); }
    static Trigger2DEvent* On2DTriggerIn(engine::GameObject* go) { return GetOrAddComponent<Trigger2DEvent>(go); }
    static CollisionEvent* OnCollisionIn(engine::GameObject* go) { return GetOrAddComponent<CollisionEvent>(go); }
    static Collision2DEvent* On2DCollisionIn(engine::GameObject* go) { return GetOrAddComponent<Collision2DEvent>(go); }

    // Flashes the renderer's sprite in: its object's sprite flash, added (by its registered
    // type name) when missing, enabled. Null is ignored.
    static void FlashIn(engine::SpriteRenderer* renderer);
    // Fades the sprite flash of the renderer's object back out, when it has one.
    static void FlashOut(engine::SpriteRenderer* renderer);

    // The grey user-interface material "Material/UIGray.mat", loaded on first use.
    static std::shared_ptr<engine::Material> GrayMaterial();
    // Greys an image out with that material, or gives it back its default material.
    static void GrayIn(engine::Image* image);
    static void GrayOut(engine::Image* image);
    // The root "Clones", made on first use and kept across scene loads.
    static engine::Transform& CloneCollectionsTF();

    // A new local scale for the object while its children keep the world size they
    // have under scale one, in their order.
    static void SetSelfScale(engine::GameObject* go, const engine::Vector3& scale);
};

} // namespace KV
