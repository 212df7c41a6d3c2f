#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/buffs/BuffHolder.h"
#include "battle/combat/buffs/BuffType.h"
#include "battle/units/base/AnimationType.h"
#include "battle/units/base/parts/UnitAnimation.h"
#include "battle/units/base/parts/UnitAttributes.h"
#include "battle/units/base/parts/UnitComponents.h"
#include "battle/units/base/parts/UnitFootprint.h"
#include "battle/units/base/parts/UnitHudViews.h"
#include "battle/units/base/parts/UnitRangeViews.h"
#include "battle/units/base/parts/UnitShadows.h"
#include "battle/units/base/parts/UnitTint.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/IUnitReadout.h"
#include "contracts/AttributeChangeVO.h"
#include "contracts/ICombatUnit.h"
#include "contracts/IEffectHolder.h"
#include "contracts/IMapEffectUnit.h"
#include "contracts/IMapWeightUnit.h"
#include "contracts/IRewardUnit.h"
#include "contracts/ITargetFindUnit.h"
#include "contracts/IUnit.h"
#include "contracts/IWatchTarget.h"
#include "contracts/ShadowCasterMode.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/AObject.h"
#include "core/hub/qo_Timer.h"
#include "data/tables/unit/UnitVO.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace KV {

class AUnitComponent;
class IBattleModel;
struct ComponentObj;
struct MagicVO;

