#include <cmath>

#include "battle/combat/skills/ASkill.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/ComponentEffectiveType.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/tables/item/ComponentObj.h"
#include "data/tables/item/MagicVO.h"
#include "engine/core/Log.h"

namespace KV {

namespace {

// The whole part of an effect value, signed by the direction of the change.
std::int32_t Whole(const ComponentObj& obj, std::int32_t sign) {
    return sign * static_cast<std::int32_t>(std::trunc(obj.Value));
}

} // namespace

bool AUnit::IsAlive() const { return hasAttr_ && curAttr_->CurHP() > 0; }

std::int32_t AUnit::CurHP() { return curAttr_->CurHP(); }

void AUnit::SetAttribute(const ComponentObj& obj, bool isAdd) {
    const std::int32_t s = isAdd ? 1 : -1;
    const float f = obj.Value * static_cast<float>(s);
    const std::int32_t w = Whole(obj, s);
    AttributeChangeVO& c = *changeAttr_;
    Cint& hp = c.ViewHPValue;
    // Rule B: the gain of the maximum is added; a loss only caps the current hit points.
    auto maximumChange = [&](auto change) {
        const std::int32_t m0 = curAttr_->HP();
        change();
        const std::int32_t m1 = curAttr_->HP();
        if (w > 0)
            hp.SetProperty(hp.Value() + (m1 - m0));
        else if (hp.Value() > m1)
            hp.SetProperty(m1);
    };
    switch (static_cast<ComponentEffectiveType>(obj.AttributeID)) {
        case ComponentEffectiveType::CurHP: c.CHP(c.CHP() + w); break;
        case ComponentEffectiveType::HP: {
            c.HP(c.HP() + w);
            if (w > 0)
                hp.SetProperty(hp.Value() + w);
            else if (hp.Value() > curAttr_->HP())
                hp.SetProperty(curAttr_->HP());
            break;
        }
        case ComponentEffectiveType::MoveSpeed:
            c.MoveSpeed(c.MoveSpeed() + f);
            SetSpeed(curAttr_->MoveSpeed());
            break;
        case ComponentEffectiveType::Atk: c.Atk(c.Atk() + w); break;
        case ComponentEffectiveType::RangeMin: c.RangeMin(c.RangeMin() + f); break;
        case ComponentEffectiveType::RangeMax: c.RangeMax(c.RangeMax() + f); break;
        case ComponentEffectiveType::AtkBaseCD: c.AtkBaseCD(c.AtkBaseCD() + f); break;
        case ComponentEffectiveType::AtkCount: c.AtkCount(c.AtkCount() + w); break;
        case ComponentEffectiveType::AtkSpeed: c.AtkSpeed(c.AtkSpeed() + f); break;
        case ComponentEffectiveType::CurHPP: c.HPP(c.HPP() + w); break;
        case ComponentEffectiveType::HPP: maximumChange([&] { c.HPP(c.HPP() + w); }); break;
        case ComponentEffectiveType::MoveSpeedP:
            c.MoveSpeedP(c.MoveSpeedP() + static_cast<float>(w));
            SetSpeed(curAttr_->MoveSpeed());
            break;
        case ComponentEffectiveType::AtkP: c.AtkP(c.AtkP() + f); break;
        case ComponentEffectiveType::RangeMinP: c.RangeMinP(c.RangeMinP() + w); break;
        case ComponentEffectiveType::RangeMaxP: c.RangeMaxP(c.RangeMaxP() + w); break;
        case ComponentEffectiveType::DamageCorrect: c.DamageCorrect(c.DamageCorrect() + f); break;
        case ComponentEffectiveType::StatusSustain: c.StatusSustain(c.StatusSustain() + f); break;
        case ComponentEffectiveType::DetectedRange: c.SearchRange(c.SearchRange() + f); break;
        case ComponentEffectiveType::RangeValue: c.RangeValue(c.RangeValue() + f); break;
        case ComponentEffectiveType::DamageCorrect2: c.DamageCorrect2(c.DamageCorrect2() + f); break;
        case ComponentEffectiveType::AttackCorrect: c.AttackCorrect(c.AttackCorrect() + f); break;
        case ComponentEffectiveType::AttackCorrect2: c.AttackCorrect2(c.AttackCorrect2() + f); break;
        case ComponentEffectiveType::ChangeType: c.ChangeType(c.ChangeType() + w); break;
        case ComponentEffectiveType::ChangeCamp: c.ChangeCamp(c.ChangeCamp() + w); break;
        case ComponentEffectiveType::SkillCount: c.SkillAddCount(c.SkillAddCount() + w); break;
        case ComponentEffectiveType::BaseHP: maximumChange([&] { c.BaseHP(c.BaseHP() + w); }); break;
        case ComponentEffectiveType::BaseHPP: maximumChange([&] { c.BaseHPP(c.BaseHPP() + w); }); break;
        case ComponentEffectiveType::BaseAttack: c.BaseAttack(c.BaseAttack() + w); break;
        case ComponentEffectiveType::BaseAttackP: c.BaseAtkP(c.BaseAtkP() + w); break;
        case ComponentEffectiveType::BaseSkillAtkP: c.BaseSkillAtkP(c.BaseSkillAtkP() + w); break;
        case ComponentEffectiveType::BaseAtkBaseCD: c.BaseAtkBaseCD(c.BaseAtkBaseCD() + static_cast<float>(w)); break;
        case ComponentEffectiveType::BaseAtkBaseCDP:
            c.BaseAtkBaseCDP(c.BaseAtkBaseCDP() + static_cast<float>(w));
            break;
        default: engine::log::Error("UnKnown EffectType = {}", obj.AttributeID); return;
    }
    if (c.needRefresh) curAttr_->RefreshValue();
}

void AUnit::RecoverHP(std::int32_t value) {
    if (value <= 0 || !hasAttr_) return;
    const std::int32_t maximum = curAttr_->HP();
    Cint& hp = changeAttr_->ViewHPValue;
    if (curAttr_->CurHP() >= maximum) return;
    hp.SetProperty(std::min(maximum, hp.Value() + value));
}

void AUnit::Reset() { changeAttr_->ViewHPValue.SetProperty(curAttr_->HP()); }

void AUnit::ChangeAttackCD(float time) { CD(cd_ + time); }

std::int32_t AUnit::ScaleDamage(std::int32_t damage, const UnitInterActiveObject* attach) {
    float d = static_cast<float>(damage);
    if (attach) d = std::trunc((attach->AttackCorrect / 100.f + 1.f) * d * (attach->AttackCorrect2 / 100.f + 1.f));
    d = std::trunc((curAttr_->DamageCorrect() / 100.f + 1.f) * d * (curAttr_->DamageCorrect2() / 100.f + 1.f));
    return static_cast<std::int32_t>(d);
}

void AUnit::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    AUnit* attacker = nullptr;
    if (attach)
        if (IBattleManager* manager = CombatBattle::Manager())
            attacker = dynamic_cast<AUnit*>(manager->GetActiveUnitByUniqueID(attach->AttackerUniqueId));
    const std::int32_t tag = skill && skill->VO() ? skill->VO()->Tag : -1;
    if (damage > 0) TriggerAttack(TriggerType::BeDamage, attacker, false, tag);
    // A victim credits its killer once, however often it is hit at 0 hit points.
    if (attacker && !killCredited_ && hasAttr_ && curAttr_->CurHP() - damage <= 0) {
        killCredited_ = true;
        attacker->TriggerAttack(TriggerType::KillTarget, attacker, false, -1);
    }
    if (skill) TriggerAttack(TriggerType::SkillTag, attacker, false, tag);

