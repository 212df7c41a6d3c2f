/*
 * Keeps a row of pooled markers on a straight line. Every change of pivot, direction or markers
 * ends in Place, which sets all positions anew from Pivot, Dir and SignSpace.
 */
#include "core/helpers/Line.h"

#include "core/media/GOPool.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {
// Returns unit length even for a zero vector, so the argument of Locate is a true distance along
// the line.
engine::Vector3 Normal(const engine::Vector3& v) {
    float len = glm::length(v);
    return len > 0.f ? v / len : glm::normalize(engine::Vector3(1.f));
}
} // namespace

Line::Line(const Vector3& pivot, const Vector3& direction) : Pivot(pivot), Dir(Normal(direction)) { Place(); }

void Line::Move(const Vector3& moveDir) {
    Pivot += moveDir;
    Place();
}

void Line::LookAt(const Vector3& rotateDir) {
    Vector3 next = Normal(rotateDir);
    if (next == Dir) return;
    Dir = next;
    Place();
}

void Line::Rotate(const Vector3& rotateAxis, float angle) {
    Dir = Normal(engine::math::AngleAxis(angle, rotateAxis) * Dir);
    Place();
}

void Line::SetSignObjects(const engine::GameObject* pref, int count, float space) {
    // Old markers return to the pool before new ones are requested; a null pref therefore just
    // empties the row.
    for (auto& s : signs_) {
        if (engine::GameObject* go = s.get()) GOPool::Recycle(go);
    }
    signs_.clear();
    SignCount = count < 0 ? 0 : count;
    SignSpace = space;
    if (pref) {
        for (int i = 0; i < SignCount; ++i) {
            if (engine::GameObject* m = GOPool::Create(pref)) signs_.emplace_back(m);
        }
    }
    Place();
}

void Line::Place() {
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        // Marker 0 sits on the pivot; with a space of 2 the third is 4 away.
        if (engine::GameObject* m = signs_[i].get()) m->transform().SetPosition(Locate(SignSpace * static_cast<float>(i)));
    }
}

} // namespace KV
