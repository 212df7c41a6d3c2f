#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

#include "battle/combat/skills/SkillType.h"
#include "contracts/ICombatUnit.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/AObject.h"
#include "data/tables/combat/SkillVO.h"
#include "engine/core/Log.h"

namespace KV {

// One effect an arriving bullet applies to each unit it reaches. Built per arrival
// from a record copy, given the bullet's context, applied and destroyed.
class ASkill : public AObject, public IPoolObject {
public:
    KV_FRAMEWORK_PARENT(ASkill, AObject)

    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }

    virtual void Init(const SkillVO& vo);
    // Whether the record's conditions pass for this unit hit by the attacker.
    virtual bool JudgeCondition(ICombatUnit& unit);
    virtual void CalculateDamage(ICombatUnit* unit, const glm::vec3& vec, const UnitInterActiveObject* attach) = 0;
    // The elemental effect on the fight's cell-effect map around a point.
    virtual void ElementEffect(const glm::vec3& collectPos, float radius, const glm::vec3& angleDir, float angle);
    virtual void OnDormancy();
    virtual void Destroy();

    template <typename T>
    static bool JudgeOp(std::int32_t op, T per, T goal) {
        switch (op) {
            case 0: return per >= goal;
            case 1: return per > goal;
            case 2: return per <= goal;
            case 3: return per < goal;
            default: engine::log::Error("Wrong Operator {}", op); return false;
        }
    }

    KV::SkillType SkillType() const { return skillType; }
    KV::BulletType BulletType() const { return bulletType; }
    void BulletType(KV::BulletType type) { bulletType = type; }
    const std::optional<SkillVO>& VO() const { return skillVO; }
    AffiliationDeploy affiliation = AffiliationDeploy::None;
    std::int32_t TargetCamp = 0;
    // The fight the skill was built for; none for a page's skill.
    IBattleBody* Fight() const { return fight_; }
    void Fight(IBattleBody* fight) { fight_ = fight; }
    // The live attacker, looked up in the skill's fight.
    ICombatUnit* Attacker() const;
    void Attacker(ICombatUnit* unit) { attackerId = unit ? unit->UniqueID() : 0; }

protected:
    explicit ASkill(KV::SkillType kind) : skillType(kind) {}
    // The shared frame: false (with the kind's line) when the unit is gone or the
    // conditions fail.
    bool CanApply(ICombatUnit* unit, bool logMissing, const char* failLine);
    std::int32_t Value() const { return skillVO ? skillVO->Value : 0; }

    KV::SkillType skillType;
    KV::BulletType bulletType = KV::BulletType::Melee;
    std::optional<SkillVO> skillVO;
    std::uint64_t attackerId = 0;
    IBattleBody* fight_ = nullptr;

private:
    bool active_ = false;
};

} // namespace KV
