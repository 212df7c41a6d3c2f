#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/creatures/CREATURE_AI_CORE.h"
#include "battle/units/creatures/CreatureType.h"
#include "battle/units/creatures/IMoverOwner.h"
#include "battle/units/creatures/MoverExecuter.h"
#include "battle/units/creatures/parts/CreatureAttack.h"
#include "battle/units/creatures/parts/CreatureEdits.h"
#include "battle/units/creatures/parts/CreatureHealth.h"
#include "battle/units/creatures/parts/CreaturePresentation.h"
#include "battle/units/creatures/parts/CreatureSearch.h"
#include "battle/units/creatures/parts/CreatureStates.h"
#include "core/define/Define.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/combat/UnitSkillVO.h"

namespace engine {
class CapsuleCollider;
class Material;
class Rigidbody;
} // namespace engine

namespace KV {

// The unit that walks and fights: the warriors and hero of the player, the creatures
// of the waves. Over the unit base it adds a per-frame state machine (searching,
// walking, turning, attacking and the limits buffs set), a mover and an AI core that
// walk it to its target, a staged target search whose path answers may come in later
// frames, a timed multi-shot attack, creature damage and a two-step death, speed
// handling and its save string. The state machine runs only while the battle manager
// is Playing and the fight has started. The search, the attack, the component edits,
// the hits, what it shows and the states' frames are owned parts (parts/); the
// creature keeps each operation by its name and hands it to its part. Main thread only.
class ACreature : public AUnit, public IMoverOwner {
public:
    KV_FRAMEWORK_PARENT(ACreature, AUnit)
    using AnimationType = Define::AnimationType;

    // The component whose carriers the last pass of the search looks for.
    static constexpr std::int32_t LastPassComponent = 2002;

    ACreature(CreatureType creatureType, std::string objType);
    ~ACreature() override;

    // --- lifecycle ---
    void Init(UnitVO vo) override;
    void InitView() override;
    void OnInited() override;
    void OnUpdate() override;
    void OnDormancy() override;
    void OnDispose() override;

    CreatureType GetCreatureType() const { return creatureType_; }
    std::int32_t CreatureKind() const override { return static_cast<std::int32_t>(creatureType_); }
    MoverExecuter* Mover() const { return Mover_.get(); }
    CREATURE_AI_CORE& AICore() { return *AICore_; }

    // --- the mover's view of the creature ---
    AUnit& MoverUnit() override { return *this; }
    bool IsFlyCreature() const override { return AUnit::IsFlyCreature(); }
    bool IsSearchBreak() const override { return search_.State() == KV::FindState::Break; }
    bool IsRangeCreature() const override { return VO().ID != 0 && !VO().isMeleeCreatureUnitVO(); }
    void SetPathPriority(std::int32_t pathFindingProperty);

    // --- state and target ---
    void SetState(UnitState unitState) override;
    UnitState LastState() const { return LastState_; }
    // Also makes a Passive search Active.
    void SetTarget(ICombatUnit* aUnit) override;
    // The base release, then the attack lock and the AI memory go.
    void ReleaseTarget() override;
    AUnit* TargetUnit() const;
    // The target just died: the memory goes and, unless attacking, the creature searches again.
    void RePlan();
    void Remember(AUnit* unit);
    void Forget(AUnit* unit);
    void ForgetAllTarget();
    SearchState GetSearchState() const { return search_.Mode(); }
    void ChangeSearchStateToPassive() { search_.SetMode(SearchState::Passive); }
    void ChangeSearchStateToActive() { search_.SetMode(SearchState::Active); }
    // The planner's callbacks: arrived within reach; gave up (the target is remembered).
    void ArriveTarget();
    void SeekFause();
    void ReleaseTargetAction();

    // --- attack ---
    virtual bool CDCheck();
    virtual bool TargetCompare();
    void Attack() override;
    virtual void ProceedAttackProcess() { attack_.Proceed(); }
    void TurnToTarget() { attack_.TurnToTarget(); }
    void AttackMovement() { attack_.Movement(); }
    virtual void Fire(const glm::vec3& tarPos) { attack_.Fire(tarPos); }
    virtual void EndAttack() { ReleaseAttackLock(); }
    virtual void SetAttackLock() { AttackLock = true; }
    virtual void ReleaseAttackLock() { AttackLock = false; }
    CreatureAttack& AttackPart() { return attack_; }
    const std::optional<BulletVO>& AttackBulletVO() const { return attack_.Bullet(); }
    void SetAttackBulletVO(std::optional<BulletVO> vo) { attack_.Bullet() = std::move(vo); }
    std::vector<std::int32_t>& AddSkill() { return attack_.AddSkill(); }
    engine::Transform* FireTF1() const override { return fireTF_[0]; }
    engine::Transform* FireTF(std::int32_t index) const override;
    std::int32_t ShootIdx() const { return attack_.ShootIdx(); }
    std::int32_t AttackCount() const { return attack_.AttackCount(); }
    float FitInterval() const { return attack_.FitInterval(); }
    float BulletDelay() const { return attack_.BulletDelay(); }
    float AttackAnimaSpeed() const { return attack_.AttackAnimaSpeed(); }