    if (damageColorHandle_.Active())
        damageColorHandle_.Cancel();
    else
        TurnColor(Define::Setting::DefaultBeAttackedColor);
    qo_Timer::In(0.2f, qo_Timer::Callback([this] { ResetToDefaultColor(); }, "AUnit.ResetToDefaultColor"),
                 &damageColorHandle_);

    IBattleManager* manager = CombatBattle::Manager();
    if (unitType_ != UnitType::Deliver && manager && !manager->IsStartFight())
        if (IBattleModel* battle = Model::Battle()) battle->Start();
}

bool AUnit::ApplyHit(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (!hasAttr_) return false;
    const std::int32_t scaled = ScaleDamage(damage, attach);
    AUnit::Damage(scaled, attach, skill);
    if (!hasAttr_) return false;
    changeAttr_->ViewHPValue.SetProperty(curAttr_->CurHP() - scaled);
    OnHpChanged(curAttr_->CurHP());
    return !IsAlive() && state_ != UnitState::Die && state_ != UnitState::Dead;
}

void AUnit::Dead() {
    TriggerAttack(TriggerType::Dead, this, true, -1);
    if (IBattleManager* manager = CombatBattle::Manager()) {
        manager->RefreshBattleCreatureAIMemoryInclude(this);
        manager->ClearAllUnitBlock();
    }
}

void AUnit::ApplyMagic(const MagicVO& magic, bool attach) {
    constexpr std::int32_t SlotNum = 101;
    constexpr std::int32_t AddBuffMagic = 0;
    if (magic.Type == SlotNum) {
        if (!magic.Value.empty()) {
            const std::int32_t n = attach ? magic.Value.front().Num : -magic.Value.front().Num;
            changeAttr_->ChangeMaxComponentNum(changeAttr_->ChangeMaxComponentNum() + n);
        }
    } else if (magic.Type == AddBuffMagic) {
        // The entries apply in order up to the first one for another side (or for no
        // side): the walk stops there and the later entries do not apply.
        for (const FunctionObj& entry : magic.Value) {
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
    if (changeAttr_->needRefresh) curAttr_->RefreshValue();
}

} // namespace KV
