/*
 * Shows a unit's attack and search ranges as flat circles and marks targets with signs, all built
 * from pooled objects. Each circle is created by its first Set call, then only moved, resized,
 * shown or hidden until ReleaseCircle gives it back. ShowAttackRangeCircle turns the unit's ranges
 * into diameters and passes them to the unit's circle setters. Circles and signs are placed when
 * set and do not follow the unit by themselves, so a moved unit needs another call.
 */
#include "battle/units/base/parts/UnitRangeViews.h"

#include <algorithm>
#include <memory>

#include "battle/units/base/AUnit.h"
#include "core/hub/Source.h"
#include "core/media/GOPool.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

namespace {
// A fixed world height: Place takes only x and z from the pivot, so a raised pivot does not lift
// the circle.
constexpr float CircleHeight = 0.1f;
constexpr float SearchCircleGrow = 0.1f;
const glm::vec4 Red{1.f, 0.f, 0.f, 1.f};

// A copy of a general battle template, or none when the template is missing.
engine::GameObject* FromGeneral(const char* name) {
    const auto& table = Source::Battle::AssignPrefabs;
    if (!table) return nullptr;
    auto it = table->find(name);
    return it == table->end() || !it->second ? nullptr : GOPool::Create(it->second.get());
}

// A mesh circle's material colour; a placeholder disc keeps its own translucency.
void Recolour(engine::GameObject* circle, const glm::vec4& color) {
    if (!circle) return;
    // The sprite is looked for first; when there is one, only its red, green and blue change and
    // no mesh material is touched.
    if (auto* disc = circle->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        disc->color = glm::vec4(glm::vec3(color), disc->color.a);
        return;
    }
    auto* renderer = circle->GetComponentInChildren<engine::MeshRenderer>(true);
    std::shared_ptr<engine::Material> m = renderer ? renderer->material() : nullptr;
    if (m) m->SetColor("_Color", color);
}

// Lays a circle flat under the pivot at that size.
void Place(engine::GameObject& circle, const glm::vec3& pivot, float size) {
    engine::Transform& t = circle.transform();
    t.SetPosition({pivot.x, CircleHeight, pivot.z});
    t.SetLocalScale(glm::vec3(size));
}

// Takes the pointer by reference to null the caller's member, so no circle already back in the
// pool is used again and the next Set call makes a new one.
void Recycle(engine::GameObject*& go) {
    if (go) GOPool::Recycle(go);
    go = nullptr;
}
} // namespace

// --- circles ---

void UnitRangeViews::SetInnerAttackCircle(float i) {
    // A failed creation leaves the member null, so the next call tries again.
    if (!innerAttackCircle_) innerAttackCircle_ = FromGeneral("InnerCircle");
    if (!innerAttackCircle_) return;
    Place(*innerAttackCircle_, unit_.PivotPosition(), std::max(0.5f, i));
    innerAttackCircle_->SetActive(true);
}

void UnitRangeViews::SetOuterAttackCircle(float i) {
    if (!outerAttackCircle_) outerAttackCircle_ = FromGeneral("OuterCircle");
    if (!outerAttackCircle_) return;
    // Comes after the creation, so even a size of 0 builds the circle; it is then kept hidden for
    // reuse.
    if (i < 0.01f) {
        outerAttackCircle_->SetActive(false);
        return;
    }
    Place(*outerAttackCircle_, unit_.PivotPosition(), i);
    outerAttackCircle_->SetActive(true);
}

void UnitRangeViews::SetInnerAttackCircleFalse() {
    if (innerAttackCircle_) innerAttackCircle_->SetActive(false);
}

void UnitRangeViews::SetOuterAttackCircleFalse() {
    if (outerAttackCircle_) outerAttackCircle_->SetActive(false);
}

void UnitRangeViews::ShowAttackRangeCircle() {
    if (!unit_.HasAttributes()) return;
    const glm::vec3 pivot = unit_.PivotPosition();
    const float hitRadius = unit_.VO().HitRadius;
    // Ranges are radii measured from the unit's edge, while the circle wants a diameter: a range
    // of 5 with a hit radius of 0.5 gives 2 * 5.5 = 11.
    unit_.SetOuterAttackCircle(pivot, 2.f * (unit_.CurAttr().RangeMax() + hitRadius));
    unit_.SetInnerAttackCircle(pivot, 2.f * (unit_.CurAttr().RangeMin() + hitRadius));
}

void UnitRangeViews::HideAttackRangeCircle() {
    SetInnerAttackCircleFalse();
    SetOuterAttackCircleFalse();
}

// Reaches only circles that exist now; one created later starts with its template's colour.
void UnitRangeViews::SetAttackCircleColor(const glm::vec4& color) {
    Recolour(innerAttackCircle_, color);
    Recolour(outerAttackCircle_, color);
}

void UnitRangeViews::SetSearchCircle() {
    // Shares the outer circle's template, so it is coloured once, right after creation, to tell it
    // apart.
    if (!searchCircle_) {
        searchCircle_ = FromGeneral("OuterCircle");
        Recolour(searchCircle_, Red);
    }
    if (!searchCircle_ || !unit_.HasAttributes()) return;
    const float d = 2.f * unit_.CurAttr().SearchRange();
    if (d < 0.01f) {
        searchCircle_->SetActive(false);
        return;
    }
    Place(*searchCircle_, unit_.PivotPosition(), d);
    // Must be asked before SetActive(true), or the circle would always look visible already. A
    // hidden circle drops from the size Place gave it to 0 and grows to d; an active one takes its
    // new size at once.
    if (!searchCircle_->activeSelf()) {
        engine::Transform& t = searchCircle_->transform();
        t.SetLocalScale(glm::vec3(0.f));
        engine::Tweens::Scale(t, d, SearchCircleGrow);
    }
    searchCircle_->SetActive(true);
}

void UnitRangeViews::SetSearchCircleFalse() {
    if (searchCircle_) searchCircle_->SetActive(false);
}

void UnitRangeViews::ReleaseCircle() {
    Recycle(innerAttackCircle_);
    Recycle(outerAttackCircle_);
    Recycle(searchCircle_);
}

// --- markers ---

void UnitRangeViews::ShowTargetSign(bool isSignal, const glm::vec3& pos) {
    // Clears first, so a signal ends up as the only sign. Other signs pile up until
    // ClearTargetSign or the next signal.
    if (isSignal) ClearTargetSign();
    engine::GameObject* sign = GOPool::Create(std::string("TargetSign"));
    if (!sign) return;
    // A sign from the pool may still carry the renderer of an earlier use, so one is added only
    // when absent.
    auto* renderer = sign->GetOrAddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("TargetSign");
    material->SetColor("_Color", Red);
    renderer->SetSharedMaterial(std::move(material));
    sign->transform().SetLocalScale(glm::vec3(0.4f));
    sign->transform().SetPosition(isSignal ? unit_.PivotPosition() + glm::vec3(0.f, 2.7f, 0.f) : pos);
    TargetSigns_.push_back(sign);
}

void UnitRangeViews::ClearTargetSign() {
    // Every sign in the list is owned here until it goes back to the pool; the list is then
    // emptied so none is recycled twice.
    for (engine::GameObject* sign : TargetSigns_) GOPool::Recycle(sign);
    TargetSigns_.clear();
}

} // namespace KV