    // --- target search ---
    void FindGoal() { search_.FindGoal(); }
    virtual void UseGoalResult() { search_.UseGoalResult(); }
    virtual void ClearGoalResult() { search_.ClearGoalResult(); }
    CreatureSearch& SearchPart() { return search_; }
    KV::FindState GetFindState() const { return search_.State(); }
    AUnit* FindResult() const { return search_.Result(); }
    // Reach tests: the current target from the pivot (own hit radius left out), a unit
    // from the pivot, the current target from a point, a unit from a point.
    bool IsTargetAttackable() { return search_.Reach(PivotPosition(), TargetUnit(), false); }
    bool IsTargetAttackable(AUnit* target) { return search_.Reach(PivotPosition(), target, true); }
    bool IsTargetAttackable(const glm::vec3& fromPoint) { return search_.Reach(fromPoint, TargetUnit(), true); }
    bool IsTargetAttackable(const glm::vec3& fromPoint, AUnit* target) override {
        return search_.Reach(fromPoint, target, true);
    }
    static bool CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes) {
        return CreatureSearch::CompareType(type, compareTypes);
    }
    // The side relation of two sides (2 equal, 1 Enemy against Player, 4 otherwise)
    // meets the record's Camp bits.
    bool IsCampMatch(Combater other) const { return search_.IsCampMatch(other); }
    void PathAbleAndLengthCheckCallback(std::uint64_t unitUniqueID, bool isAble, float length) {
        search_.PathAnswer(unitUniqueID, isAble, length);
    }
    // The live unit of the battle's registry with that unique id, or none.
    AUnit* ActiveUnitOf(std::uint64_t id) const { return ActiveUnit(id); }

    // --- health ---
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void RecoverHP(std::int32_t value) override;
    void FireDamage(std::int32_t value) override;
    void Dead() override;
    void Hide() override;
    bool CanBeFireBorn() const override { return health_.CanBeFireBorn(); }
    void CanBeFireBorn(bool value) { health_.CanBeFireBorn(value); }
    bool IsTreasure() const { return VO().isTreasureCreatureUnitVO(); }

    // --- movement and animation ---
    void SetSpeed(std::int32_t value) override;
    std::int32_t CurSpeed() const { return curSpeed; }
    float MoveAnimSpeed() const { return MoveAnimSpeed_; }
    float LastSetSpeed() const { return LastSetSpeed_; }
    // An attack keeps its speed, a walk plays at MoveAnimSpeed, anything else at 1.
    void PlayAnim(KV::AnimationType anim, float speed = 1.f, std::function<void()> playEvent = {},
                  float playEventTime = -1.f) override;
    void PlayAnim(AnimationType anim, float speed) { PlayAnim(static_cast<KV::AnimationType>(anim), speed); }
    AnimationType CurrentAnim() const { return currentAnim_; }
    float CurrentAnimSpeed() const { return currentAnimSpeed_; }
    void RegisterToUnitMap();
    void SetObstacleEnable() override;
    void SetObstacleFalse() override;
    // Wading: the body sinks a little in water and comes back up outside it; the
    // battle's listeners hear of either.
    void InWaterMapEffect() override;
    void OutWaterMapEffect() override;
    bool IsUnderWater() const { return presentation_.IsUnderWater(); }

    // --- save string: star level, ordinary components, "^SP" and the special plugs ---
    std::string ToSaveValue() const override;
    void FromSaveValue(const std::string& value) override;

