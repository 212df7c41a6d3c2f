#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Placement of a scene object in its parent's space, and the access to the object's
// place in the hierarchy. Every object has exactly one (a derived kind may replace it).
class Transform : public ComponentOf<Transform> {
public:
    Transform() = default;
    Transform(const Transform& other);

    bool IsEnableable() const override { return false; }
    // True for a UI rectangle (RectTransform), which may then be reached without a cast test.
    bool IsRect() const { return isRect_; }
    void Load(const nlohmann::json& properties) override;

    // Hierarchy.
    Transform* parent() const;
    Transform* root() const;
    // Puts this object under `parent` (null: a root of its scene) as the last child.
    // With `worldPositionStays` the world placement is kept, else the local one.
    // Refused (logged) for a parent inside this object's own subtree or across the
    // template / live boundary.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    // Null for an index out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a path of names separated by "/" ("a/b/c").
    Transform* Find(std::string_view path) const;
    // The first descendant with the name, depth-first (parents before children).
    Transform* FindDeep(std::string_view name) const;
    void DetachChildren();

    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; Changed(); }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; Changed(); }

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    // The world scale, as far as a scale vector can tell it under rotated parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& world, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    // Turns so that forward points at the target.
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = math::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = math::Up()) { LookAt(target.position(), worldUp); }
    // Turns by Euler angles, in local space unless `world`.
    void Rotate(const Vector3& degrees, bool world = false);
    void Translate(const Vector3& delta, bool world = false);

protected:
    // Called after any change of this transform's own local placement (not of its
    // parents'). Derived kinds (layout, rect transforms) use it.
    virtual void OnPlacementChanged() {}
    // Copies the local placement of another transform (used when a derived kind replaces one).
    virtual void CopyPlacement(const Transform& from);
    // Called after this transform moved in the hierarchy: under another parent
    // (`oldParent` is the one before, null for a root) or to another place among its
    // siblings (`oldParent` is its parent). Runs before the activation hooks of a move.
    virtual void OnHierarchyChanged(Transform* oldParent) { (void)oldParent; }

    bool isRect_ = false;

private:
    friend class GameObject;
    void Changed() {
        MarkWorldDirty(false);
        OnPlacementChanged();
    }
    // The world placement of this transform and of its subtree must be worked out again.
    // A dirty transform has only dirty descendants, so the walk stops at one; `force`
    // walks on regardless (for a transform that replaced another under its children).
    void MarkWorldDirty(bool force);
    void UpdateWorld() const;

    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    // The world placement, worked out from the parent chain when first asked after a change.
    mutable Matrix4x4 world_{1.f};
    mutable Quaternion worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vector3 worldPosition_{0.f};
    // The inverse of world_, worked out when first asked after a change.
    mutable Matrix4x4 worldInverse_{1.f};
    mutable bool inverseDirty_ = true;
    mutable std::uint64_t worldStamp_ = 0;
    mutable bool worldDirty_ = true;

public:
    // Changes each time the world placement is worked out anew, and no two transforms
    // share one: an equal stamp means the same transform in the same world placement.
    std::uint64_t worldStamp() const {
        if (worldDirty_) UpdateWorld();
        return worldStamp_;
    }
};

} // namespace engine
