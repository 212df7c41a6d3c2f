/*
 * Applies damage, healing, death and speed changes to a creature, mostly by pairing the base class
 * call with work of its own. SetSpeed fixes the move animation rate that PlayAnim later uses, and
 * the water methods raise a battle signal only when IsUnderWater really flips.
 */
#include <cmath>
#include <string>

#include "battle/combat/BattleSignals.h"
#include "battle/combat/skills/ASkill.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/units/base/HudNumber.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/helpers/RandomHelper.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace KV {

// While health_ is in a hit the call goes straight to the base class, so health_.Damage is not
// entered a second time.
void ACreature::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (health_.InHit())
        AUnit::Damage(damage, attach, skill);
    else
        health_.Damage(damage, attach, skill);
}

void ACreature::RecoverHP(std::int32_t value) {
    if (!HasAttributes()) return;
    const std::int32_t before = CurHP();
    AUnit::RecoverHP(value);
    // Shows the health really gained, not the amount asked for.
    health_.ShowNumber(std::to_string(CurHP() - before), HudNumber::TowerRecovery, false);
}

void ACreature::InWaterMapEffect() {
    const bool was = IsUnderWater();
    if (presentation_.InWater()) AUnit::InWaterMapEffect();
    if (!was && IsUnderWater()) BattleSignals::Raise(&BattleSignals::WaterEffect, BattleSignals::Of(*this), 1);
}

void ACreature::OutWaterMapEffect() {
    const bool was = IsUnderWater();
    if (presentation_.OutWater()) AUnit::OutWaterMapEffect();
    if (was && !IsUnderWater()) BattleSignals::Raise(&BattleSignals::WaterEffect, BattleSignals::Of(*this), 0);
}

void ACreature::FireDamage(std::int32_t value) {
    Damage(value, nullptr, nullptr);
    health_.Burnt();
}

void ACreature::Dead() {
    AUnit::Dead();
    SetState(UnitState::None);
    AICore_->ClearMovePlan(true);
    attack_.CancelShot();
    if (!IsTreasure())
        EffectFactory::BuildEffect(EffectType::IceBoomDeathEffect, PivotPosition() + glm::vec3(0.f, 0.8f, 0.f), 2.f);
}

void ACreature::SetSpeed(std::int32_t value) {
    if (value == curSpeed) return;
    // A value of 250 moves at 2.5.
    if (Mover_) Mover_->SetMoveSpeed(static_cast<float>(value) / 100.f);
    curSpeed = value;
    // With base 200 and value 100 the rate is half of MoveBaseActionSpeed; a zero base gives 1
    // instead of a division by zero.
    MoveAnimSpeed_ = baseSpeed == 0 ? 1.f : static_cast<float>(value) / static_cast<float>(baseSpeed) * MoveBaseActionSpeed;
    if (currentAnim_ == AnimationType::move || State() == UnitState::Moving) {
        if (MoveAnimSpeed_ > 0.01f)
            PlayAnim(AnimationType::move, MoveAnimSpeed_);
        else
            PlayAnim(AnimationType::idle, 1.f);
    }
    if (!HasAttributes()) return;
    const std::int32_t now = CurAttr().MoveSpeed();
    // Slower than Mobility gives 0, equal gives -1 and faster gives 1.
    const std::int32_t flag = now < VO().Mobility ? 0 : (now == VO().Mobility ? -1 : 1);
    IBattleModel* battle = FightRun();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->DamageCorrectBySpeed(*this, flag);
}

void ACreature::PlayAnim(KV::AnimationType anim, float speed, std::function<void()> playEvent, float playEventTime) {
    // Move takes the stored rate whatever the caller passed, Attack keeps the caller's speed and
    // the rest play at 1.
    if (anim == KV::AnimationType::Move)
        speed = MoveAnimSpeed_;
    else if (anim != KV::AnimationType::Attack)
        speed = 1.f;
    currentAnim_ = static_cast<AnimationType>(anim);
    currentAnimSpeed_ = speed;
    AUnit::PlayAnim(anim, speed, std::move(playEvent), playEventTime);
}

} // namespace KV