    // --- ability edits of the mounted components ---
    // Rebuilds the unit record (when a unit edit applies) and the bullet record with every edit.
    virtual void ActiveEditEffect() { edits_.Activate(); }
    void CommandRedoEdits() override { ActiveEditEffect(); }
    // Each applies the creature's edits of that record's kind to a record copy.
    virtual void EffectEditBulletVO(BulletVO& vo) { edits_.EditBulletVO(vo); }
    void EffectEditSkillVO(SkillVO& vo) override { edits_.EditSkillVO(vo); }
    void EffectEditBuffVO(BuffVO& vo) override { edits_.EditBuffVO(vo); }
    void EffectEditBuffTriggerVO(BuffTriggerVO& vo) override { edits_.EditBuffTriggerVO(vo); }
    virtual void EffectEditUnitSkillVO(UnitSkillVO& vo) { edits_.EditUnitSkillVO(vo); }
    // The granted edit groups in the order granted (duplicates kept); none when empty.
    const std::optional<std::vector<std::int32_t>>& OwnEditList() const { return edits_.List(); }
    void AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool refreshEdit, bool AddOrRemoveEdit) override;
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd) override { edits_.AddictiveSkill(componentObj, isAdd); }
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) override {
        edits_.ChangeBulletShape(componentObj, isAdd);
    }

    // --- presentation: HP bar and badge, entry drop, flash and shine, footprints ---
    // The level badge alone over the head (once).
    void ShowLevelHead() { presentation_.ShowLevelHead(); }
    CreaturePresentation& PresentationPart() { return presentation_; }
    bool HudShow() const { return presentation_.HudShow(); }
    bool IsShowLevel() const { return presentation_.IsShowLevel(); }
    // The white flash and the shine of the skin (the creature's CreatureSkinFlash).
    void SetFlush(bool flag) override { presentation_.SetFlush(flag); }
    void SetShining(bool flag) { presentation_.SetShining(flag); }
    bool IsFlush() const { return presentation_.IsFlush(); }
    bool IsShining() const { return presentation_.IsShining(); }
    const std::shared_ptr<engine::Material>& FlushMaterial() const { return presentation_.FlushMaterial(); }
    // Every frame of walking: a print every footSetInterval / MoveAnimSpeed seconds,
    // alternating right and left.
    void SetFootSteps() { presentation_.SetFootSteps(); }
    bool NextFootOnLeft() const { return presentation_.NextFootOnLeft(); }
    // A flying creature forced down and back up.
    virtual void FlyToFall() { presentation_.FlyToFall(); }
    virtual void FallToFly() { presentation_.FallToFly(); }
    // The HP bar and badge follow the HUD point.
    void PlaceHpBar() { presentation_.PlaceHpBar(); }
    void StartBornAnimation() { presentation_.StartBornAnimation(); }
    void KillBornAnimation() { presentation_.KillBornAnimation(); }
    bool IsBornAnimating() const { return presentation_.IsBornAnimating(); }

protected:
    // The mover built at each view set-up: the navigation-mesh mover for a template with a
    // navigation-mesh agent and no grid path agent, else the grid mover.
    virtual std::unique_ptr<MoverExecuter> NewMover();
    // Length in seconds of the animation clip of that name; 0 without one.
    virtual float AnimationClipLength(const std::string& clip) const;
    // Creatures take their scene objects from the creature templates by Appearance.
    const engine::GameObject* ViewTemplate() const override;
    void OnHpChanged(std::int32_t /*hp*/) override { presentation_.OnHpChanged(); }
    bool HasManagerInPlay() const;
    // The bullet of the unit record, the run magic's change, the battle's and the creature's edits.
    void RebuildBulletVO() { edits_.RebuildBulletVO(); }

private:
    void WalkBlend(float deltaTime);
    AUnit* ActiveUnit(std::uint64_t id) const;

    CreatureType creatureType_;
    std::unique_ptr<CREATURE_AI_CORE> AICore_;
    std::unique_ptr<MoverExecuter> Mover_;
    engine::CapsuleCollider* CharacterController = nullptr;
    engine::Rigidbody* CreatureRigidbody = nullptr;
    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};
    qo_Timer::Handle RegisterToUnitHandle;

    // The owned parts.
    CreatureSearch search_{*this};
    CreatureAttack attack_{*this};
    CreatureEdits edits_{*this};
    CreatureHealth health_{*this};
    CreaturePresentation presentation_{*this};
    CreatureStates states_{*this};

    // Movement and animation.
    std::int32_t curSpeed = -1;
    std::int32_t baseSpeed = 130;
    float MoveAnimSpeed_ = 1.f;
    float MoveBaseActionSpeed = 1.f;
    UnitState LastState_ = UnitState::None;
    float lastFrameAnimMoveVelocity = 0.f;
    glm::vec3 lastDir{0.f, 0.f, 1.f};
    float lastAngleVelocity = 0.f;
    std::int32_t LastActionLimit = 0;
    float LastSetSpeed_ = 0.f;

    AnimationType currentAnim_ = AnimationType::none;
    float currentAnimSpeed_ = 1.f;
};

} // namespace KV
