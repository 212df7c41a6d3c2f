#include <algorithm>

#include "battle/units/base/AUnit.h"
#include "core/ecs/MonoMap.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GOPool.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
engine::Transform* Child(engine::Transform* root, const char* name) { return root ? root->Find(name) : nullptr; }
} // namespace

void AUnit::InitView() {
    const engine::GameObject* tmpl = ViewTemplate();
    if (!tmpl) return;
    SetGO(GOPool::Create(tmpl));
    RefreshPositions();
}

void AUnit::SetGO(engine::GameObject* go) {
    if (go_) Singleton<MonoMap>::Dock().LogOff<engine::BoxCollider>(*this, go_);
    go_ = go;
    tf_ = go ? &go->transform() : nullptr;
    pivot_ = Child(tf_, "Pivot");
    if (!pivot_) pivot_ = Child(tf_, "CenterTF");
    hitTF_ = Child(tf_, "HitPos");
    hudTF_ = Child(tf_, "Hud");
    const char* fires[3] = {"FireTF1", "FireTF2", "FireTF3"};
    for (int i = 0; i < 3; ++i) fireTF_[i] = Child(tf_, fires[i]);
    InitPathFindingPoints();
    if (go_) Singleton<MonoMap>::Dock().Register<engine::BoxCollider>(*this, go_, true);
    if (!go_) Position_ = PivotPosition_ = glm::vec3(FarParking);
}

engine::Transform* AUnit::FireTF(std::int32_t index) const {
    return index >= 0 && index < 3 ? fireTF_[index] : nullptr;
}

void AUnit::SetTriggers(bool enabled) {
    const auto* boxes = Singleton<MonoMap>::Dock().GetAllMonos<engine::BoxCollider>(*this);
    if (!boxes) return;
    for (const auto& box : *boxes)
        if (engine::BoxCollider* b = box.get()) b->SetEnabled(enabled);
}

void AUnit::InitPathFindingPoints() {
    PathFindingPoints_.clear();
    engine::Transform* points = tf_ ? tf_->Find("PathFindingPoints") : nullptr;
    if (!points) return;
    for (int i = 0; i < points->childCount(); ++i) {
        engine::Transform* child = points->GetChild(i);
        PathFindingPoints_[child->gameObject().name()] = child;
    }
}

std::vector<glm::vec3> AUnit::PathFindingPointPositions() const {
    std::vector<glm::vec3> positions;
    for (const auto& [name, point] : PathFindingPoints_) positions.push_back(point->position());
    return positions;
}

void AUnit::SetDefaultColor(const glm::vec4& color) {
    DefaultColors_.push_back(color);
    defaultColor_ = color;
    currentColor_ = color;
}

void AUnit::ResetDefaultColorToRemoveColor(const glm::vec4& color) {
    auto it = std::find(DefaultColors_.begin(), DefaultColors_.end(), color);
    if (it != DefaultColors_.end()) DefaultColors_.erase(it);
    defaultColor_ = DefaultColors_.empty() ? glm::vec4(1.f) : DefaultColors_.back();
    currentColor_ = defaultColor_;
}

void AUnit::SetDefaultFresnelColor(const glm::vec4& color) { FresnelColors_.push_back(color); }

void AUnit::ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color) {
    auto it = std::find(FresnelColors_.begin(), FresnelColors_.end(), color);
    if (it != FresnelColors_.end()) FresnelColors_.erase(it);
}

} // namespace KV
