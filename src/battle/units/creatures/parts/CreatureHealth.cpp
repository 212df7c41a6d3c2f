/*
 * Takes a creature through a hit, from the number over its head to the delayed death, and times
 * how often fire may hurt it. Damage leaves the loss of hit points to ApplyHit and acts on its
 * answer; Tick and Burnt share the burn counter.
 */
#include "battle/units/creatures/parts/CreatureHealth.h"

#include "battle/combat/effects/EffectFactory.h"
#include "battle/units/base/HudNumber.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/UnitInterActiveObject.h"
#include "engine/scene/Transform.h"

namespace KV {

void CreatureHealth::Reset() {
    dieHandle.Cancel();
    CanBeFireBorn_ = false;
    canBeFireCount = 0.f;
}

void CreatureHealth::ShowNumber(const std::string& text, const std::string& tag, bool outBack) {
    const glm::vec3 at = (owner_.TF() ? owner_.TF()->position() : owner_.PivotPosition()) + HUDTextOffset;
    HudNumber::Show(text, at, outBack ? engine::Ease::OutBack : engine::Ease::Linear,
                    outBack ? engine::Ease::OutElastic : engine::Ease::Linear, tag.c_str());
}

void CreatureHealth::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (!owner_.HasAttributes()) return;
    // Scaled before the hit is applied, so the number does not depend on what the hit changes.
    const std::int32_t shown = owner_.ScaleDamage(damage, attach);
    const bool selfHit = attach && attach->AttackerUniqueId == owner_.UniqueID();
    inHit_ = true;
    const bool died = owner_.ApplyHit(damage, attach, skill);
    // Lowered before the number and the state changes, so that only calls made inside ApplyHit see
    // the flag.
    inHit_ = false;
    if (!(owner_.IsTreasure() && selfHit)) {
        ShowNumber(std::to_string(-shown), HudNumber::DamageTag(attach, skill), true);
    }
    owner_.SearchPart().Wake();
    if (!died) return;
    if (owner_.IsTreasure() && !selfHit)
        EffectFactory::BuildEffect(EffectType::IceBoomDeathEffect, owner_.PivotPosition() + glm::vec3(0.f, 0.8f, 0.f),
                                   2.f);
    owner_.SetState(UnitState::Die);
    // The callback holds this object; Reset cancels it through dieHandle, so a reused creature is
    // not set to Dead.
    qo_Timer::In(0.2f, qo_Timer::Callback([this] { owner_.SetState(UnitState::Dead); }, "ACreature.Dead"), &dieHandle);
}

void CreatureHealth::Tick(float deltaTime) {
    // The counter stands still while the creature is ready, until Burnt starts a new interval.
    if (!CanBeFireBorn_) canBeFireCount += deltaTime;
    const float burn = owner_.Side() == Combater::Enemy ? Define::Setting::PlayerFireDamageInterval
                                                        : Define::Setting::EnemyFireDamageInterval;
    if (canBeFireCount > burn) {
        canBeFireCount = 0.f;
        CanBeFireBorn_ = true;
    }
}

void CreatureHealth::Burnt() {
    CanBeFireBorn_ = false;
    canBeFireCount = 0.f;
}

} // namespace KV
