/*
 * Passes on collisions as they begin, first to the subscriber and then to the per-tag memory that
 * IsCollision reads. A tag is watched only from its first query, and LateUpdate clears the flags,
 * so callers have to ask before then.
 */
#include "core/helpers/CollisionEvent.h"

#include "core/helpers/TriggerEvent.h"
#include "engine/scene/ComponentRegistry.h"

namespace KV {

bool CollisionEvent::IsCollision(const std::string& tag, engine::Collision& collision) {
    return tags_.Query(tag, collision);
}

void CollisionEvent::OnCollisionEnter(const engine::Collision& collision) {
    // The reference is taken before the callback because a subscriber may destroy the other
    // object; the Exists check below then prevents using a dead collider.
    engine::Ref<engine::Collider> other(collision.collider);
    if (OnCollision) OnCollision(collision);
    if (other.Exists()) tags_.Note(*collision.collider, collision);
}

bool Collision2DEvent::IsCollision(const std::string& tag, engine::Collision& collision) {
    return tags_.Query(tag, collision);
}

void Collision2DEvent::OnCollisionEnter2D(const engine::Collision& collision) {
    engine::Ref<engine::Collider> other(collision.collider);
    if (OnCollision) OnCollision(collision);
    if (other.Exists()) tags_.Note(*collision.collider, collision);
}

void RegisterRelayComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<TriggerEvent>("TriggerEvent");
    r.Register<Trigger2DEvent>("Trigger2DEvent");
    r.Register<CollisionEvent>("CollisionEvent");
    r.Register<Collision2DEvent>("Collision2DEvent");
}

} // namespace KV