// The base of every unit on the battlefield. A unit is a pooled framework object built
// by its kind's factory through UnitFactory from a copy of its record; it is updated
// every frame while the battle flow is current and handed back through UnitFactory.
// Main thread only.
//
// Lifecycle: Init (record, side, shape, attributes at full hit points; in the battle
// flow also the view and, on the next timer tick, OnInited) -> OnInited (record buffs,
// run magics, star level; during a running fight state None for one second, then the
// triggers are armed and the state is Idle) -> OnUpdate every frame -> OnDormancy when
// handed back (everything released, every watcher told to drop its aim).
class AUnit : public AObject,
              public IPoolObject,
              public IUnit,
              public ICombatUnit,
              public IEffectHolder,
              public IMapWeightUnit,
              public IMapEffectUnit,
              public ITargetFindUnit,
              public IWatchTarget,
              public IRewardUnit,
              public IUnitReadout,
              public IUnitCommands {
public:
    KV_FRAMEWORK_PARENT(AUnit, AObject)

    using Cell = glm::ivec2;
    using Shape = ICombatUnit::Shape;
    using Callback = std::function<void()>;

    // Where units without a transform stand.
    static constexpr float FarParking = 1000000.f;
    // The cell that stands for none.
    static constexpr Cell NoCell{-1000, -1000};

    AUnit(UnitType type, std::string objType);
    ~AUnit() override;

    // --- pool ---
    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }
    std::uint64_t UniqueID() const override { return AObject::UniqueID(); }
    bool IsDisposed() const override { return AObject::IsDisposed(); }
    void OnDispose() override;

    // --- the fight ---
    IBattleBody* Fight() const override { return fight_; }
    // Set by the unit factory before Init for a unit of a fight; cleared on disposal.
    void SetFight(IBattleBody* fight) { fight_ = fight; }
    // The battle model of the run the unit's fight belongs to, or none (a page's unit).
    IBattleModel* FightRun() const;

    // --- lifecycle ---
    virtual void Init(UnitVO vo);
    virtual void OnInited();
    // Takes the unit's scene object from its template; a kind without a template keeps none.
    virtual void InitView();
    virtual void InitBuffAndComponent();
    virtual void OnUpdate();
    virtual void OnDormancy();
    // Arms every registered buff trigger (the fight starts, or one second after a mid-fight entry).
    void ActiveBuffTriggers();

    // --- record and state ---
    const UnitVO& VO() const override { return vo_; }
    UnitVO& MutableVO() { return vo_; }
    UnitType UType() const override { return unitType_; }
    Combater Side() const override { return CombatIdentify_; }
    Combater CombatIdentify() const override { return CombatIdentify_; }
    UnitState State() const override { return state_; }
    // Keeps the target's attacker list: entering Attack adds, leaving Attack (or leaving
    // AttackTurning for anything but Attack) removes.
    virtual void SetState(UnitState unitState);
    std::int32_t AutoBornID() const { return AutoBornID_; }
    void SetAutoBornID(std::int32_t id) { AutoBornID_ = id; }
    bool CanWalkInWater = false;
    std::int32_t StarLevel = 0;
    bool AttackLock = false;
    bool IsRoadBlocked() const { return IsRoadBlocked_; }
    void SetRoadBlockedTrue() { IsRoadBlocked_ = true; }
    void SetRoadBlockedFalse() { IsRoadBlocked_ = false; }
    bool HasPreState(PreStateType preStateType) const { return (static_cast<std::int32_t>(preStateType) & PreState_) > 0; }
    bool IsContainAttackTargetType(AttackTargetType at);
    std::int32_t& actionLimit() override { return actionLimit_; }
    std::int32_t& PreState() override { return PreState_; }

    // --- hooks of the kinds (empty in the base) ---
    virtual void SetObstacleEnable() {}
    // The white flash of a unit entering a running fight (creatures show it).
    virtual void SetFlush(bool /*flag*/) {}
    virtual void SetObstacleFalse() {}
    virtual void Attack() {}
    virtual void SpeedSlowdown(float /*value*/) {}
    virtual void SetSpeed(std::int32_t /*value*/) {}
    virtual void AddictiveSkill(const ComponentObj& /*componentObj*/, bool /*isAdd*/) {}
    virtual void ChangeBulletShape(const ComponentObj& /*componentObj*/, bool /*isAdd*/) {}
    void InWaterMapEffect() override {}
    void OutWaterMapEffect() override {}
    void ClearAllMapEffect() override {}
    // Burning cells hurt only creatures.
    void FireDamage(std::int32_t /*value*/) override {}
    // ACreature.CreatureType of a creature: None 0, Monster 1, Warrior 2.
    std::int32_t CreatureKind() const override { return 0; }
    bool CanBeFireBorn() const override { return false; }
    // A creature whose record is a flying creature's.
    bool IsFlyCreature() const override { return unitType_ == UnitType::Creature && vo_.isFlyCreatureUnitVO(); }

    // --- save string and level-up (the base writes and reads nothing) ---
    std::string ToSaveValue() const override { return {}; }
    void FromSaveValue(const std::string& /*value*/) override {}
    virtual void PrepareLevelUP();
    void LevelUP() override;
    const std::optional<UnitVO>& NextLvVO() const { return NextLvVO_; }

    // --- hiding and hooking ---
    virtual void Hide();
    virtual void Show();
    bool IsHide() const;
    void Hook() override;
    void UnHook();
    void SetTriggersOff() { SetTriggers(false); }
    void SetTriggersOn() { SetTriggers(true); }
    void SetActorPosition(const glm::vec3& pos);
    void SetActorRotation(const glm::quat& rotation);

    // --- attributes, damage and death ---
    UnitAttributes& Attributes() { return attrs_; }
    const UnitAttributes& Attributes() const { return attrs_; }
    AttributeCurVO& CurAttr() override { return attrs_.Cur(); }
    AttributeChangeVO& ChangeAttr() override { return attrs_.Change(); }
    bool HasAttributes() const { return attrs_.Has(); }
    bool IsAlive() const override { return attrs_.IsAlive(); }
    // Adds or withdraws one attribute effect and keeps the current hit points in line.
    virtual void SetAttribute(const ComponentObj& componentObj, bool isAdd) { attrs_.Apply(componentObj, isAdd); }
    void ChangeAttribute(const ComponentObj& componentObj, bool isAdd) override { SetAttribute(componentObj, isAdd); }
    std::int32_t CurHP() { return attrs_.Cur().CurHP(); }
    void RecoverHP(std::int32_t value) override { attrs_.RecoverHP(value); }
    virtual void Reset() { attrs_.Reset(); }
    float CD() const override { return cd_; }
    void CD(float value) override { cd_ = value <= 0.f ? 0.f : value; }
    void ChangeAttackCD(float time) override;
    // The base step of a hit (triggers, hit flash, start of the fight); kinds scale the
    // damage with ScaleDamage first and lower the hit points after it.
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    // The damage after the attacker's and then this unit's corrections, in single precision.
    std::int32_t ScaleDamage(std::int32_t damage, const UnitInterActiveObject* attach) {
        return attrs_.ScaleDamage(damage, attach);
    }
    virtual void Dead();
    // The kinds' common hit: scales the damage, runs the base Damage, lowers the hit
    // points (they may go below 0). True when this hit took the unit out of life and
    // its state is neither Die nor Dead, so the kind starts its death handling.
    bool ApplyHit(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill);
    void AttachMagic(const MagicVO& magicVO) override { ApplyMagic(magicVO, true); }
    void DetachMagic(const MagicVO& magicVO) override { ApplyMagic(magicVO, false); }

    // --- buffs and triggers ---
    const std::vector<ABuff*>& Buffs() const override { return buffs_.Buffs(); }
    BuffHolder& BuffTriggers() { return buffs_; }
    bool HaveActiveBuff(const ABuff* aBuff) const override { return buffs_.HaveActiveBuff(aBuff); }
    void AddBuff(std::int32_t buffId, ICombatUnit* atker) override;
    void AddBuff(std::int32_t buffId, IUnit* atker) override;
    void AddBuff(std::int32_t buffId, AUnit* atker) { AddBuff(buffId, static_cast<ICombatUnit*>(atker)); }
    void AddBuff(std::int32_t buffId, std::nullptr_t) { AddBuff(buffId, static_cast<ICombatUnit*>(nullptr)); }
    void RemoveBuff(std::int32_t buffId) override { buffs_.RemoveBuff(buffId); }
    void RemoveBuff(ABuff* aBuff) override { buffs_.RemoveBuff(aBuff); }
    bool IsHasBuffOfType(TriggerType triggerType) const { return !buffs_.Triggers(triggerType).empty(); }
    // One attack-trigger shot of the bullet record at the target.
    void TriggerAttack(std::int32_t bulletId, ICombatUnit* target, bool ignoreAlive) override;
    void TriggerAttack(std::int32_t triggerType, ICombatUnit* target, bool ignoreAlive,
                       std::int32_t compareTag) override;
    void TriggerAttack(TriggerType triggerType, ICombatUnit* target, bool ignoreAlive, std::int32_t compareTag) {
        TriggerAttack(static_cast<std::int32_t>(triggerType), target, ignoreAlive, compareTag);
    }
    void EffectEditSkillVO(SkillVO& /*vo*/) override {}
    void EffectEditBuffVO(BuffVO& /*vo*/) override {}
    void EffectEditBuffTriggerVO(BuffTriggerVO& /*vo*/) override {}
    // A hit record filled with this unit's values at the time of the shot, aimed at the target.
    std::unique_ptr<UnitInterActiveObject> MakeHitRecord(ICombatUnit* target) const;

    // --- what the run's offers and shop read ---
    std::int32_t MaxComponentNum() const override { return attrs_.Cur().MaxComponentNum(); }
    glm::vec3 WorldPosition() const override;
    void SetSceneActive(bool active) override;
    std::vector<std::int32_t> MountedComponentIds() const override { return components_.MountedIds(); }

    // --- components ---
    UnitComponents& Components() { return components_; }
    const std::vector<AUnitComponent*>& PickedUnitComponents() const { return components_.Picked(); }
    const std::optional<std::vector<std::int32_t>>& PluggedPidUnitComponents() const { return components_.Plugged(); }
    // A missing component is logged and ignored.
    virtual void MountUnitComponent(AUnitComponent* component, bool isSpecialPlus, bool needRefreshEdit,
                                    bool AddOrRemoveEdit) {
        components_.Mount(component, isSpecialPlus, needRefreshEdit, AddOrRemoveEdit);
    }
    virtual void UnMountUnitComponent(AUnitComponent* component, bool needRefreshEdit, bool AddOrRemoveEdit) {
        components_.UnMount(component, needRefreshEdit, AddOrRemoveEdit);
    }
    virtual void AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool /*refreshEdit*/,
                                      bool /*AddOrRemoveEdit*/) {
        components_.ApplyEffects(component, isAdd);
    }
    bool HasComponent(std::int32_t id) const override { return components_.Has(id); }
    // The battle's preset component ids for this unit's record id; none without a battle or entry.
    const std::vector<std::int32_t>* GetAllComponentsIDs() const { return components_.Presets(); }
    std::int32_t OwnBattleManagerPreSetComponentsCount() const { return components_.PresetCount(); }
    bool GetComponentPermission() { return components_.Permission(); }
    // Builds and mounts every component id of a saved list in order; an id without a
    // record is logged and skipped. The mounted components belong to the unit's owner.
    void MountSavedComponents(const std::vector<std::int32_t>& ids, bool isSpecialPlus) {
        components_.MountSaved(ids, isSpecialPlus);
    }
    bool IsShowPlugSlot() const { return hud_.IsShowPlugSlot(); }
    // The number of plug slots lit (at most four).
    std::int32_t LitPlugSlots() const { return components_.LitPlugSlots(); }
    void ShowPlugSlotView() { hud_.ShowPlugSlotView(); }
    void HidePlugSlotView() { hud_.HidePlugSlotView(); }
    void RefreshPlugSlotView() { hud_.RefreshPlugSlotView(); }
    // The view stands under the unit's root, lowered by the hit radius (twice for flyers).
    void FollowPlugSlotView() { hud_.FollowPlugSlotView(); }

    // --- shape and grid footprint ---
    const Shape& UnitShape() const override { return Shape_; }
    Cell GetLocation() const { return footprint_.GetLocation(); }
    void GetLocationBodySquare(std::vector<Cell>& locations) const override {
        footprint_.GetLocationBodySquare(locations);
    }
    void GetLocationShapeSquare(std::int32_t radiusx, std::int32_t radiusy, std::vector<Cell>& locations) const {
        footprint_.GetLocationShapeSquare(radiusx, radiusy, locations);
    }
    void GetLocationCircle(float radius, std::vector<Cell>& locations) const {
        footprint_.GetLocationCircle(radius, locations);
    }

    // --- scene binding ---
    engine::GameObject* GO() const { return go_; }
    // Binds the scene object and its points ("Pivot", "HitPos", "Hud", "FireTF1".."FireTF3",
    // "PathFindingPoints") and links its box colliders to the unit; none unbinds.
    void SetGO(engine::GameObject* go);
    engine::Transform* TF() const override { return tf_; }
    engine::Transform* Pivot() const override { return pivot_; }
    engine::Transform* HitPoint() const override { return hitTF_; }
    engine::Transform* HudPoint() const override { return hudTF_; }
    engine::Transform* FireTF(std::int32_t index) const override;
    glm::vec3 Position() const override { return Position_; }
    glm::vec3 PivotPosition() const override { return PivotPosition_; }
    void InitPathFindingPoints();
    const std::map<std::string, engine::Transform*>& PathFindingPoints() const { return PathFindingPoints_; }
    std::optional<EvaPlusType> EvaPlusKind() const override { return std::nullopt; }
    ICombatHero* AsHero() override { return nullptr; }

    // --- tints and rim light of the skin material (nothing without a driven material) ---
    UnitTint& Tint() { return tint_; }
    engine::Material* Material() { return tint_.Material(); }
    void SetMaterial(std::shared_ptr<engine::Material> material) { tint_.SetMaterial(std::move(material)); }
    void TurnColor(const glm::vec4& color) { tint_.TurnColor(color); }
    void ResetToDefaultColor() { tint_.ResetToDefaultColor(); }
    void ResetToOriginalColor() { tint_.ResetToOriginalColor(); }
    void SetDefaultColor(const glm::vec4& color) override { tint_.SetDefaultColor(color); }
    void ResetDefaultColorToRemoveColor(const glm::vec4& color) override { tint_.ResetDefaultColorToRemoveColor(color); }
    void ResetDefaultColorToOriginalColor() { tint_.ResetDefaultColorToOriginalColor(); }
    void TurnFresnel(const glm::vec4& color) { tint_.TurnFresnel(color); }
    void ResetToDefaultFresnelColor() { tint_.ResetToDefaultFresnelColor(); }
    void ResetToOriginalFresnelColor() { tint_.ResetToOriginalFresnelColor(); }
    void SetDefaultFresnelColor(const glm::vec4& color) override { tint_.SetDefaultFresnelColor(color); }
    void ResetDefaultFresnelColorToRemoveColor(const glm::vec4& color) override {
        tint_.ResetDefaultFresnelColorToRemoveColor(color);
    }
    void ResetDefaultFresnelColorToOriginalFresnelColor() { tint_.ResetDefaultFresnelColorToOriginalFresnelColor(); }
    const glm::vec4& CurrentColor() const { return tint_.CurrentColor(); }
    const glm::vec4& DefaultColor() const { return tint_.DefaultColor(); }
    const glm::vec4& CurrentFresnelColor() const { return tint_.CurrentFresnelColor(); }
    const glm::vec4& DefaultFresnelColor() const { return tint_.DefaultFresnelColor(); }
    bool CanBeChangeFresnelColor() const { return tint_.CanBeChangeFresnelColor(); }
    const std::vector<glm::vec4>& DefaultColors() const { return tint_.DefaultColors(); }
    const std::vector<glm::vec4>& FresnelColors() const { return tint_.FresnelColors(); }

    // --- shadows (each kind allows its own styles) ---
    void TurnShadowMode(ShadowCasterMode shadowCasterMode, std::optional<float> data = std::nullopt) {
        shadows_.TurnShadowMode(shadowCasterMode, data, AllowedShadowCasterMode);
    }
    ShadowCasterMode CurShadowCasterMode() const { return shadows_.CurShadowCasterMode(); }
    engine::GameObject* LowPolyShadow() const { return shadows_.LowPolyShadow(); }

    // --- range circles and markers ---
    UnitRangeViews& RangeViews() { return rangeViews_; }
    virtual void SetInnerAttackCircle(const glm::vec3& /*pos*/, float i) { rangeViews_.SetInnerAttackCircle(i); }
    virtual void SetOuterAttackCircle(const glm::vec3& /*pos*/, float i) { rangeViews_.SetOuterAttackCircle(i); }
    void SetInnerAttackCircleFalse() { rangeViews_.SetInnerAttackCircleFalse(); }
    void SetOuterAttackCircleFalse() { rangeViews_.SetOuterAttackCircleFalse(); }
    void ShowAttackRangeCircle() { rangeViews_.ShowAttackRangeCircle(); }
    void HideAttackRangeCircle() { rangeViews_.HideAttackRangeCircle(); }
    void SetAttackCircleColor(const glm::vec4& color) { rangeViews_.SetAttackCircleColor(color); }
    void SetSearchCircle() { rangeViews_.SetSearchCircle(); }
    void SetSearchCircleFalse() { rangeViews_.SetSearchCircleFalse(); }
    void ReleaseCircle() { rangeViews_.ReleaseCircle(); }
    engine::GameObject* InnerAttackCircle() const { return rangeViews_.InnerAttackCircle(); }
    engine::GameObject* OuterAttackCircle() const { return rangeViews_.OuterAttackCircle(); }
    engine::GameObject* SearchCircle() const { return rangeViews_.SearchCircle(); }
    void ShowTargetSign(bool isSignal, const glm::vec3& pos) { rangeViews_.ShowTargetSign(isSignal, pos); }
    void ClearTargetSign() { rangeViews_.ClearTargetSign(); }
    const std::vector<engine::GameObject*>& TargetSigns() const { return rangeViews_.TargetSigns(); }

    // --- HUD views ---
    void ShowStarUI() { hud_.ShowStarUI(); }
    void HideStarUI() { hud_.HideStarUI(); }
    bool IsShowStarUI() const { return hud_.IsShowStarUI(); }
    void FollowStarUI() { hud_.FollowStarUI(); }
    glm::vec2 GetHPIconSize() const { return hud_.GetHPIconSize(); }

    // --- animation ---
    virtual void PlayAnim(AnimationType anim, float speed = 1.f, std::function<void()> playEvent = {},
                          float playEventTime = -1.f) {
        animation_.PlayAnim(anim, speed, std::move(playEvent), playEventTime);
    }
    AnimationType CurAnimation() const { return animation_.CurAnimation(); }
    float CurAnimationSpeed() const { return animation_.CurAnimationSpeed(); }
    engine::Animator* UnitAnimator() const { return animation_.UnitAnimator(); }
    const std::map<std::string, float>& AnimClipTimes() const { return animation_.AnimClipTimes(); }

    // --- target, watchers and attackers ---
    ICombatUnit* Target() const override { return target_; }
    void SetTarget(ICombatUnit* unit) override;
    void ReleaseTarget() override;
    void AddWatcher(IWatchTarget* watcher) override;
    void RemoveWatcher(IWatchTarget* watcher) override;
    const std::vector<IWatchTarget*>& Watchers() const { return watchers_; }
    const std::vector<AUnit*>& Attackers() const { return attackers_; }
    void AddAttacker(AUnit* unit);
    void RemoveAttacker(AUnit* unit);
    void ClearAttackers() { attackers_.clear(); }
    bool HasAttacker() const { return !attackers_.empty(); }

    // --- the surfaces of the map and combat libraries ---
    engine::Transform* PivotTF() const override { return pivot_; }
    engine::Transform* HitTF() const override { return hitTF_; }
    engine::Transform* FireTF1() const override { return FireTF(0); }
    engine::Transform* HudTF() const override { return hudTF_; }
    IUnit* AsEffectUnit() override { return this; }
    engine::Transform* WeightTF() const override { return tf_; }
    std::uint64_t FindUniqueID() const override { return UniqueID(); }
    UnitType FindUnitType() const override { return unitType_; }
    UnitState FindState() const override { return state_; }
    std::int32_t CurTypeFlags() const override;
    std::int32_t ActionLimit() const override { return actionLimit_; }
    glm::vec3 FindPivotPosition() const override { return PivotPosition_; }
    const Shape& FindShape() const override { return Shape_; }
    std::vector<glm::vec3> PathFindingPointPositions() const override;
    std::vector<glm::vec3> WallAtkPos() const override { return {}; }
    std::uint64_t MapUniqueID() const override { return UniqueID(); }
    UnitType MapUnitType() const override { return unitType_; }
    std::int32_t MapCombatIdentify() const override { return static_cast<std::int32_t>(CombatIdentify_); }
    bool MapCanWalkInWater() const override { return CanWalkInWater; }
    const Shape& MapShape() const override { return Shape_; }

    // --- what the unit pages read (AUnitReadout.cpp) ---
    const UnitVO& ReadRecord() const override;
    const std::optional<UnitVO>& ReadNextRecord() const override;
    UnitType ReadType() const override;
    Combater ReadSide() const override;
    std::int32_t ReadStarLevel() const override;
    std::int32_t ReadBornPoint() const override;
    IUnitReadout::Attributes ReadAttributes() const override;
    std::optional<IUnitReadout::Attributes> ReadNextLevelAttributes() const override;
    std::int32_t ReadComponentSlots() const override;
    bool ReadHasTrigger(TriggerType triggerType) const override;
    const std::vector<AUnitComponent*>& ReadMountedComponents() const override;
    const std::vector<std::int32_t>* ReadPresetComponentIds() const override;
    std::int32_t ReadPresetComponentCount() const override;
    glm::vec3 ReadPivotPosition() const override;
    engine::Transform* ReadHudAnchor() const override;
    // --- what the unit pages do to a unit they show (AUnitCommands.cpp) ---
    void CommandMount(AUnitComponent* component, bool isSpecialPlus, bool refreshEdit, bool addOrRemoveEdit) override;
    void CommandUnMount(AUnitComponent* component, bool refreshEdit, bool addOrRemoveEdit) override;
    void CommandShowHP(std::int32_t hp) override;
    void CommandPrepareLevelUp() override;
    void CommandLevelUp() override;
    void CommandHide() override;
    void CommandShowBody(bool shown) override;
    void CommandMoveTo(const glm::vec3& position) override;
    void CommandPark() override;
    void CommandRedoEdits() override;

