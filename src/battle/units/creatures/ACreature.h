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
#include "battle/units/base/IUnitHud.h"
#include "battle/units/creatures/CREATURE_AI_CORE.h"
#include "battle/units/creatures/CreatureSkinFlash.h"
#include "battle/units/creatures/CreatureType.h"
#include "battle/units/creatures/IMoverOwner.h"
#include "battle/units/creatures/MoverExecuter.h"
#include "contracts/FootStepsShapeType.h"
#include "core/define/Define.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/combat/UnitSkillVO.h"

namespace engine {
class CapsuleCollider;
class Material;
class Renderer;
class Rigidbody;
class Tween;
} // namespace engine

namespace KV {

// The unit that walks and fights: the warriors and hero of the player, the creatures
// of the waves. Over the unit base it adds a per-frame state machine (searching,
// walking, turning, attacking and the limits buffs set), a mover and an AI core that
// walk it to its target, a staged target search whose path answers may come in later
// frames, a timed multi-shot attack, creature damage and a two-step death, speed
// handling and its save string. The state machine runs only while the battle manager
// is Playing and the fight has started. Main thread only.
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
    bool IsSearchBreak() const override { return findTargetState == KV::FindState::Break; }
    bool IsRangeCreature() const { return VO().ID != 0 && !VO().isMeleeCreatureUnitVO(); }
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
    SearchState GetSearchState() const { return searchState; }
    void ChangeSearchStateToPassive() { searchState = SearchState::Passive; }
    void ChangeSearchStateToActive() { searchState = SearchState::Active; }
    // The planner's callbacks: arrived within reach; gave up (the target is remembered).
    void ArriveTarget();
    void SeekFause();
    void ReleaseTargetAction();

    // --- attack ---
    virtual bool CDCheck();
    virtual bool TargetCompare();
    void Attack() override;
    virtual void ProceedAttackProcess();
    void TurnToTarget();
    void AttackMovement();
    virtual void Fire(const glm::vec3& tarPos);
    virtual void EndAttack();
    virtual void SetAttackLock() { AttackLock = true; }
    virtual void ReleaseAttackLock() { AttackLock = false; }
    const std::optional<BulletVO>& AttackBulletVO() const { return bulletVO; }
    void SetAttackBulletVO(std::optional<BulletVO> vo) { bulletVO = std::move(vo); }
    std::vector<std::int32_t>& AddSkill() { return AddSkill_; }
    engine::Transform* FireTF1() const override { return fireTF_[0]; }
    engine::Transform* FireTF(std::int32_t index) const override;
    std::int32_t ShootIdx() const { return shootIdx; }
    std::int32_t AttackCount() const { return attackCount; }
    float FitInterval() const { return fitInterval; }
    float BulletDelay() const { return delayBulletBounceTime; }
    float AttackAnimaSpeed() const { return attackAnimaSpeed; }

