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
//
// The sizes are set through their setters, so that the physics world files the collider
// anew; moves of the object and of its parents reach it by the transform's notice.
class Collider : public Component {
public:
    bool isTrigger = false;

    // In the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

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
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center_(other.center_) {}
    // Leaves the physics world, should it still be listed there.
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWorldPlacementChanged() override;
    // To be called by a kind after one of its sizes changed.
    void SizeChanged();

private:
    friend class Physics;
    Vector3 center_{0.f};
    // Place in the physics world's list (-1 while out of it).
    int physicsSlot_ = -1;
    // Whether the physics world has it on its list of colliders to file anew.
    bool physicsMoved_ = false;
    mutable Shape cachedShape_;
    mutable Bounds cachedBounds_;
    mutable const Transform* cachedTransform_ = nullptr;
    mutable std::uint64_t cachedStamp_ = 0;
    mutable Vector3 cachedCenter_{0.f};
    mutable ShapeSizes cachedSizes_{};
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    // In the object's local space.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    Shape WorldShape() const override;
    void Load(const nlohmann::json& properties) override;

protected:
    ShapeSizes Sizes() const override { return {size_.x, size_.y, size_.z, 0.f, 0.f}; }

private:
    Vector3 size_{1.f};
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Shape WorldShape() const override;
    void Load(const nlohmann::json& properties) override;

protected:
    ShapeSizes Sizes() const override { return {radius_, 0.f, 0.f, 0.f, 0.f}; }

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // The long axis: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void SetDirection(int direction);
    Shape WorldShape() const override;
    void Load(const nlohmann::json& properties) override;

protected:
    ShapeSizes Sizes() const override { return {radius_, height_, static_cast<float>(direction_), 0.f, 0.f}; }

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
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
