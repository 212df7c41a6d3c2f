/*
 * Applies hits and magic effects to a unit and updates the battle when it dies. ApplyHit scales
 * the raw damage, hands it to Damage for triggers, kill credit, hit tint and battle start, and
 * only then lowers the hit points. Damage itself subtracts nothing, so its kill check works on the
 * value before the hit. ApplyMagic changes the component limit or adds and removes buffs, with
 * attach choosing between applying and undoing.
 */
#include <algorithm>

#include "battle/combat/BattleSignals.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/skills/ASkill.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/tables/item/MagicVO.h"

namespace KV {

void AUnit::ChangeAttackCD(float time) { CD(cd_ + time); }

void AUnit::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    AUnit* attacker = nullptr;
    if (attach)
        if (IBattleBody* fight = Fight())
            attacker = dynamic_cast<AUnit*>(fight->Units().GetActiveUnitByUniqueID(attach->AttackerUniqueId));
    const std::int32_t tag = skill && skill->VO() ? skill->VO()->Tag : -1;
    if (damage > 0) TriggerAttack(TriggerType::BeDamage, attacker, false, tag);
    // A victim credits its killer once, however often it is hit at 0 hit points.
    if (attacker && !killCredited_ && attrs_.Has() && attrs_.Cur().CurHP() - damage <= 0) {
        killCredited_ = true;
        attacker->TriggerAttack(TriggerType::KillTarget, attacker, false, -1);
    }
    if (skill) TriggerAttack(TriggerType::SkillTag, attacker, false, tag);

    // A hit during a running tint only cancels the pending reset, so the colour stays and the 0.2
    // s start again from this hit.
    if (damageColorHandle_.Active())
        damageColorHandle_.Cancel();
    else
        TurnColor(Define::Setting::DefaultBeAttackedColor);
    qo_Timer::In(0.2f, qo_Timer::Callback([this] { ResetToDefaultColor(); }, "AUnit.ResetToDefaultColor"),
                 &damageColorHandle_);

    IBattleBody* fight = Fight();
    // The first hit on a unit that is not a Deliver starts a battle that has not begun yet.
    if (unitType_ != UnitType::Deliver && fight && !fight->Life().IsStartFight())
        if (IBattleModel* battle = fight->Run()) battle->Start();
}

bool AUnit::ApplyHit(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (!attrs_.Has()) return false;
    const std::int32_t scaled = attrs_.ScaleDamage(damage, attach);
    AUnit::Damage(scaled, attach, skill);
    // Damage has just run triggers, so the attributes are checked again and the hit points are
    // read only now, with any change the triggers made.
    if (!attrs_.Has()) return false;
    const std::int32_t before = attrs_.Cur().CurHP();
    attrs_.Change().ViewHPValue.SetProperty(before - scaled);
    if (scaled > 0 && before > 0) {
        const ICombatUnit* attacker = attach ? CombatBattle::UnitByUniqueID(Fight(), attach->AttackerUniqueId) : nullptr;
        if (!attacker && skill) attacker = skill->Attacker();
        // The signal carries the hit points really lost: a hit of 45 on a unit with 30 left
        // reports 30.
        BattleSignals::Raise(&BattleSignals::Hit, BattleSignals::Of(*this),
                             attacker ? BattleSignals::Of(*attacker) : BattleSignals::Unit{}, std::min(scaled, before));
    }
    OnHpChanged(attrs_.Cur().CurHP());
    // True means the unit is no longer alive but its state has not yet moved to Die or Dead, so
    // later hits on a dying unit return false.
    return !IsAlive() && state_ != UnitState::Die && state_ != UnitState::Dead;
}

void AUnit::Dead() {
    TriggerAttack(TriggerType::Dead, this, true, -1);
    if (IBattleBody* fight = Fight()) {
        fight->Waves().RefreshBattleCreatureAIMemoryInclude(this);
        fight->Grid().ClearAllUnitBlock();
    }
}

void AUnit::ApplyMagic(const MagicVO& magic, bool attach) {
    constexpr std::int32_t SlotNum = 101;
    constexpr std::int32_t AddBuffMagic = 0;
    if (magic.Type == SlotNum) {
        if (!magic.Value.empty()) {
            // Only the first entry counts, and detaching subtracts what attaching added: a Num of
            // 2 gives +2, then -2.
            const std::int32_t n = attach ? magic.Value.front().Num : -magic.Value.front().Num;
            attrs_.Change().ChangeMaxComponentNum(attrs_.Change().ChangeMaxComponentNum() + n);
        }
    } else if (magic.Type == AddBuffMagic) {
        // The entries apply in order up to the first one for another side (or for no
        // side): the walk stops there and the later entries do not apply.
        for (const FunctionObj& entry : magic.Value) {
            // The tags are bit masks and one shared bit is enough: 6 against 2 passes, 6 against 1
            // is skipped. A skipped entry does not end the walk, whatever its side.
            if (entry.EditID != 0 || (entry.MagicTag & vo_.MagicTag) == 0) continue;
            const bool sideMatches = (entry.Camp == 2 && CombatIdentify_ == Combater::Player) ||
                                     (entry.Camp == 1 && CombatIdentify_ == Combater::Enemy);
            if (!sideMatches) break;
            if (attach)
                AddBuff(entry.BuffID, nullptr);
            else
                RemoveBuff(entry.BuffID);
        }
    }
    if (attrs_.Change().needRefresh) attrs_.Cur().RefreshValue();
}

} // namespace KV
