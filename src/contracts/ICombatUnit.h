#pragma once
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/Combater.h"
#include "contracts/EvaPlusType.h"
#include "contracts/IWatchTarget.h"
#include "contracts/UnitState.h"
#include "contracts/UnitType.h"

namespace engine {
class Transform;
}

namespace KV {

struct UnitVO;
struct SkillVO;
struct BuffVO;
struct BuffTriggerVO;
struct ComponentObj;
struct UnitInterActiveObject;
class AttributeCurVO;
class AttributeChangeVO;
class ABuff;
class IBattleBody;
class ASkill;

// A hero's special-skill cooldowns as skills change them.
class ICombatHero {
public:
    virtual ~ICombatHero() = default;
    // Running cooldowns (above 0) drop by `time` seconds; below 0.0001 they become 0.
    virtual void HandSkillCD(float time) = 0;
    // Running cooldowns are multiplied by (1 - cdpercent); 0 or less becomes 0.
    virtual void HandSkillCDPercent(float cdpercent) = 0;
};

// What combat (attributes, buffs, triggers, skills, bullets) reads of and does to a
// battle unit. The unit base of the units library implements it next to IUnit; the
// battle manager's registries hand out IUnit, which converts with dynamic_cast.
class ICombatUnit {
public:
    using Shape = std::vector<std::vector<std::int32_t>>;

    virtual ~ICombatUnit() = default;

    virtual std::uint64_t UniqueID() const = 0;
    // The fight the unit was built for, or none.
    virtual IBattleBody* Fight() const = 0;
    virtual Combater CombatIdentify() const = 0;
    virtual UnitType UType() const = 0;
    virtual const UnitVO& VO() const = 0;
    virtual bool IsAlive() const = 0;
    // True once the unit has been handed back and disposed.
    virtual bool IsDisposed() const = 0;
    virtual AttributeCurVO& CurAttr() = 0;
    virtual AttributeChangeVO& ChangeAttr() = 0;
    // The footprint, [column][row]; 1 marks a covered cell.
    virtual const Shape& UnitShape() const = 0;
    // The class of a unit that stands on a terrain piece; none for other units.
    virtual std::optional<EvaPlusType> EvaPlusKind() const = 0;
    // The hero surface; none for every other unit.
    virtual ICombatHero* AsHero() = 0;

    // Adds (isAdd) or withdraws the entry's value to the modifier its attribute id
    // names and refreshes the current stats.
    virtual void ChangeAttribute(const ComponentObj& componentObj, bool isAdd) = 0;
    // Bit masks of ActionLimitType and PreStateType.
    virtual std::int32_t& actionLimit() = 0;
    virtual std::int32_t& PreState() = 0;

    // The unit's buffs in the order they were added.
    virtual const std::vector<ABuff*>& Buffs() const = 0;
    // True when the buff is listed and not queued for removal.
    virtual bool HaveActiveBuff(const ABuff* aBuff) const = 0;
    virtual void AddBuff(std::int32_t buffId, ICombatUnit* atker) = 0;
    virtual void RemoveBuff(std::int32_t buffId) = 0;
    // Queues that buff instance for removal (ends it unless it has ended).
    virtual void RemoveBuff(ABuff* aBuff) = 0;

    virtual void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) = 0;
    virtual void RecoverHP(std::int32_t value) = 0;
    // Remaining attack cooldown in seconds; the setter stores 0 for 0 or less.
    virtual float CD() const = 0;
    virtual void CD(float value) = 0;
    // Remaining attack cooldown + time, never below 0.
    virtual void ChangeAttackCD(float time) = 0;
    // Fires the bullet record at the target (see the units' TriggerAttack).
    virtual void TriggerAttack(std::int32_t bulletId, ICombatUnit* target, bool ignoreAlive) = 0;
    // Fires the unit's buff triggers of one occasion (a TriggerType value) towards the
    // target; bullet-tag and skill-tag occasions only those whose tags hold compareTag.
    virtual void TriggerAttack(std::int32_t triggerType, ICombatUnit* target, bool ignoreAlive,
                               std::int32_t compareTag) = 0;
    // Applies a creature's own edit rows (phrase codes 3000 to 3999) to a skill record
    // copy; other units leave it as it is.
    virtual void EffectEditSkillVO(SkillVO& vo) = 0;
    // The same for a buff record (4000 to 4999) and a buff-trigger record (5000 to 5999)
    // given to the unit.
    virtual void EffectEditBuffVO(BuffVO& vo) = 0;
    virtual void EffectEditBuffTriggerVO(BuffTriggerVO& vo) = 0;

    virtual UnitState State() const = 0;
    // Scene points: the unit's transform, its "CenterTF" pivot, where hits land, where
    // its HUD sits, and its fire points FireTF1..FireTF3 (index 0..2). Each is none when
    // the unit has no such point (fire points: units that do not attack).
    virtual engine::Transform* TF() const = 0;
    virtual engine::Transform* Pivot() const = 0;
    virtual engine::Transform* HitPoint() const = 0;
    virtual engine::Transform* HudPoint() const = 0;
    virtual engine::Transform* FireTF(std::int32_t index) const = 0;
    // Things aiming at the unit; each is told to drop its aim when the unit goes back
    // to its pool.
    virtual void AddWatcher(IWatchTarget* watcher) = 0;
    virtual void RemoveWatcher(IWatchTarget* watcher) = 0;

    // Tint and rim colour lists.
    virtual void SetDefaultColor(const glm::vec4& color) = 0;
    virtual void SetDefaultFresnelColor(const glm::vec4& color) = 0;
    virtual void ResetDefaultColorToRemoveColor(const glm::vec4& color) = 0;
    virtual void ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color) = 0;
};

} // namespace KV