protected:
    // A kind with stat rules of its own puts its current attributes in place; they are
    // built over ChangeAttr(), whose current hit points stay.
    void ReplaceCurAttr(std::unique_ptr<AttributeCurVO> attr) { attrs_.Replace(std::move(attr)); }
    virtual void OnHpChanged(std::int32_t /*hp*/) {}
    // The template of the unit's scene object, by the record's function type from the
    // battle's template tables: walls and environment pieces first under the appearance
    // followed by the battle's terrain theme; none when missing.
    virtual const engine::GameObject* ViewTemplate() const;
    void SetTriggers(bool enabled);
    // The cached positions follow the transforms.
    void RefreshPositions();

    Combater CombatIdentify_ = Combater::None;
    // ShadowCasterMode bits the kind allows (each kind narrows it in its constructor).
    std::int32_t AllowedShadowCasterMode = 1 | 4 | 8 | 16;
    Shape Shape_;
    UnitVO vo_;
    UnitState state_ = UnitState::None;

private:
    void ApplyMagic(const MagicVO& magicVO, bool attach);
    void ApplyStarLevel();
    void Arm();
    void DropScene();
    // Restores and drops the material, destroys circles and markers, hides the HUD views,
    // stops the animation timers and whitens the tints.
    void ReleaseViews();

    UnitType unitType_;
    IBattleBody* fight_ = nullptr;
    bool active_ = false;
    // A lethal hit has run its attacker's KillTarget triggers already.
    bool killCredited_ = false;
    std::int32_t AutoBornID_ = -1;
    bool IsRoadBlocked_ = false;
    std::int32_t actionLimit_ = 0;
    std::int32_t PreState_ = 0;
    float cd_ = 0.f;

    UnitAttributes attrs_{*this};
    BuffHolder buffs_{*this};
    UnitComponents components_{*this};
    std::optional<UnitVO> NextLvVO_;

    engine::GameObject* go_ = nullptr;
    engine::Transform* tf_ = nullptr;
    engine::Transform* pivot_ = nullptr;
    engine::Transform* hitTF_ = nullptr;
    engine::Transform* hudTF_ = nullptr;
    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};
    std::map<std::string, engine::Transform*> PathFindingPoints_;
    glm::vec3 Position_{FarParking};
    glm::vec3 PivotPosition_{FarParking};

    UnitFootprint footprint_{*this};
    UnitTint tint_{*this};
    UnitShadows shadows_{*this};
    UnitRangeViews rangeViews_{*this};
    UnitHudViews hud_{*this};
    UnitAnimation animation_;

    ICombatUnit* target_ = nullptr;
    std::vector<IWatchTarget*> watchers_;
    std::vector<AUnit*> attackers_;

    qo_Timer::Handle damageColorHandle_;
    qo_Timer::Handle onInitedHandle_;
    qo_Timer::Handle activeUnitHandle_;
};

} // namespace KV