    // --- target search ---
    void FindGoal();
    virtual void UseGoalResult();
    virtual void ClearGoalResult();
    KV::FindState GetFindState() const { return findTargetState; }
    AUnit* FindResult() const { return findResultTarget; }
    // Reach tests: the current target from the pivot (own hit radius left out), a unit
    // from the pivot, the current target from a point, a unit from a point.
    bool IsTargetAttackable();
    bool IsTargetAttackable(AUnit* target);
    bool IsTargetAttackable(const glm::vec3& fromPoint);
    bool IsTargetAttackable(const glm::vec3& fromPoint, AUnit* target) override;
    static bool CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes);
    // The side relation of two sides (2 equal, 1 Enemy against Player, 4 otherwise)
    // meets the record's Camp bits.
    bool IsCampMatch(Combater other) const;
    void PathAbleAndLengthCheckCallback(std::uint64_t unitUniqueID, bool isAble, float length);
    // The live unit of the battle's registry with that unique id, or none.
    AUnit* ActiveUnitOf(std::uint64_t id) const { return ActiveUnit(id); }

    // --- health ---
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void RecoverHP(std::int32_t value) override;
    void FireDamage(std::int32_t value) override;
    void Dead() override;
    void Hide() override;
    bool CanBeFireBorn() const override { return CanBeFireBorn_; }
    void CanBeFireBorn(bool value) { CanBeFireBorn_ = value; }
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
    // Wading: the body sinks a little in water and comes back up outside it.
    void InWaterMapEffect() override;
    void OutWaterMapEffect() override;
    bool IsUnderWater() const { return isUnderWater; }

    // --- save string: star level, ordinary components, "^SP" and the special plugs ---
    std::string ToSaveValue() const override;
    void FromSaveValue(const std::string& value) override;

    // --- ability edits of the mounted components ---
    // Rebuilds the unit record (when a unit edit applies) and the bullet record with every edit.
    virtual void ActiveEditEffect();
    // Each applies the creature's edits of that record's kind to a record copy.
    virtual void EffectEditBulletVO(BulletVO& vo);
    void EffectEditSkillVO(SkillVO& vo) override;
    void EffectEditBuffVO(BuffVO& vo) override;
    void EffectEditBuffTriggerVO(BuffTriggerVO& vo) override;
    virtual void EffectEditUnitSkillVO(UnitSkillVO& vo);
    // The granted edit groups in the order granted (duplicates kept); none when empty.
    const std::optional<std::vector<std::int32_t>>& OwnEditList() const { return OwnEditList_; }
    void AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool refreshEdit, bool AddOrRemoveEdit) override;
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd) override;
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) override;

    // --- presentation: HP bar and badge, entry drop, flash and shine, footprints ---
    // The level badge alone over the head (once).
    void ShowLevelHead();
    bool HudShow() const { return HudShow_; }
    bool IsShowLevel() const { return isShowLevel_; }
    // The white flash and the shine of the skin (the creature's CreatureSkinFlash).
    void SetFlush(bool flag) override;
    void SetShining(bool flag);
    bool IsFlush() const { return skinFlash_.IsFlush(); }
    bool IsShining() const { return skinFlash_.IsShining(); }
    const std::shared_ptr<engine::Material>& FlushMaterial() const { return skinFlash_.FlushMaterial(); }
    // Every frame of walking: a print every footSetInterval / MoveAnimSpeed seconds,
    // alternating right and left.
    void SetFootSteps();
    bool NextFootOnLeft() const { return footType; }
    // A flying creature forced down and back up.
    virtual void FlyToFall();
    virtual void FallToFly();
    // The HP bar and badge follow the HUD point.
    void PlaceHpBar();
    void StartBornAnimation();
    void KillBornAnimation();
    bool IsBornAnimating() const { return bodyBornScaleTween || bodyBornMoveTween; }

protected:
    // The mover built at each view set-up: the grid mover.
    virtual std::unique_ptr<MoverExecuter> NewMover();
    // Length in seconds of the animation clip of that name; 0 without one.
    virtual float AnimationClipLength(const std::string& clip) const;
    // Creatures take their scene objects from the creature templates by Appearance.
    const engine::GameObject* ViewTemplate() const override;
    void OnHpChanged(std::int32_t hp) override;
    bool HasManagerInPlay() const;
    // The bullet of the unit record, the run magic's change, the battle's and the creature's edits.
    void RebuildBulletVO();

