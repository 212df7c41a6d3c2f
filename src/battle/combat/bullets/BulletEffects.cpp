/*
 * Shows bullet effects after a delay without holding pointers to the bullet or units, which may be
 * gone by then. Schedule stores the placed call and the bullet's unique id, and Build later
 * creates the effect and turns the ids back into live objects to attach it. PlayFromTo works at
 * once on the bullet it is given.
 */
#include "battle/combat/bullets/BulletEffects.h"

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/ParticleFromTargetSetter.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/qo_Timer.h"

namespace KV {

void BulletEffects::Schedule(const BulletEffectPlacement::Call& call, float delay, std::uint64_t bulletUniqueId) {
    // Both values are captured by copy, so the caller's call need not outlive this function.
    qo_Timer::In(delay, [call, bulletUniqueId] { Build(call, bulletUniqueId); });
}

void BulletEffects::Build(const BulletEffectPlacement::Call& call, std::uint64_t bulletUniqueId) {
    if (!FlowProcess::IsIn(GameState::BattleFlow)) return;
    const glm::vec3 at = call.position + glm::vec3(0.f, call.effectVO.OffsetY, 0.f);
    AEffect* effect = EffectFactory::BuildEffect(call.effectVO, at);
    if (!effect) return;
    effect->SetRange(call.range);
    effect->SetDirection(call.direction);
    // Other records end here: they have range and direction but stay where they were built.
    if (call.effectVO.Plug != 1) return;
    effect->Fight(call.fight);

    // Shooter, target and bullet are looked up again: any of them may be gone.
    IBattleBody* fight = call.fight;
    // A shooter is found only when there is a fight, so a non-null shooterUnit also proves `fight`
    // usable in the attach steps below.
    IUnit* shooterUnit = fight && call.attackerId ? fight->Units().GetActiveUnitByUniqueID(call.attackerId) : nullptr;
    ICombatUnit* shooter = CombatBattle::AsCombatUnit(shooterUnit);
    ICombatUnit* target = CombatBattle::UnitByUniqueID(fight, call.targetId);
    // A bullet already recycled is no longer found, so an effect anchored to it gets no transform
    // and stays at its built position.
    ABullet* bullet = BulletFactory::QueryActiveBullet(bulletUniqueId);
    const BulletEffectPlacement::Follow follow =
        BulletEffectPlacement::FollowOf(call.effectVO.StartPos, bullet ? bullet->TF() : nullptr, shooter, target);
    // Filed under the shooter, for target anchors too: they are detached with its effects.
    if (follow.position) {
        effect->AttachPositionTF(follow.position);
        if (shooterUnit) fight->MapView().AttachUnitEffectPos(shooterUnit, effect);
    }
    if (follow.rotation) {
        effect->AttachRotateTF(follow.rotation);
        if (shooterUnit) fight->MapView().AttachUnitEffectRotate(shooterUnit, effect);
    }
}

void BulletEffects::PlayFromTo(ABullet& bullet, const glm::vec3& to) {
    engine::GameObject* go = bullet.GO();
    engine::Transform* tf = bullet.TF();
    if (!go || !tf) return;
    if (auto* line = go->GetComponentInChildren<ParticleFromTargetSetter>(true))
        line->Play(tf->position(), to, bullet.EffectTime());
}

} // namespace KV
