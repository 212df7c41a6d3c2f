#include <algorithm>

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "core/ecs/MonoMap.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/Source.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GOPool.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
engine::Transform* Child(engine::Transform* root, const char* name) { return root ? root->Find(name) : nullptr; }
engine::Transform* Deep(engine::Transform* root, const char* name, engine::Transform* fallback) {
    engine::Transform* found = root ? root->FindDeep(name) : nullptr;
    return found ? found : fallback;
}
} // namespace

const engine::GameObject* AUnit::ViewTemplate() const {
    using Battle = Source::Battle;
    auto find = [](const std::optional<Source::TemplateMap>& table, const std::string& key) -> const engine::GameObject* {
        if (!table) return nullptr;
        auto it = table->find(key);
        return it == table->end() ? nullptr : it->second.get();
    };
    const std::string& appearance = vo_.Appearance;
    const IBattleModel* battle = Model::Battle();
    const std::string theme = std::to_string(battle ? battle->MassifType() : 0);
    switch (vo_.FunctionType) {
        case UnitVO::FunctionTower: return find(Battle::UnitTowerPrefabs, appearance);
        case UnitVO::FunctionWall: {
            const engine::GameObject* themed = find(Battle::UnitWallPrefabs, appearance + theme);
            return themed ? themed : find(Battle::UnitWallPrefabs, appearance);
        }
        case UnitVO::FunctionCamp: return find(Battle::UnitCampPrefabs, appearance);
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary: return find(Battle::UnitMonsterPrefabs, appearance);
        case UnitVO::FunctionTerrainPiece: {
            const auto& pieces = Battle::UnitEvaPlusPrefabs;
            const std::vector<Source::Template>* variants = nullptr;
            if (pieces) {
                auto it = pieces->find(appearance + theme);
                if (it == pieces->end()) it = pieces->find(appearance + "0");
                if (it != pieces->end() && !it->second.empty()) variants = &it->second;
            }
            if (!variants) {
                engine::log::Error("没找到地形附属资源");
                return nullptr;
            }
            return (*variants)[RandomHelper::RandomNumber(0, static_cast<int>(variants->size()))].get();
        }
        case UnitVO::FunctionDeliver: return find(Battle::UnitDeliverPrefabs, appearance);
        default: return nullptr;
    }
}

void AUnit::InitView() {
    glm::vec3 placement(0.f, 1000.f, 1000.f);
    if (go_) {
        placement = tf_->position();
        DropScene();
    }
    const engine::GameObject* tmpl = ViewTemplate();
    if (!tmpl) {
        // A unit without an appearance is meant to have no look.
        if (!vo_.Appearance.empty())
            engine::log::Error("AUnit: unit {} (function type {}) has no template \"{}\"; it is built without a look",
                               vo_.ID, vo_.FunctionType, vo_.Appearance);
        return;
    }
    engine::GameObject* go = GOPool::Create(tmpl, false, [](engine::GameObject* copy) {
        for (const char* name : {"Body", "SimpleShadow"})
            if (engine::Transform* part = copy->transform().Find(name)) part->SetLocalScale(part->localScale() * 0.9f);
    });
    SetGO(go);
    if (!go_) return;
    tf_->SetPosition(placement);
    if (Model::BagObj().Have(static_cast<const IUnit*>(this))) SetTriggersOff();
    engine::Transform* shadow = tf_->FindDeep("SimpleShadow");
    lowPolyShadow_ = shadow ? &shadow->gameObject() : nullptr;
    if (lowPolyShadow_) lowPolyShadow_->SetActive(false);
    curShadowCasterMode_ = ShadowCasterMode::None;
    if (IBattleManager* manager = CombatBattle::Manager()) TurnShadowMode(manager->CurUnitShadowCasterMode());
    RefreshPositions();
}

void AUnit::SetGO(engine::GameObject* go) {
    if (go_) Singleton<MonoMap>::Dock().LogOff<engine::BoxCollider>(*this, go_);
    go_ = go;
    tf_ = go ? &go->transform() : nullptr;
    pivot_ = Child(tf_, "Pivot");
    if (!pivot_) pivot_ = Child(tf_, "CenterTF");
    if (!pivot_) pivot_ = tf_;
    hitTF_ = Deep(tf_, "HitPos", pivot_);
    hudTF_ = Deep(tf_, "Hud", pivot_);
    const char* fires[3] = {"FireTF1", "FireTF2", "FireTF3"};
    for (int i = 0; i < 3; ++i) fireTF_[i] = Child(tf_, fires[i]);
    InitPathFindingPoints();
    if (go_) Singleton<MonoMap>::Dock().Register<engine::BoxCollider>(*this, go_, true);
    if (go_) {
        animator_ = go_->GetComponentInChildren<engine::Animator>(true);
        animClipTimes_.clear();
        if (animator_)
            for (const engine::AnimatorState& state : animator_->states) animClipTimes_.emplace(state.name, state.length);
        return;
    }
    material_.reset();
    lowPolyShadow_ = nullptr;
    curAnimation_ = AnimationType::None;
    AnimResetHandle_.Cancel();
    if (animator_) {
        animator_->SetInteger("trigger", 0);
        animator_->speed = 1.f;
        animator_ = nullptr;
    }
    animClipTimes_.clear();
    Position_ = PivotPosition_ = glm::vec3(FarParking);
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

} // namespace KV