private:
    void RunState();
    void SearchPacing(int threshold, bool needNoLiveTarget);
    void StateNone();
    void StateIdle();
    void StateAttack();
    void StateSearching();
    void StateAttackTurning();
    void StateMoving();
    void StateStationary();
    void StateDisarm();
    void WalkBlend(float deltaTime);
    void TurnTowards(const glm::vec3& direction, float t);
    glm::vec3 Forward() const;
    glm::vec3 ToTarget() const;
    void ProcessTargetFinderStep();
    void CheckSequenceUnit(std::int32_t mask);
    void CheckQueueExecute();
    void CheckLastUnit();
    void ShowNumber(const std::string& text, const std::string& tag, bool outBack);
    // The presentation's share of Init and of the hand-back.
    void InitPresentation();
    void ReleasePresentation();
    void SetUpHpBar();
    // The look of the level badge beside the bar.
    IUnitHud::Badge LevelBadge() const;
    void EndBornAnimation();
    // Ends a running wade move at once (the body stands where it leads).
    void FinishWaterMove();
    AUnit* ActiveUnit(std::uint64_t id) const;

    CreatureType creatureType_;
    std::unique_ptr<CREATURE_AI_CORE> AICore_;
    std::unique_ptr<MoverExecuter> Mover_;
    SearchState searchState = SearchState::Passive;
    engine::CapsuleCollider* CharacterController = nullptr;
    engine::Rigidbody* CreatureRigidbody = nullptr;
    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};
    engine::Transform* Body = nullptr;
    std::vector<std::int32_t> AddSkill_;
    std::optional<BulletVO> bulletVO;
    std::optional<std::vector<std::int32_t>> OwnEditList_;
    qo_Timer::Handle dieHandle;
    qo_Timer::Handle RegisterToUnitHandle;

    // Target search.
    KV::FindState findTargetState = KV::FindState::NotStarted;
    AUnit* findResultTarget = nullptr;
    std::int32_t CurCheckSequenceIndex = -1;
    std::deque<float> targetDisSequences;
    std::deque<std::uint64_t> targetUniSequences;
    std::deque<std::uint64_t> subCheckPathQueue;
    std::deque<float> subCheckPathDistances;

    // Attack.
    std::int32_t shootIdx = 1;
    qo_Timer::Handle attackTurnHandle;
    qo_Timer::Handle attackAnimationHandle;
    float attackBulletBornTime = 0.1f;
    std::int32_t attackCount = 0;
    float turnTime = 0.f;
    std::uint64_t aimID = 0;
    float delayBulletBounceTime = 0.f;
    float fitInterval = 0.f;
    float attackAnimaSpeed = 1.f;

    // Movement and animation.
    std::int32_t curSpeed = -1;
    std::int32_t baseSpeed = 130;
    float MoveAnimSpeed_ = 1.f;
    float MoveBaseActionSpeed = 1.f;
    glm::vec3 HUDTextOffset{0.f, 1.1f, 0.f};
    UnitState LastState_ = UnitState::None;
    std::int32_t findInterval = 5;
    std::int32_t turnInterval = 0;
    std::int32_t idleInterval = 0;
    bool CanBeFireBorn_ = false;
    float canBeFireCount = 0.f;
    float lastFrameAnimMoveVelocity = 0.f;
    glm::vec3 lastDir{0.f, 0.f, 1.f};
    float lastAngleVelocity = 0.f;
    std::int32_t LastActionLimit = 0;
    float LastSetSpeed_ = 0.f;
    bool isUnderWater = false;

    // Presentation.
    bool HudShow_ = false;
    bool isShowLevel_ = false;
    glm::vec3 LastPivotPos{0.f};
    glm::vec3 bodyBurnOScale{1.f};
    glm::vec3 bodyBurnOLocalPos{0.f};
    std::shared_ptr<engine::Tween> bodyBornScaleTween;
    std::shared_ptr<engine::Tween> bodyBornMoveTween;
    std::shared_ptr<engine::Tween> waterMoveTween;
    CreatureSkinFlash skinFlash_;
    float footSetInterval = 0.2f;
    float widthOffset = 1.f;
    float footSize = 1.f;
    FootStepsShapeType footShape = FootStepsShapeType::Foot;
    bool footType = false;
    float footSetTime = 0.f;
    AnimationType currentAnim_ = AnimationType::none;
    // The hit being applied: the base step's call back into Damage takes the base path.
    bool inHit_ = false;
    float currentAnimSpeed_ = 1.f;
};

} // namespace KV
