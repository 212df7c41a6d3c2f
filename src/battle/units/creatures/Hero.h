#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/units/base/IHeroReadout.h"
#include "battle/units/creatures/AWarrior.h"
#include "core/collections/CFloat.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/combat/UnitSkillVO.h"

namespace engine {
class SkinnedMeshRenderer;
} // namespace engine

namespace KV {

struct UnitInterActiveObject;

// The player's hero: a warrior that also holds special skills. An active skill (Type
// 0) cools down and, when delivered, fires volleys of its bullets while time slows; a
// passive one (Type 1) adds its buffs while held; a Type 2 skill refreshes its buffs
// whenever the ability edits are re-applied. Main thread only; one delivery at a time.
class Hero : public AWarrior, public IHeroReadout {
public:
    KV_FRAMEWORK_PARENT(Hero, AWarrior)
    // Cooldown view: (unit record id, remaining seconds, remaining fraction).
    using CDView = std::function<void(std::int32_t, float, float)>;

    static constexpr std::int32_t ActiveSkill = 0;
    static constexpr std::int32_t PassiveSkill = 1;
    static constexpr std::int32_t EditRefreshedSkill = 2;

    Hero() : AWarrior(WarriorType::Hero, "Hero") {}

    void Init(UnitVO vo) override;
    void InitView() override;
    void OnUpdate() override;
    void ActiveEditEffect() override;
    void OnDormancy() override;

    // --- skill table ---
    void AddSpecialSkill(std::int32_t skillId);
    void RemoveSpecialSkill(std::int32_t skillId);
    void RemoveAllSpecialSkill();
    bool HoldsSpecialSkill(std::int32_t skillId) const { return SpecialSkills.contains(skillId); }
    const std::vector<std::int32_t>& SpecialSkillList() const { return SpecialSkillList_; }
    const UnitSkillVO* SpecialSkill(std::int32_t skillId) const;
    // Remaining cooldown of an active skill; 0 when ready or not active.
    float SpecialSkillCD(std::int32_t skillId) const;
    void HandSkillCD(float time);
    void HandSkillCDPercent(float cdpercent);

    // --- cooldown view ---
    void AddCDViewBindFunc(const CDView& func, std::int32_t idx);
    void RemoveCDViewBindFuncByIDX(std::int32_t idx);
    void RemoveCDViewBindFuncBySkillID(std::int32_t skillID);

    // --- delivery ---
    void DeliverSpecialSkill(std::int32_t IDX);
    AUnit* SpecialSkillTarget() const { return SpecialSkillTarget_; }
    void SpecialSkillTarget(AUnit* unit) { SpecialSkillTarget_ = unit; }
    bool SpecialSkillLock() const { return specialSkillLock; }
    std::int32_t SpecialSkillShootIdx() const { return specialSkillShootIdx; }
    std::int32_t DeliveredSpecialSkillIndex() const { return deliveredSpecialSkillIndex; }
    float SpecialSkillDeliverCount() const { return specialSkillDeliverCount; }
    float SpecialSkillBulletDelay() const { return specialSkillDelayBulletBounceTime; }
    float SpecialSkillAttackAnimaSpeed() const { return specialSkillAttackAnimaSpeed; }
    // Back to the render layer of the view after the slow motion.
    void SetGoToUnitLayer();

    // --- what the pages read of a hero (HeroReadout.cpp) ---
    const std::vector<std::int32_t>& ReadSkillList() const override;
    const UnitSkillVO* ReadSkill(std::int32_t skillId) const override;
    void LearnSkill(std::int32_t skillId) override;
    void BindCoolDownView(const CoolDownView& view, std::int32_t idx) override;

protected:
    virtual void FindSpecialSkillTarget(std::int32_t IDX);
    virtual void SpecialFire(const glm::vec3& tarPos);
    virtual void ProceedSpecialSkillBulletProcess();
    virtual void SetSpecialSkillAttackLock();
    virtual void ReleaseSpecialSkillAttackLock();
    // Builds one bullet of a volley from its record and hit record and shoots it.
    virtual void ShootSpecialBullet(const BulletVO& record, std::unique_ptr<UnitInterActiveObject> hit);

private:
    void CDViewBindFunc(std::int32_t skillId, float value);
    // A copy of the unit-skill record with the battle's and the hero's edits; none when missing.
    std::optional<UnitSkillVO> EditedSkill(std::int32_t skillId);
    void SpecialSkillTurnToTarget();
    void SpecialSkillAttackMovement();
    void StartTimeFlix();
    void GuideFirstAttack();

    std::map<std::int32_t, UnitSkillVO> SpecialSkills;
    std::vector<std::int32_t> SpecialSkillList_;
    std::vector<engine::SkinnedMeshRenderer*> meshs;
    std::map<std::int32_t, std::unique_ptr<CFloat>> SpecialSkillCds;
    std::map<std::int32_t, std::vector<CDView>> CDViewBind;
    int unitOriginLayer = 0;
    std::int32_t deliveredSpecialSkillIndex = -1;
    std::optional<UnitSkillVO> deliveredSpecialSkill;
    std::int32_t specialSkillShootIdx = 1;
    qo_Timer::Handle specialSkillTurnHandle;
    qo_Timer::Handle specialSkillAnimationHandle;
    float specialSkillBulletBornTime = 0.1f;
    bool specialSkillLock = false;
    AUnit* SpecialSkillTarget_ = nullptr;
    std::optional<std::vector<BulletVO>> specialSkillBullets;
    float specialSkillDeliverCount = 0.f;
    float specialSkillTurnTime = 0.f;
    std::uint64_t specialSkillAimID = 0;
    float specialSkillDelayBulletBounceTime = 0.f;
    float specialSkillAttackAnimaSpeed = 1.f;
    // The hero-skill tutorial's counter is read once per use; its action is fired once.
    bool guideChecked_ = false;
    bool guidePending_ = false;
};

} // namespace KV
