/*
 * Turns a pull between two points into a parabola and lays a row of marker objects along it.
 * SetState computes the coefficients and sets ready; GetPosition evaluates the curve from them,
 * and UpdateSignPoint uses GetPosition to place the markers that SetSignObject created. Until
 * SetState has seen a pull that is not zero, the curve collapses to the pivot and the markers stay
 * where they are.
 */
#include "core/helpers/HandlerParabolaRay.h"

#include <algorithm>
#include <cmath>

#include "core/define/Define.h"
#include "core/media/GOPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {
constexpr float Tiny = 0.000001f;
constexpr float Limit = 100000000.f;
} // namespace

HandlerParabolaRay::HandlerParabolaRay() : AObject("HandlerParabolaRay") {}

HandlerParabolaRay::HandlerParabolaRay(const engine::GameObject* signTemplate, float space, int count)
    : HandlerParabolaRay() {
    SetSignObject(signTemplate, space, count);
}

void HandlerParabolaRay::SetState(const Vector3& pivot, const Vector3& lever) {
    Pivot = pivot;
    Lever = lever;
    _Handle = (pivot - lever) * 15.f;
    _Handle_Magnitude = glm::length(_Handle);
    ready = _Handle_Magnitude > 0.f;
    // A zero pull leaves the old coefficients in place, which is harmless because ready keeps them
    // from being used.
    if (!ready) return;
    float r = std::pow(std::fabs(_Handle.x) / _Handle_Magnitude, Define::Setting::PBRayDecay);
    // Tiny keeps both divisions defined when the pull has no x part. A pull of (15, 0, 0) has r =
    // 1 and gives a of about -0.067 and b = 0, a curve that only falls.
    a = std::min(-1.f / (r * std::fabs(_Handle.x) + Tiny), 0.f);
    b = _Handle.y / (_Handle.x + Tiny);
    c = 0.f;
}

HandlerParabolaRay::Vector3 HandlerParabolaRay::GetPosition(float z, Vector3& direction) const {
    if (!ready) {
        direction = Vector3(1.f, 0.f, 0.f);
        return Pivot;
    }
    Vector3 flat(_Handle.x, 0.f, _Handle.z);
    float len = glm::length(flat);
    // A purely vertical pull has no ground direction, so +x stands in for it.
    Vector3 dir = len > 0.f ? flat / len : Vector3(1.f, 0.f, 0.f);
    Vector3 p = Pivot + dir * z;
    // The height replaces the y of p and is limited so that extreme coefficients cannot throw a
    // marker out to huge values. With a = -0.1, b = 1 and z = 5 it is 2.5 above the pivot.
    p.y = Pivot.y + std::clamp(a * z * z + b * z + c, -Limit, Limit);
    // The derivative of the height; in the same example it is 0, the top of the curve. The
    // returned direction is not normalized.
    float slope = b + 2.f * a * z;
    direction = Vector3(dir.x, slope, dir.z);
    return p;
}

void HandlerParabolaRay::UpdateSignPoint() {
    if (!IsSignShow || !ready || signs_.empty() || !signs_.front()) return;
    // The gap grows by a hundredth of the pull's length: space 1 and length 15 give 1.15. It is
    // then scaled by the x part of the first marker's forward vector, read before the loop turns
    // that marker.
    float s = sign_Space + _Handle_Magnitude * 0.01f;
    float f = signs_.front()->transform().forward().x;
    step_ = s * f;
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        engine::GameObject* m = signs_[i].get();
        // An empty reference is skipped but still uses up its index, so the others keep their
        // distances.
        if (!m) continue;
        Vector3 dir;
        Vector3 p = GetPosition(static_cast<float>(i) * step_, dir);
        m->transform().SetPosition(p);
        if (glm::length(dir) > 0.f) m->transform().SetRotation(engine::math::LookRotation(dir));
    }
}

void HandlerParabolaRay::DropSigns() {
    for (auto& s : signs_) {
        if (engine::GameObject* go = s.get()) engine::Object::Destroy(go);
    }
    signs_.clear();
}

void HandlerParabolaRay::SetSignObject(const engine::GameObject* signTemplate, float space, int count) {
    // The old markers go first, so a null template leaves the ray without markers.
    DropSigns();
    template_ = signTemplate;
    SetSignSpace(space);
    sign_Count = std::max(0, count);
    if (!signTemplate) return;
    engine::Transform* first = nullptr;
    for (int i = 0; i < sign_Count; ++i) {
        engine::GameObject* m = GOPool::Create(signTemplate, first);
        if (!m) continue;
        if (!first) first = &m->transform();
        if (auto* sprite = m->GetComponent<engine::SpriteRenderer>()) {
            // Markers fade along the row: with four of them the alphas are 1, 0.75, 0.5 and 0.25.
            sprite->color.a = std::max(0.f, 1.f - static_cast<float>(i) / static_cast<float>(sign_Count));
        }
        signs_.emplace_back(m);
    }
    IsSignShow = true;
    a *= 0.04f;
}

void HandlerParabolaRay::ShowSignObject() {
    IsSignShow = true;
    for (auto& s : signs_)
        if (s) s->SetActive(true);
}

void HandlerParabolaRay::HideSignObject() {
    IsSignShow = false;
    for (auto& s : signs_)
        if (s) s->SetActive(false);
}

void HandlerParabolaRay::Init(const HandlerParabolaRay& other) {
    Pivot = other.Pivot;
    Lever = other.Lever;
    a = other.a;
}

// Clearing ready stops marker updates until the next SetState; the markers themselves are kept.
void HandlerParabolaRay::OnDormancy() {
    a = b = k = 0.f;
    step_ = 0.f;
    ready = false;
}

void HandlerParabolaRay::OnDispose() {
    signs_.clear();
    AObject::OnDispose();
}

} // namespace KV
