#pragma once
#include <array>
#include <cstdint>

#include "engine/physics/Shape.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
class Transform;

// Base of the collider kinds. A collider takes part in contacts and queries while it
// is enabled on an active object; its layer is its object's layer. Contacts are
// reported for pairs where at least one side has a Rigidbody (on its object or an
// ancestor): trigger notices when either side is a trigger, collision notices when
// neither is and at least one body is not kinematic.
class Collider : public Component {
public:
    bool isTrigger = false;
    // In the object's local space.
    Vector3 center{0.f};

    virtual Shape WorldShape() const = 0;
    // The world shape and its bounds, kept until the transform moves or a size changes.
    const Shape& CachedWorldShape() const;
    const Bounds& CachedBounds() const {
        CachedWorldShape();
        return cachedBounds_;
    }
    Bounds bounds() const { return CachedBounds(); }
    Rigidbody* attachedRigidbody() const;
    int layer() const;
    Vector3 ClosestPoint(const Vector3& p) const { return CachedWorldShape().ClosestPoint(p); }
    void Load(const nlohmann::json& properties) override;

protected:
    // The sizes the world shape is made from, beyond `center` (unused entries stay 0).
    using ShapeSizes = std::array<float, 5>;
    virtual ShapeSizes Sizes() const = 0;

    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}
    // Leaves the physics world, should it still be listed there.
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    // Place in the physics world's list (-1 while out of it).
    int physicsSlot_ = -1;
    mutable Shape cachedShape_;
    mutable Bounds cachedBounds_;
    mutable const Transform* cachedTransform_ = nullptr;
    mutable std::uint64_t cachedStamp_ = 0;
    mutable Vector3 cachedCenter_{0.f};
    mutable ShapeSizes cachedSizes_{};
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 size{1.f};
    Shape WorldShape() const override;

protected:
    ShapeSizes Sizes() const override { return {size.x, size.y, size.z, 0.f, 0.f}; }

public:
    void Load(const nlohmann::json& properties) override;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float radius = 0.5f;
    Shape WorldShape() const override;
    void Load(const nlohmann::json& properties) override;

protected:
    ShapeSizes Sizes() const override { return {radius, 0.f, 0.f, 0.f, 0.f}; }
};

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    float radius = 0.5f;
    float height = 2.f;
    // The long axis: 0 x, 1 y, 2 z.
    int direction = 1;
    Shape WorldShape() const override;
    void Load(const nlohmann::json& properties) override;

protected:
    ShapeSizes Sizes() const override { return {radius, height, static_cast<float>(direction), 0.f, 0.f}; }
};

// Marks an object as a moving body for contacts. There is no simulated motion: game
// code places the objects.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    bool isKinematic = false;
    // Kept for game code that weighs bodies against each other (contacts ignore it).
    float mass = 1.f;
    void Load(const nlohmann::json& properties) override;
};

// Registers the physics kinds ("BoxCollider", "SphereCollider", "CapsuleCollider",
// "Rigidbody") with the component registry.
void RegisterPhysicsComponents();

} // namespace engine
