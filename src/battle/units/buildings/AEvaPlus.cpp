#include "battle/units/buildings/AEvaPlus.h"

#include "battle/combat/CombatBattle.h"
#include "core/hub/Source.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

AEvaPlus::AEvaPlus(KV::EvaPlusType type, std::int32_t shadowModes, bool mapWeightUnit, std::string objType)
    : AUnit(UnitType::EvaPlus, std::move(objType)),
      AllowedShadowCasterMode(shadowModes),
      evaPlusType_(type),
      isMapWeightUnit_(mapWeightUnit) {}

const engine::GameObject* AEvaPlus::ViewTemplate() const {
    if (!Source::Battle::UnitEvaPlusPrefabs) return nullptr;
    // A look named as it stands (the water corners); otherwise a piece record's look
    // by the battle's theme, as every unit of the table finds it.
    auto it = Source::Battle::UnitEvaPlusPrefabs->find(VO().Appearance);
    if (it == Source::Battle::UnitEvaPlusPrefabs->end() || it->second.empty()) return AUnit::ViewTemplate();
    return it->second.front().get();
}

void AEvaPlus::InitView() {
    AUnit::InitView();
    body_ = TF() ? TF()->Find("Body") : nullptr;
}

engine::Transform* AEvaPlus::Skin() const { return TF() ? TF()->Find("skin") : nullptr; }

void AEvaPlus::OnUpdate() {
    AUnit::OnUpdate();
    IBattleBody* fight = Fight();
    if (!fight || fight->Life().State() != BattleManagerMode::Playing) return;
    if (State() == UnitState::Dead)
        Dead();
    else if (State() == UnitState::Die)
        SetState(UnitState::Dead);
}

void AEvaPlus::OnDormancy() {
    body_ = nullptr;
    AUnit::OnDormancy();
}

} // namespace KV
