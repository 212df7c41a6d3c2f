#pragma once
#include <functional>
#include <string>

#include "core/helpers/ContactTags.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace KV {

// Relays the solid collisions of its object that begin: to OnCollision, and per tag for
// the current frame through IsCollision.
class CollisionEvent : public engine::ComponentOf<CollisionEvent>, public engine::ContactListener {
public:
    CollisionEvent() { WantLateUpdate(); }
    // A copy watches nothing and has no subscriber yet.
    CollisionEvent(const CollisionEvent& other) : engine::ComponentOf<CollisionEvent>(other) {}

    std::function<void(const engine::Collision&)> OnCollision;

    // `collision` gets the tag's last record (an empty one when there is none).
    bool IsCollision(const std::string& tag, engine::Collision& collision);
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void LateUpdate() override { tags_.ClearFrame(); }
    void OnDestroy() override { tags_.Clear(); }

private:
    ContactTags<engine::Collision> tags_;
};

// The same for two-dimensional collisions, raised by a two-dimensional backend.
class Collision2DEvent : public engine::ComponentOf<Collision2DEvent> {
public:
    Collision2DEvent() { WantLateUpdate(); }
    Collision2DEvent(const Collision2DEvent& other) : engine::ComponentOf<Collision2DEvent>(other) {}

    std::function<void(const engine::Collision&)> OnCollision;

    bool IsCollision(const std::string& tag, engine::Collision& collision);
    void OnCollisionEnter2D(const engine::Collision& collision);

protected:
    void LateUpdate() override { tags_.ClearFrame(); }
    void OnDestroy() override { tags_.Clear(); }

private:
    ContactTags<engine::Collision> tags_;
};

// Registers "TriggerEvent", "Trigger2DEvent", "CollisionEvent" and "Collision2DEvent"
// with the component registry.
void RegisterRelayComponents();

} // namespace KV
