/*
 * Turns a collider's local center and sizes, together with its transform, into a world-space
 * shape. Enabling lists the collider in the physics world and disabling takes it out. Setters, the
 * loads of the concrete kinds and placement notices only mark it as moved; the world files it anew
 * at the next query or step. The shape is rebuilt lazily, when it is asked for and an input
 * differs from the cached one.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(true); }

const Shape& Collider::CachedWorldShape() const {
    const Transform& t = transform();
    const std::uint64_t stamp = t.worldStamp();
    const ShapeSizes sizes = Sizes();
    // Center and sizes are compared by value, so a change shows up here even without a notice; a
    // new size field must therefore also appear in Sizes().
    if (cachedTransform_ != &t || cachedStamp_ != stamp || cachedCenter_ != center_ || cachedSizes_ != sizes) {
        cachedShape_ = WorldShape();
        cachedBounds_ = cachedShape_.bounds();
        cachedTransform_ = &t;
        cachedStamp_ = stamp;
        cachedCenter_ = center_;
        cachedSizes_ = sizes;
    }
    return cachedShape_;
}

int Collider::layer() const { return gameObject().layer(); }

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    SizeChanged();
}

void Collider::Load(const nlohmann::json& p) {
    isTrigger = p.value("isTrigger", isTrigger);
    // No SizeChanged() here: the kinds call it once, after their own sizes are read too.
    center_ = json::Get(p, "center", center_, json::ToVector3);
}

Collider::~Collider() {
    WatchPlacement(false);
    // The world holds plain pointers, so a collider still listed must leave before its memory
    // goes.
    if (physicsSlot_ >= 0) Physics::Remove(*this);
}

void Collider::OnEnable() { Physics::Add(*this); }
void Collider::OnDisable() { Physics::Remove(*this); }
void Collider::OnWorldPlacementChanged() { Physics::Moved(*this); }
void Collider::SizeChanged() { Physics::Moved(*this); }

Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    return Shape::Box(t.TransformPoint(center()), size_ * t.lossyScale() * 0.5f, t.rotation());
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    SizeChanged();
}

void BoxCollider::Load(const nlohmann::json& p) {
    Collider::Load(p);
    size_ = json::Get(p, "size", size_, json::ToVector3);
    SizeChanged();
}

Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = glm::abs(t.lossyScale());
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 3, 2) gives 1.5.
    return Shape::Sphere(t.TransformPoint(center()), radius_ * std::max({s.x, s.y, s.z}));
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    SizeChanged();
}

void SphereCollider::Load(const nlohmann::json& p) {
    Collider::Load(p);
    radius_ = p.value("radius", radius_);
    SizeChanged();
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = glm::abs(t.lossyScale());
    // The stored direction may be any int; clamping keeps the indexing below in range.
    int d = std::clamp(direction_, 0, 2);
    float along = s[d];
    float across = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    float r = radius_ * across;
    // Half the segment between the cap centers. Radius 0.5, height 2, direction 1 at scale (1, 3,
    // 2): r = 1, half = 3 - 1 = 2. A height below the diameter gives 0, a sphere.
    float half = std::max(height_ * along * 0.5f - r, 0.f);
    Vector3 axis(0.f);
    axis[d] = 1.f;
    Vector3 c = t.TransformPoint(center());
    Vector3 dir = t.rotation() * axis;
    return Shape::Capsule(c - dir * half, c + dir * half, r);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    SizeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    SizeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = direction;
    SizeChanged();
}

void CapsuleCollider::Load(const nlohmann::json& p) {
    Collider::Load(p);
    radius_ = p.value("radius", radius_);
    height_ = p.value("height", height_);
    direction_ = p.value("direction", direction_);
    SizeChanged();
}

void Rigidbody::Load(const nlohmann::json& p) {
    isKinematic = p.value("isKinematic", isKinematic);
    mass = p.value("mass", mass);
}

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<Rigidbody>("Rigidbody");
}

} // namespace engine
