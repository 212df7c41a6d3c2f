/*
 * Keeps an object's local placement and derives its world placement from it on demand.
 * MarkWorldDirty spreads staleness down the tree, and the next world read calls UpdateWorld, which
 * refreshes stale ancestors first. World setters convert their input through the parent and store
 * local values. The hierarchy methods move the owning pointer between child lists and scene root
 * lists, so a reparented object is never copied.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void Transform::MarkWorldDirty(bool force) {
    // A transform that is already dirty has dirty descendants, so the walk can stop here. This
    // holds because UpdateWorld cleans ancestors before a child. With force, the children and
    // watchers of this transform are reached even if it was dirty.
    if (worldDirty_ && !force) return;
    worldDirty_ = true;
    if (!HasOwner()) return;
    GameObject& go = gameObject();
    if (!go.placementWatchers_.empty()) go.TellPlacementWatchers();
    for (auto& child : go.children_) child->transform().MarkWorldDirty(false);
}

void Transform::UpdateWorld() const {
    // Scale applies first, then rotation, then translation. With scale 2, a quarter turn about z
    // and position (5,0,0), the point (1,0,0) becomes (2,0,0), (0,2,0) and at last (5,2,0).
    const Matrix4x4 local = glm::translate(Matrix4x4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(Matrix4x4(1.f), localScale_);
    Transform* p = HasOwner() ? parent() : nullptr;
    if (p) {
        // Recurses up to the nearest clean ancestor, so no clean transform is left below a dirty
        // one.
        if (p->worldDirty_) p->UpdateWorld();
        world_ = p->world_ * local;
        // Composed from quaternions, since the matrix also carries scale. Normalizing keeps
        // rounding errors from growing down a deep chain.
        worldRotation_ = glm::normalize(p->worldRotation_ * localRotation_);
        worldPosition_ = Vector3(p->world_ * Vector4(localPosition_, 1.f));
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    inverseDirty_ = true;
    // One counter serves all transforms, so a changed stamp shows that the world values were
    // computed again.
    static std::uint64_t stamps = 0;
    worldStamp_ = ++stamps;
    worldDirty_ = false;
}

// Copies only the kind flag and the local placement. Cached world values are left out, as the copy
// may end up under another parent.
Transform::Transform(const Transform& other)
    : ComponentOf<Transform>(other),
      isRect_(other.isRect_),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::CopyPlacement(const Transform& from) {
    localPosition_ = from.localPosition_;
    localRotation_ = from.localRotation_;
    localScale_ = from.localScale_;
    MarkWorldDirty(true);
    Changed();
}

void Transform::Load(const nlohmann::json& p) {
    localPosition_ = json::Get(p, "position", localPosition_, json::ToVector3);
    localRotation_ = json::Get(p, "rotation", localRotation_, json::ToRotation);
    localScale_ = json::Get(p, "scale", localScale_, json::ToVector3);
    Changed();
}

// ---- hierarchy ----

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent_;
    return p ? &p->transform() : nullptr;
}

Transform* Transform::root() const {
    Transform* at = const_cast<Transform*>(this);
    while (Transform* p = at->parent()) at = p;
    return at;
}

// A transform counts as a child of itself, so SetParent refuses both itself and its descendants
// with this one test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    // Also covers a root asked to become a root: it succeeds and changes nothing.
    if (newParent == parent()) return true;
    if (go.destroying_) return false;
    if (newParent) {
        GameObject& np = newParent->gameObject();
        if (newParent->IsChildOf(*this)) {
            log::Error("Transform.SetParent: \"{}\" cannot go under its own descendant \"{}\"", go.name(), np.name());
            return false;
        }
        if (np.isTemplate_ != go.isTemplate_ || np.destroying_) {
            log::Error("Transform.SetParent: \"{}\" cannot go under \"{}\" (template and live objects do not mix)",
                       go.name(), np.name());
            return false;
        }
    } else if (go.isTemplate_) {
        log::Error("Transform.SetParent: the template object \"{}\" cannot become a root", go.name());
        return false;
    }

    // Read before Detach, because these values depend on the parent chain that is about to change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* oldScene = go.scene();
    Transform* oldParent = parent();

    // self now owns the object, so go stays valid until it is pushed into its new list.
    std::unique_ptr<GameObject> self = go.Detach();
    if (!self) return false;  // a template root: owned outside any hierarchy
    if (newParent) {
        GameObject& np = newParent->gameObject();
        go.parent_ = &np;
        np.children_.push_back(std::move(self));
        // Forced, because the cached world values were worked out under the former parent.
        MarkWorldDirty(true);
    } else {
        Scene& scene = oldScene ? *oldScene : SceneManager::Instance().GetActiveScene();
        go.scene_ = &scene;
        scene.roots_.push_back(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : math::One();
        // Divides the old world scale by the new parent's: 2 under a parent of 4 gives a local
        // 0.5. An axis where the parent is nearly zero keeps the world value, which avoids
        // dividing by zero.
        auto div = [](float a, float b) { return std::abs(b) < math::Epsilon ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    OnHierarchyChanged(oldParent);
    GameObject* np = go.parent_;
    go.RefreshActive(np ? np->activeInHierarchy_ : true);
    return true;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform* Transform::GetChild(int index) const {
    auto& kids = gameObject().children_;
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return &kids[static_cast<std::size_t>(index)]->transform();
}

// Also answers 0 for an object in no list, so 0 alone does not prove that it has siblings or comes
// first.
int Transform::GetSiblingIndex() const {
    GameObject& go = gameObject();
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go.parent_) list = &go.parent_->children_;
    else if (go.scene_) list = &go.scene_->roots_;
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == &go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = gameObject();
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go.parent_) list = &go.parent_->children_;
    else if (go.scene_) list = &go.scene_->roots_;
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // Out-of-range values go to the nearest end, which is how SetAsLastSibling can pass a huge
    // index.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    // The index counts places after the removal. Moving A from 0 to 2 in [A, B, C, D] gives [B, C,
    // D], then [B, C, A, D]. The pointer is moved out first, so the erase removes an empty slot
    // and frees nothing.
    std::unique_ptr<GameObject> self = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
    OnHierarchyChanged(parent());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Follows one name per part and takes the first child that matches, without turning back: if the
// first "Arm" has no "Hand", "Arm/Hand" gives null even when a second "Arm" has one. A trailing
// slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : at->gameObject().children_) {
            if (child->name() == head) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

// Searches depth first, so a match deep under the first child is found before a direct second
// child of that name.
Transform* Transform::FindDeep(std::string_view name) const {
    for (auto& child : gameObject().children_) {
        if (child->name() == name) return &child->transform();
        if (Transform* hit = child->transform().FindDeep(name)) return hit;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr, true);
}

// ---- placement ----

void Transform::SetLocalRotation(const Quaternion& q) {
    // Scales the input to unit length; one too short to have a direction becomes the identity.
    float len = glm::length(q);
    localRotation_ = len > math::Epsilon ? q / len : math::Identity();
    Changed();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (worldDirty_) UpdateWorld();
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Must come before the inverse test, because UpdateWorld sets inverseDirty_.
    if (worldDirty_) UpdateWorld();
    if (inverseDirty_) {
        worldInverse_ = glm::inverse(world_);
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::position() const {
    if (worldDirty_) UpdateWorld();
    return worldPosition_;
}

// Under an unrotated, unscaled parent at (5,0,0), world (6,0,0) is stored as local (1,0,0).
void Transform::SetPosition(const Vector3& world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (worldDirty_) UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& rot) {
    SetPosition(world);
    SetRotation(rot);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    glm::mat3 m(localToWorldMatrix());
    // The transpose of a pure rotation is its inverse, so this strips the world rotation and
    // leaves scale on the diagonal. A turned object under an unevenly scaled parent also has skew,
    // which is dropped, so the result is then approximate.
    glm::mat3 unrotated = glm::transpose(glm::mat3_cast(rotation())) * m;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

Vector3 Transform::forward() const { return rotation() * math::Forward(); }
Vector3 Transform::right() const { return rotation() * math::Right(); }
Vector3 Transform::up() const { return rotation() * math::Up(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    if (worldDirty_) UpdateWorld();
    return Vector3(world_ * Vector4(local, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Called to refresh worldInverse_; the returned copy is not needed.
    worldToLocalMatrix();
    return Vector3(worldInverse_ * Vector4(world, 1.f));
}

// Applies rotation alone, so unlike TransformPoint the result ignores position and scale.
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < math::Epsilon) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vector3& degrees, bool world) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    Quaternion turn = math::Euler(degrees);
    if (world)
        SetRotation(turn * rotation());
    else
        SetLocalRotation(localRotation_ * turn);
}

// Without world, the delta follows the object's rotation but not its scale: after a quarter turn
// about z, (1,0,0) moves it along world (0,1,0).
void Transform::Translate(const Vector3& delta, bool world) {
    SetPosition(position() + (world ? delta : TransformDirection(delta)));
}

} // namespace engine
