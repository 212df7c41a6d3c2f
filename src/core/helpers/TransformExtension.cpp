#include "core/helpers/TransformExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace KV {

void TransformExtension::DoForEveryChild(engine::Transform* transform,
                                         const std::function<void(engine::Transform&)>& action, bool isInherit) {
    if (!transform || !action) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        action(*child);
        if (isInherit) DoForEveryChild(child, action, true);
    }
}

engine::Transform* TransformExtension::FindInChildren(engine::Transform* trans, std::string_view name) {
    if (!trans) return nullptr;
    if (engine::Transform* hit = trans->Find(name)) return hit;
    for (int i = 0; i < trans->childCount(); ++i) {
        if (engine::Transform* hit = FindInChildren(trans->GetChild(i), name)) return hit;
    }
    return nullptr;
}

void TransformExtension::DestroyChildren(engine::Transform* trans) {
    if (!trans) return;
    for (int i = trans->childCount() - 1; i >= 0; --i) engine::Object::Destroy(&trans->GetChild(i)->gameObject());
}

engine::Transform* TransformExtension::AddChildFromPrefab(engine::Transform* transform, const engine::Transform& prefab,
                                                          const std::string& name) {
    engine::GameObject* copy = engine::Object::Instantiate(prefab.gameObject(), transform, false);
    if (!copy) return nullptr;
    if (!name.empty()) copy->SetName(name);
    return &copy->transform();
}

bool TransformExtension::IsInDirection(const engine::Transform& trans, const engine::Transform& target,
                                       Direction direction, float Distance) {
    engine::Vector3 a = trans.position(), b = target.position();
    float d = 0.f;
    switch (direction) {
        case Direction::Up: d = a.y - b.y; break;
        case Direction::Down: d = b.y - a.y; break;
        case Direction::X: d = a.x - b.x; break;
        case Direction::AX: d = b.x - a.x; break;
        case Direction::Z: d = a.z - b.z; break;
        case Direction::AZ: d = b.z - a.z; break;
    }
    if (d <= 0.f) return false;
    return Distance <= 0.f || d < Distance;
}

namespace {
void SetAxis(engine::Transform& t, int axis, float value) {
    engine::Vector3 p = t.position();
    if (engine::math::Approximately(p[axis], value)) return;
    p[axis] = value;
    t.SetPosition(p);
}
} // namespace

void TransformExtension::SetPosX(engine::Transform& transform, float x) { SetAxis(transform, 0, x); }
void TransformExtension::SetPosY(engine::Transform& transform, float y) { SetAxis(transform, 1, y); }
void TransformExtension::SetPosZ(engine::Transform& transform, float z) { SetAxis(transform, 2, z); }

} // namespace KV
