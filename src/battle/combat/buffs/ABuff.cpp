/*
 * Carries a buff through its life: Init copies the record and calls the kind's StartBuff,
 * UpdateBuff ages it, EndBuff withdraws its change, and OnDormancy drops its references. Each kind
 * starts through StartBase, applies its own change to the holder, and undoes that change in
 * EndBuff before calling the base version. The isEnded_ flag keeps the undo from running twice,
 * and BuffStack tells how often the change was applied.
 */
#include "battle/combat/buffs/ABuff.h"

#include <cmath>
#include <cstdlib>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "contracts/IEffectHolder.h"
#include "core/define/Define.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "engine/scene/Transform.h"

namespace KV {

void ABuff::Init(const BuffVO& record, ICombatUnit* target, ICombatUnit* atker) {
    vo = record;
    type = static_cast<BuffType>(vo.Type);
    _value = vo.Value.Value;
    effectType = vo.Value.AttributeID;
    duration = vo.Time;
    // Only a positive time is stretched: 2000 with a StatusSustain of 50 becomes 3000, while the
    // endless -1 stays as it is.
    if (atker && vo.Time > 0)
        duration = static_cast<std::int32_t>((1.f + atker->CurAttr().StatusSustain() / 100.f) * static_cast<float>(vo.Time));
    holder = target;
    Attacker = atker;
    BuffStack = 1;
    ViewEffects = vo.Effect;
    // Virtual, so the kind's own start runs here; the fields above have to be filled by then.
    StartBuff();
}

void ABuff::StartBuff() {
    // Cleared on each start, or a reused buff could not be ended again.
    isEnded_ = false;
    if (ViewEffects.empty()) return;
    ShowViewEffects();
}

void ABuff::ShowViewEffects() {
    // A restart shows the effects once, not once more.
    RecycleViewEffects();
    // A null holder, or one that is no IEffectHolder, gives null here, and no effect is built.
    auto* place = dynamic_cast<IEffectHolder*>(holder);
    for (std::int32_t id : ViewEffects) {
        const EffectVO* record = Singleton<EffectVODictionary>::Dock().GetEffectVO(id);
        if (!record || !place || !holder) {
            // An empty entry keeps buffEffects in step with ViewEffects, index for index.
            buffEffects.emplace_back();
            continue;
        }
        engine::Transform* follow = nullptr;
        engine::Transform* turn = nullptr;
        glm::vec3 position = place->PivotPosition();
        switch (record->StartPos) {
            case 1:  // at the holder's pivot, on the ground
                follow = place->PivotTF();
                if (follow) position = {follow->position().x, 0.15f, follow->position().z};
                break;
            case 2: follow = place->HitTF(); break;
            // The only start position that also makes the effect turn with its anchor.
            case 3: follow = turn = place->FireTF1(); break;
            case 7: follow = place->HudTF(); break;
            default: break;
        }
        // Position 1 is excluded because this would overwrite its fixed ground height. Without an
        // anchor the effect stays at the holder's pivot and is not attached.
        if (follow && record->StartPos != 1) position = follow->position();
        // These three effect ids are sized by the holder's hit radius; the others use its current
        // range value.
        const bool byHitRadius = record->EffectID >= 3010 && record->EffectID <= 3012;
        const float range = byHitRadius ? holder->VO().HitRadius : holder->CurAttr().RangeValue();
        AEffect* effect = GenerateEffect(*record, position + glm::vec3(0.f, record->OffsetY, 0.f), {0.f, 0.f, 1.f}, range);
        buffEffects.emplace_back(effect);
        if (!effect) continue;
        IBattleBody* fight = holder->Fight();
        if (follow || turn) effect->Fight(fight);
        if (follow) {
            effect->AttachPositionTF(follow);
            if (fight) fight->MapView().AttachUnitEffectPos(place->AsEffectUnit(), effect);
        }
        if (turn) {
            effect->AttachRotateTF(turn);
            if (fight) fight->MapView().AttachUnitEffectRotate(place->AsEffectUnit(), effect);
        }
    }
}

AEffect* ABuff::GenerateEffect(const EffectVO& effectVO, const glm::vec3& position, const glm::vec3& direction,
                               float range) {
    AEffect* effect = EffectFactory::BuildEffect(effectVO, position);
    if (effect) {
        effect->SetRange(range);
        effect->SetDirection(direction);
    }
    return effect;
}

void ABuff::RecycleViewEffects() {
    // An entry whose effect already ended (or was never built) is skipped.
    for (const EffectRef& e : buffEffects) EffectFactory::Recycle(e);
    buffEffects.clear();
}

bool ABuff::StartBase() {
    // The qualified call is needed: a virtual one would enter the kind's StartBuff again and
    // recurse without end.
    ABuff::StartBuff();
    if (!holder || holder->IsDisposed()) return false;
    PastTime = 0.f;
    return true;
}

void ABuff::EndBuff() {
    if (isEnded_) return;
    // Set before the holder is told, so a nested EndBuff returns at once.
    isEnded_ = true;
    RecycleViewEffects();
    BuffStack = 1;
    // The holder is asked first, so a buff it no longer counts as active is not removed again.
    if (holder && holder->HaveActiveBuff(this)) holder->RemoveBuff(this);
}

// Withdraws no attribute change or flag. EndBuff has to run earlier, while the holder is still
// known.
void ABuff::OnDormancy() {
    holder = nullptr;
    vo = BuffVO{};
    Attacker = nullptr;
    ViewEffects.clear();
    RecycleViewEffects();
}

void ABuff::Growing(float deltaTime) {
    if (CombatBattle::IsStartFight(holder ? holder->Fight() : nullptr)) PastTime += deltaTime;
}

void ABuff::UpdateBuff(float deltaTime) {
    Growing(deltaTime);
    // The duration is in milliseconds and PastTime in seconds, so 1500 ends at 1.5. A duration of
    // -1 never runs out, and 0 ends on the first update.
    if (duration != -1 && PastTime >= static_cast<float>(duration) / 1000.f) EndBuff();
}

// Applies the same change once more and restarts the clock, so all stacks run out together.
void ABuff::BuffOverlay() {
    ++BuffStack;
    PastTime = 0.f;
    if (holder) holder->ChangeAttribute(CompObj, true);
}

void ABuff::RefreshBuffTime() { PastTime = 0.f; }

void ABuff::ChangeBuffValue(float addValue) {
    ComponentObj change;
    change.AttributeID = CompObj.AttributeID;
    // Only the difference is applied: going from 10 to 25 adds 15.
    change.Value = addValue - CompObj.Value;
    if (holder) holder->ChangeAttribute(change, true);
    CompObj.Value = addValue;
}

void TagBuff::StartBuff() { StartBase(); }

bool ChangeAttrBuff::IsFreeze(std::int32_t buffId) {
    return buffId == 1071 || buffId == 9981 || buffId == 1112970 || buffId == 1122970;
}

namespace {
constexpr std::int32_t kDarkTintBuff = 11021010;
}

float ChangeAttrBuff::FreezeValue(float recordValue, Combater holderSide) {
    // A freeze slows: the record's own reduction stands; a record without one slows by
    // the strength of the other side's freeze assistant (a whole percent, never a gain).
    if (recordValue < 0.f) return recordValue;
    // The strength comes from the side opposing the holder: an enemy holder is slowed by the
    // player's setting, any other holder by the enemy's.
    const std::int32_t strength = holderSide == Combater::Enemy ? Define::Setting::PlayerIceEffectiveValue
                                                                : Define::Setting::EnemyIceEffectiveValue;
    // The setting's sign does not matter; 30 and -30 both give -30.
    return -static_cast<float>(std::abs(strength));
}

void ChangeAttrBuff::StartBuff() {
    // The code below uses the holder without checking it, so a failed base start has to stop here.
    if (!StartBase()) return;
    CompObj.AttributeID = effectType;
    CompObj.Value = _value;
    // A record value of 0 means the change is as large as the attacker's current attack.
    if (CompObj.Value == 0.f && Attacker) CompObj.Value = static_cast<float>(Attacker->CurAttr().Atk());
    if (IsFreeze(vo.ID)) {
        holder->SetDefaultColor(Define::Setting::DefaultFreezeColor);
        holder->SetDefaultFresnelColor(Define::Setting::DefaultFreezeColor);
        // Starts from the record's value again, so the attack fallback above does not reach a
        // freeze.
        CompObj.Value = FreezeValue(_value, holder->CombatIdentify());
    } else if (vo.ID == kDarkTintBuff) {
        holder->SetDefaultColor(Define::Setting::DefaultFreezeColor2);
        holder->SetDefaultFresnelColor(Define::Setting::DefaultFreezeColor2);
    }
    // Read before the change so that the signal is raised only on a real drop: 100 to 70 raises
    // it, a holder already at 0 does not.
    const std::int32_t speed = holder->CurAttr().MoveSpeed();
    holder->ChangeAttribute(CompObj, true);
    if (holder->CurAttr().MoveSpeed() < speed)
        BattleSignals::Raise(&BattleSignals::Slowed, BattleSignals::Of(*holder), vo.ID);
}

void ChangeAttrBuff::EndBuff() {
    if (isEnded_) return;
    if (holder) {
        if (IsFreeze(vo.ID)) {
            holder->ResetDefaultColorToRemoveColor(Define::Setting::DefaultFreezeColor);
            holder->ResetDefaultFresnelColorToRemoveColor(Define::Setting::DefaultFreezeColor);
        } else if (vo.ID == kDarkTintBuff) {
            holder->ResetDefaultColorToRemoveColor(Define::Setting::DefaultFreezeColor2);
            holder->ResetDefaultFresnelColorToRemoveColor(Define::Setting::DefaultFreezeColor2);
        }
        // Withdraws all stacks at once: three stacks of -10 take back -30. This must come before
        // the base EndBuff, which sets BuffStack back to 1.
        CompObj.Value *= static_cast<float>(BuffStack);
        holder->ChangeAttribute(CompObj, false);
    }
    ABuff::EndBuff();
}

void ActionLimitBuff::StartBuff() {
    if (!StartBase()) return;
    // effectType is used as a bit mask here, so the bits are added to the limits already set.
    holder->actionLimit() |= effectType;
}

void ActionLimitBuff::EndBuff() {
    if (isEnded_) return;
    // Clears only the bits in this buff's mask: a limit of 6 with mask 2 leaves 4.
    if (holder) holder->actionLimit() &= ~effectType;
    ABuff::EndBuff();
}

void PreStateSetBuff::StartBuff() {
    if (!StartBase()) return;
    // Works like the action limit, but on the holder's PreState bits.
    holder->PreState() |= effectType;
}

void PreStateSetBuff::EndBuff() {
    if (isEnded_) return;
    // Has to run before the base EndBuff, which sets isEnded_ and may remove the buff from its
    // holder.
    if (holder) holder->PreState() &= ~effectType;
    ABuff::EndBuff();
}

} // namespace KV
