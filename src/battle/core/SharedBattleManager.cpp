/*
 * Acts as the common battle manager, mostly by forwarding: permissions, placement rules, record
 * modifiers, troop positions, scene effects and the field's registries live in member objects, and
 * the manager ties them together. The constructor builds several of them around one SaveAccess and
 * gives the clock its callbacks; the destructor cancels that clock and leaves the fight. Whatever
 * depends on the current run asks Model::Battle() at the time of the call and has a fallback for a
 * null battle. Line-up changes reach the placement rules through RefreshTroopDeploySet.
 */
#include "battle/core/SharedBattleManager.h"
#include "battle/units/base/UnitFactory.h"

#include <utility>

#include "battle/core/BattleField.h"
#include "battle/core/UnitMerging.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/Hero.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFightHud.h"
#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
#include "data/model/Model.h"
#include "data/tables/world/WorldVO.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

// Wraps a member function of the progression service as an adjuster for one record type. The
// service is looked up at each call and not when the adjuster is made, so a service replaced later
// is followed, and it need not exist while the manager is constructed.
template <typename VO>
ConfigModifiers::Adjust<VO> Through(void (IUnitProgression::*edit)(std::int32_t, VO&) const) {
    return [edit](std::int32_t unitId, VO& vo) { (Services::Get<IUnitProgression>().*edit)(unitId, vo); };
}

} // namespace

// The troop is owned by permissions_, and the const_cast hands it out for writing: a change made
// through this pointer changes the line-up that the permissions and the placement rules read. The
// caller must not delete it.
ITroop* SharedBattleManager::PlayerTroop() const { return const_cast<Troop*>(&permissions_.PlayerTroop()); }
// Makes the same call as InitTroopsDeployPermission, so running both initialises the permissions
// twice.
void SharedBattleManager::InitPlayerTroops() { permissions_.InitTroopsDeployPermission(); }
BattleManagerMode SharedBattleManager::State() const { return state_; }
// The old mode is kept before it is overwritten, so the two lines cannot be swapped. Only one step
// is remembered, and setting the current mode again makes lastState_ equal to state_.
void SharedBattleManager::SetState(BattleManagerMode mode) {
    lastState_ = state_;
    state_ = mode;
}
bool SharedBattleManager::IsStartFight() const { return isStartFight_; }
bool SharedBattleManager::isRePlay() const { return isRePlay_; }
void SharedBattleManager::isRePlay(bool value) { isRePlay_ = value; }
const std::vector<std::int32_t>& SharedBattleManager::HpLevelVals() const { return hpLevelVals_; }
// Can be null, which is why PresetUnits::BuildEvaPluses tests the pointer before it marks a cell.
UnitTileMapManager* SharedBattleManager::UnitEffectMapManager() const { return cellEffects_; }
bool SharedBattleManager::IsFightPause() const { return isFightPause_; }
float SharedBattleManager::SustainTime() const { return interTimer_; }
// Gives the stored list itself, so additions through the reference stay. The overload with an
// argument replaces the whole list.
IBattleManager::RewardList& SharedBattleManager::Rewards() { return rewards_; }
void SharedBattleManager::Rewards(RewardList rewards) { rewards_ = std::move(rewards); }

// save_ is handed to the parts after it, and permissions_ and positions_ also receive parts built
// earlier. C++ initialises members in the order of their declaration, whatever this list says, so
// the declarations in the class have to keep this order.
SharedBattleManager::SharedBattleManager(std::string objType, Lifecycle lifecycle)
    : AObject(std::move(objType)),
      lifecycle_(std::move(lifecycle)),
      save_(SaveAccess::Current()),
      rules_(save_),
      modifiers_(save_),
      permissions_(save_, rules_, modifiers_),
      positions_(save_, grid_, permissions_, rules_) {
    // The adjusters are installed before the constructor ends, so they are in place for the first
    // record that is modified through the manager. Each one must be paired with the edit method of
    // its own record type; the template argument makes the compiler check that.
    modifiers_.adjustBullet = Through<BulletVO>(&IUnitProgression::EditBulletVO);
    modifiers_.adjustSkill = Through<SkillVO>(&IUnitProgression::EditSkillVO);
    modifiers_.adjustBuff = Through<BuffVO>(&IUnitProgression::EditBuffVO);
    modifiers_.adjustBuffTrigger = Through<BuffTriggerVO>(&IUnitProgression::EditBuffTriggerVO);
    modifiers_.adjustUnitSkill = Through<UnitSkillVO>(&IUnitProgression::EditUnitSkillVO);
    // Only sets room aside; the list stays empty until values are added.
    hpLevelVals_.reserve(3);
    // Captures nothing and finds the HUD at each call, so the HUD can come up after the manager.
    clock_.onShow = [](std::int32_t remain) { Services::Get<IFightHud>().SetTimeCount(remain); };
    // This callback holds the plain `this` pointer and therefore must not run once the manager is
    // gone; the destructor cancels the clock for that reason.
    clock_.onTimeOver = [this] { OnTimeOver(); };
}

SharedBattleManager::~SharedBattleManager() {
    // Cancelled first, so that time running out cannot call OnTimeOver on a manager that is being
    // taken down.
    clock_.Cancel();
    // Runs in the destructor's body, where body_ still exists; members are destroyed only after
    // it.
    UnitFactory::LeaveFight(*body_);
}

// The battle type as a number, with NormalBattle standing in when there is no battle model. The
// signal methods cast it back to BattleType to find the permitted placements, so without a battle
// they work with the normal battle's number.
std::int32_t SharedBattleManager::Tag() const {
    IBattleModel* battle = Model::Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}
IBattleController* SharedBattleManager::Controller() const {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Controller() : nullptr;
}
NodeTree* SharedBattleManager::Tree() const {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Tree() : nullptr;
}
// A missing battle gives a null tree, and a null tree gives a null node, so callers need one null
// test for the whole chain.
Node* SharedBattleManager::CurNode() const {
    NodeTree* tree = Tree();
    return tree ? tree->GetCurNode() : nullptr;
}

// ---- deploy permissions, presets, modifiers, placement rules ----

const IBattleManager::IdLists& SharedBattleManager::troopsDeployPermission() const { return permissions_.Permissions(); }
void SharedBattleManager::InitTroopsDeployPermission() { permissions_.InitTroopsDeployPermission(); }
void SharedBattleManager::RefreshTroopDeploySet() {
    // The refresh has to come first: the next call reads the troop and its hero from permissions_
    // and would otherwise pass on the line-up as it was before.
    permissions_.RefreshTroopDeploySet();
    // The rules receive the troop's address, which points into permissions_, and a function
    // instead of a fixed answer. Whether a hero stands on the field is thus decided when the rules
    // ask, not at the time of this refresh; an instance id of 0 means that there is none.
    rules_.SetLineUp(&permissions_.PlayerTroop(), permissions_.PlayerTroop().Hero,
                     [this] { return HeroInstanceID() != 0; });
}
void SharedBattleManager::AnalysisTroopsDeployPermission() { permissions_.AnalysisTroopsDeployPermission(); }
void SharedBattleManager::CodeTroopsDeployPermissionAndSave() { permissions_.CodeTroopsDeployPermissionAndSave(); }
void SharedBattleManager::PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) {
    permissions_.PushTroopDeployPermission(unitId, count);
}
bool SharedBattleManager::IsUnitInPermission(std::int32_t unitId) const { return permissions_.IsUnitInPermission(unitId); }
const IBattleManager::IdLists& SharedBattleManager::unitsPreWeaponComponents() const { return permissions_.Presets(); }
void SharedBattleManager::AnalysisUnitsPreWeaponComponents() { permissions_.AnalysisUnitsPreWeaponComponents(); }
void SharedBattleManager::CodeUnitsPreWeaponComponentsAndSave() { permissions_.CodeUnitsPreWeaponComponentsAndSave(); }
void SharedBattleManager::PushComponentToUnitPreSet(std::int32_t unitId, std::int32_t componentId) {
    permissions_.PushComponentToUnitPreSet(unitId, componentId);
}
void SharedBattleManager::RemoveComponentFromUnit(std::int32_t unitId, std::int32_t componentId) {
    permissions_.RemoveComponentFromUnit(unitId, componentId);
}
void SharedBattleManager::ReplaceComponentFromUnit(std::int32_t unitId, std::int32_t oldComponentId,
                                                std::int32_t newComponentId) {
    permissions_.ReplaceComponentFromUnit(unitId, oldComponentId, newComponentId);
}
void SharedBattleManager::PreSetUnitComponent(IUnit* unit) {
    // A null unit, or one that is not an AUnit, is passed over without a log line.
    if (auto* u = dynamic_cast<AUnit*>(unit)) permissions_.PreSetUnitComponent(*u);
}
void SharedBattleManager::PushComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t id) {
    permissions_.PushComponentPreSetProperty(kind, value, id);
}
void SharedBattleManager::RemoveComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t id) {
    permissions_.RemoveComponentPreSetProperty(kind, value, id);
}
const IBattleManager::IdLists& SharedBattleManager::idVOModifies() const { return modifiers_.IdModifies(); }
void SharedBattleManager::AnalysisIdVOModifies() { modifiers_.AnalysisIdVOModifies(); }
void SharedBattleManager::CodeIdVOModifiesAndSave() { modifiers_.CodeIdVOModifiesAndSave(); }
void SharedBattleManager::PushIdVOModifies(std::int32_t unitId, std::int32_t editId) {
    modifiers_.PushIdVOModifies(unitId, editId);
}
void SharedBattleManager::RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId) {
    modifiers_.RemoveIdVOModifies(unitId, editId);
}
const std::map<std::int32_t, IBattleManager::IdLists>& SharedBattleManager::magicTagVOModifies() const {
    return modifiers_.MagicTagModifies();
}
void SharedBattleManager::AnalysisMagicTagVOModifies() { modifiers_.AnalysisMagicTagVOModifies(); }
void SharedBattleManager::CodeMagicTagVOModifiesAndSave() { modifiers_.CodeMagicTagVOModifiesAndSave(); }
void SharedBattleManager::PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t editId) {
    modifiers_.PushMagicTagVOModifies(magicTag, comp, editId);
}
void SharedBattleManager::RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t editId) {
    modifiers_.RemoveMagicTagVOModifies(magicTag, comp, editId);
}
// This and the Modify methods below take the record by a reference that can be written, so a
// caller who must keep the table's record unchanged passes a copy.
void SharedBattleManager::ModifyUnitVO(std::int32_t unitID, Combater identity, UnitVO& vo) {
    modifiers_.ModifyUnitVO(unitID, identity, vo);
}
void SharedBattleManager::ModifyBulletVO(std::int32_t unitID, Combater identity, BulletVO& vo) {
    modifiers_.ModifyBulletVO(unitID, identity, vo);
}
void SharedBattleManager::ModifySkillVO(std::int32_t unitID, Combater identity, SkillVO& vo) {
    modifiers_.ModifySkillVO(unitID, identity, vo);
}
void SharedBattleManager::ModifyBuffVO(std::int32_t unitID, Combater identity, BuffVO& vo) {
    modifiers_.ModifyBuffVO(unitID, identity, vo);
}
void SharedBattleManager::ModifyBuffTriggerVO(std::int32_t unitID, Combater identity, BuffTriggerVO& vo) {
    modifiers_.ModifyBuffTriggerVO(unitID, identity, vo);
}
void SharedBattleManager::ModifyUnitSkillVO(std::int32_t unitID, Combater identity, UnitSkillVO& vo) {
    modifiers_.ModifyUnitSkillVO(unitID, identity, vo);
}

using Kind = PlacementRules::Kind;
// Count, cost and times limit are three tables in one PlacementRules object, told apart by the
// Kind argument alone. The forwarders down to RemoveUnitsSetTimesLimit differ in little else, so a
// wrong Kind still compiles and quietly works on another table.
const std::map<std::int32_t, std::int32_t>& SharedBattleManager::unitsSetCount() const { return rules_.Get(Kind::Count); }
void SharedBattleManager::InitUnitsSetCount() { rules_.Init(Kind::Count); }
void SharedBattleManager::RestUnitsSetCount() { rules_.Reset(Kind::Count); }
void SharedBattleManager::AnalysisUnitsSetCount() { rules_.Analysis(Kind::Count); }
void SharedBattleManager::CodeUnitsSetCountAndSave() { rules_.CodeAndSave(Kind::Count); }
void SharedBattleManager::PushUnitSetCount(std::int32_t id, std::int32_t n) { rules_.Push(Kind::Count, id, n); }
void SharedBattleManager::RemoveUnitSetCount(std::int32_t id, std::int32_t n) { rules_.Remove(Kind::Count, id, n); }
std::int32_t SharedBattleManager::QueryUnitSetCount(std::int32_t id) const { return rules_.Query(Kind::Count, id); }
const std::map<std::int32_t, std::int32_t>& SharedBattleManager::unitsSetCost() const { return rules_.Get(Kind::Cost); }
void SharedBattleManager::InitUnitsSetCost() { rules_.Init(Kind::Cost); }
void SharedBattleManager::RestUnitsSetCost() { rules_.Reset(Kind::Cost); }
void SharedBattleManager::AnalysisUnitsSetCost() { rules_.Analysis(Kind::Cost); }
void SharedBattleManager::CodeUnitsSetCostAndSave() { rules_.CodeAndSave(Kind::Cost); }
void SharedBattleManager::PushUnitSetCost(std::int32_t id, std::int32_t n) { rules_.Push(Kind::Cost, id, n); }
void SharedBattleManager::RemoveUnitSetCost(std::int32_t id, std::int32_t n) { rules_.Remove(Kind::Cost, id, n); }
std::int32_t SharedBattleManager::QueryUnitSetCost(std::int32_t id) const { return rules_.Query(Kind::Cost, id); }
// The times table has no query by unit id among these forwarders, unlike count and cost; callers
// look the id up in this map.
const std::map<std::int32_t, std::int32_t>& SharedBattleManager::unitsSetTimesLimit() const {
    return rules_.Get(Kind::Times);
}
void SharedBattleManager::InitUnitsSetTimesLimit() { rules_.Init(Kind::Times); }
void SharedBattleManager::ResetUnitsSetTimesLimit() { rules_.Reset(Kind::Times); }
void SharedBattleManager::AnalysisUnitsSetTimesLimit() { rules_.Analysis(Kind::Times); }
void SharedBattleManager::CodeUnitsSetTimesLimitAndSave() { rules_.CodeAndSave(Kind::Times); }
void SharedBattleManager::PushUnitsSetTimesLimit(std::int32_t id, std::int32_t n) { rules_.Push(Kind::Times, id, n); }
void SharedBattleManager::RemoveUnitsSetTimesLimit(std::int32_t id, std::int32_t n) { rules_.Remove(Kind::Times, id, n); }

void SharedBattleManager::ResetUnitsSetTimesSignals() {
    // The number of permitted placements depends on the battle type, so it is worked out anew at
    // each reset. HaveUnitInOnField computes it the same way, and the two should change together,
    // since it compares against signals reset here.
    rules_.ResetSignals(PlacementRules::PermittedPlacements(static_cast<BattleType>(Tag())));
}
void SharedBattleManager::ClearUnitsSetTimesSignals() { rules_.ClearSignals(); }
void SharedBattleManager::UpdateUnitsSignalChangeEvent() { rules_.UpdateSignalChange(); }
// Binding and unbinding both take the action itself and no handle is returned, so whoever binds an
// action has to keep it in order to unbind it.
void SharedBattleManager::BindSetTimesSignalAction(const SetTimesSignalAction& action) {
    rules_.BindSetTimesSignalAction(action);
}
void SharedBattleManager::DeBindSetTimesSignalAction(const SetTimesSignalAction& action) {
    rules_.DeBindSetTimesSignalAction(action);
}
void SharedBattleManager::BindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) {
    rules_.BindSumSetTimesSignalAction(action);
}
void SharedBattleManager::UnBindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) {
    rules_.UnBindSumSetTimesSignalAction(action);
}
bool SharedBattleManager::HaveUnitInOnField() const {
    return rules_.HaveUnitInOnField(PlacementRules::PermittedPlacements(static_cast<BattleType>(Tag())));
}
// The unit id is dropped: the permission is one total for all units. A push of 2 for unit 7 and
// one of 3 for unit 9 reach the rules as plain 2 and 3.
void SharedBattleManager::PushUnitSetPermission(std::int32_t, std::int32_t amount) { rules_.PushUnitSetPermission(amount); }
// Does just what PushUnitSetPermission does. No separate amount is kept for the unit, and its id
// is ignored here too.
void SharedBattleManager::SetUnitSetSeparatePermission(std::int32_t, std::int32_t amount) {
    rules_.PushUnitSetPermission(amount);
}
bool SharedBattleManager::RequestUnitSetPermission(std::int32_t) const { return rules_.RequestUnitSetPermission(); }
// Gives the same answer as RequestUnitSetPermission; a first placement is not told apart from
// later ones.
bool SharedBattleManager::QueryUnitFirstSetPermission(std::int32_t) const { return rules_.RequestUnitSetPermission(); }
std::int32_t SharedBattleManager::QueryUnitSetPermission(std::int32_t) const { return rules_.Total(); }
// Not const, unlike the request above. A caller who only wants to know whether a placement is
// allowed uses RequestUnitSetPermission.
bool SharedBattleManager::GetUnitSetPermission(std::int32_t) { return rules_.GetUnitSetPermission(); }

// ---- troop positions ----

const std::map<std::int32_t, std::deque<std::string>>& SharedBattleManager::TroopProperties() const {
    return positions_.Properties();
}
void SharedBattleManager::CodeAndSaveTroopsPositions() { positions_.CodeAndSaveTroopsPositions(); }
void SharedBattleManager::RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z) {
    positions_.RemoveTroopSetPos(unitId, x, z);
}
void SharedBattleManager::AddTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) {
    positions_.AddTroopSetPos(unit, x, z);
}
void SharedBattleManager::ReSetTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) {
    positions_.ReSetTroopSetPos(unit, x, z);
}
// The ids come back through `unitIds`, while the returned bool is the answer of the position
// store.
bool SharedBattleManager::QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const {
    return positions_.QueryTroopSetPos(x, z, unitIds);
}
void SharedBattleManager::PlugComponentAtSetPos(std::int32_t componentId, std::int32_t unitId, std::int32_t x,
                                             std::int32_t z) {
    // Unit merging and plugging at a recorded cell are the controller's; nothing is recorded here.
    (void)componentId, (void)unitId, (void)x, (void)z;
}
std::deque<IBattleManager::Cell> SharedBattleManager::GetAutoSetList(std::int32_t count, const DeployAreaItem* area) {
    return positions_.GetAutoSetList(count, area);
}
std::deque<IBattleManager::Cell> SharedBattleManager::GetNewSetList(std::int32_t count, const DeployAreaItem* area) {
    return positions_.GetNewSetList(count, area);
}
std::string SharedBattleManager::CombineUnit(std::int32_t unitId, const std::string& firstSave,
                                          const std::string& secondSave) {
    // The merge gets what it needs from the manager as plain pointers. They point into members of
    // this manager and its body, so `neighbours` is meant for this one call and must not be kept.
    UnitMerging::Neighbours neighbours;
    neighbours.placed = &positions_.Components();
    neighbours.controller = Controller();
    neighbours.lineUp = &permissions_.PlayerTroop();
    // Random results of a merge draw from the body's own stream, so a merge moves that stream on
    // for later draws from it.
    neighbours.random = &body_->Random();
    // Without a battle or a world record, combineDropId keeps the default value of Neighbours and
    // the merge still takes place.
    if (IBattleModel* battle = Model::Battle(); battle && battle->WorldVO())
        neighbours.combineDropId = battle->WorldVO()->UnitCombineDropID;
    return UnitMerging::Combine(unitId, firstSave, secondSave, neighbours);
}
void SharedBattleManager::UnViewNewSetPosition(std::int32_t unitId, std::int32_t x, std::int32_t z) {
    // markers_ is a member of the manager itself, not the view_.markers that
    // RefreshUnitsAssignObject works with.
    markers_.UnViewNewSetPosition(unitId, x, z);
}

// ---- the look of the battle scene ----

void SharedBattleManager::SetCameraBlurAndBloom(std::int32_t theme) { view_.SetCameraBlurAndBloom(theme); }
void SharedBattleManager::SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation,
                                    float size, float life) {
    view_.footPrints.SetFoodSteps(shapeType, position, rotation, size, life);
}
void SharedBattleManager::SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage,
                                             const glm::vec3& position, const glm::quat& rotation,
                                             const glm::vec3& scale, float time) {
    view_.footPrints.SetDisappearFoodSteps(shapeType, stage, position, rotation, scale, time);
}
void SharedBattleManager::ClearAllFootPrints() { view_.footPrints.ClearAllFootPrints(); }
void SharedBattleManager::ReleaseAllFootPrints() { view_.footPrints.ReleaseAllFootPrints(); }
// The end action passed here is also what ReleaseTimeFlixCallback takes, so an owner that goes
// away earlier needs to have kept it.
void SharedBattleManager::SetTimeFlix(float timeScaleTarget, const Delegate<>& endFlixAction) {
    view_.flick.SetTimeFlix(timeScaleTarget, endFlixAction);
}
void SharedBattleManager::ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) {
    view_.flick.ReleaseTimeFlixCallback(endFlixAction);
}
void SharedBattleManager::SetScreenFlush(float toValue) { view_.flash.SetScreenFlush(toValue); }
void SharedBattleManager::EndScreenFlush() { view_.flash.EndScreenFlush(); }
// The markers receive the manager itself, so they can read the units from it during the call.
void SharedBattleManager::RefreshUnitsAssignObject() { view_.markers.RefreshUnitsAssignObject(*this); }
ShadowCasterMode SharedBattleManager::CurUnitShadowCasterMode() const { return view_.shadows.CurUnitShadowCasterMode(); }

using Follow = EffectAttachments::Follow;
// Position and rotation are two maps in one attachments object, chosen by Follow. An effect that
// is to follow a unit in both ways has to be attached twice and detached twice, since each method
// here names just one of the maps.
const IBattleManager::EffectMap& SharedBattleManager::AttachedPosEffects() const {
    return view_.attachments.Map(Follow::Position);
}
// Replaces the whole map instead of merging into it. The argument is taken by value and moved on,
// so a caller that moves its map in avoids a copy.
void SharedBattleManager::AttachedPosEffects(EffectMap effects) {
    view_.attachments.SetMap(Follow::Position, std::move(effects));
}
void SharedBattleManager::AttachUnitEffectPos(IUnit* unit, AEffect* effect) {
    view_.attachments.Attach(Follow::Position, unit, effect);
}
// Looks the entry up by unit, the next method by effect. This one is for a unit that leaves, the
// other for an effect that ends while its unit stays.
void SharedBattleManager::DetachUnitEffectPosByUnit(IUnit* unit) { view_.attachments.DetachByUnit(Follow::Position, unit); }
void SharedBattleManager::DetachUnitEffectPosByEffect(AEffect* effect) {
    view_.attachments.DetachByEffect(Follow::Position, effect);
}
void SharedBattleManager::ClearAllAttachedPosEffects() { view_.attachments.ClearAll(Follow::Position); }
const IBattleManager::EffectMap& SharedBattleManager::AttachedRotateEffects() const {
    return view_.attachments.Map(Follow::Rotation);
}
void SharedBattleManager::AttachedRotateEffects(EffectMap effects) {
    view_.attachments.SetMap(Follow::Rotation, std::move(effects));
}
void SharedBattleManager::AttachUnitEffectRotate(IUnit* unit, AEffect* effect) {
    view_.attachments.Attach(Follow::Rotation, unit, effect);
}
void SharedBattleManager::DetachUnitEffectRotateByUnit(IUnit* unit) {
    view_.attachments.DetachByUnit(Follow::Rotation, unit);
}
void SharedBattleManager::DetachUnitEffectRotateByEffect(AEffect* effect) {
    view_.attachments.DetachByEffect(Follow::Rotation, effect);
}
void SharedBattleManager::ClearAllAttachedRotateEffects() { view_.attachments.ClearAll(Follow::Rotation); }


// ---- registries of the field ----

const IBattleManager::UnitMap& SharedBattleManager::ActiveUnits() const { return Field().units.ActiveUnits(); }
const IBattleManager::UnitMap& SharedBattleManager::ActiveAssistants() const { return Field().units.ActiveAssistants(); }
const std::map<std::uint64_t, IBattleManager::Cell>& SharedBattleManager::BuildingPositions() const {
    return Field().units.BuildingPositions();
}
std::int32_t SharedBattleManager::BattleDamage() const { return Field().units.battleSelDamage(); }
// 0 stands for no hero on the field; the function given to the rules in RefreshTroopDeploySet
// relies on that.
std::uint64_t SharedBattleManager::HeroInstanceID() const { return Field().units.HeroInstanceID(); }
const IBattleManager::IdList& SharedBattleManager::staticBuildings() const { return Field().units.staticBuildings(); }
const IBattleManager::IdList& SharedBattleManager::dynamicBuildBuildings() const {
    return Field().units.dynamicBuildBuildings();
}
const IBattleManager::IdList& SharedBattleManager::bases() const { return Field().units.bases(); }
const IBattleManager::IdList& SharedBattleManager::enemyBases() const { return Field().units.enemyBases(); }
const IBattleManager::IdList& SharedBattleManager::walls() const { return Field().units.walls(); }
const std::map<std::int32_t, std::uint64_t>& SharedBattleManager::enemyBasePointMap() const {
    return Field().units.enemyBasePointMap();
}
const IBattleManager::IdList& SharedBattleManager::enemyWarriors() const { return Field().units.enemyWarriors(); }
const IBattleManager::IdList& SharedBattleManager::warriors() const { return Field().units.warriors(); }
const DoubleMap<std::int32_t, std::uint64_t>& SharedBattleManager::delivers() const { return Field().units.delivers(); }


// A hero built in a battle takes the first unit skill of its record as its special skill.
void SharedBattleManager::WeaponHero(Hero* hero) {
    // The test for an empty list has to precede front(), which is undefined on an empty vector. A
    // hero with the skills 31 and 32 gets 31; one without skills, or a null pointer, is left
    // alone.
    if (!hero || hero->VO().UnitSkill.empty()) return;
    hero->AddSpecialSkill(hero->VO().UnitSkill.front());
}

// The game speed is handled by the registry of units and not by clock_ or view_, so the four calls
// below have one shared place for it.
void SharedBattleManager::GameAccelerateTest() { Field().units.GameAccelerateTest(); }
bool SharedBattleManager::isGameAccelerate() const { return Field().units.isGameAccelerate(); }
void SharedBattleManager::ChangeGameAccelerate() { Field().units.ChangeGameAccelerate(); }
void SharedBattleManager::SetGameTimeSpeed(float speed) { Field().units.SetGameTimeSpeed(speed); }

// Field().view looks after the map and its pieces and is another object than view_, which holds
// effects and markers. This getter and the next hand out maps that can be written, so callers can
// change the registries directly.
IBattleManager::MassifMap& SharedBattleManager::Massifs() { return Field().view.Massifs(); }
DoubleMap<IBattleManager::EvaPairPtr, IUnit*>& SharedBattleManager::EvaPlugUnits() { return Field().view.EvaPlugUnits(); }
const std::vector<IUnit*>& SharedBattleManager::WaterCorners() const { return Field().view.WaterCorners(); }
const std::map<IBattleManager::EvaPairPtr, std::int32_t>& SharedBattleManager::EvaPlusList() const {
    return Field().view.EvaPlusList();
}
// Returned as a pointer, unlike the getters around it, so callers have to allow for null.
const std::vector<IBattleManager::EvaPairPtr>* SharedBattleManager::EvaList() const { return Field().view.EvaList(); }
void SharedBattleManager::RefreshView() { Field().view.RefreshView(); }
void SharedBattleManager::LinkMapData(std::function<void()> callback) { Field().view.LinkMapData(std::move(callback)); }
void SharedBattleManager::ApplyMapData() { Field().view.ApplyMapData(); }
void SharedBattleManager::ClearViewMap() { Field().view.ClearViewMap(); }
// The result can be null and has to be tested, as PresetUnits::BuildEvaPluses does; it passes true
// for addToRegistry to have its pieces kept in the registry.
IUnit* SharedBattleManager::BuildEvaPlusUnit(const EvaPairPtr& pair, std::int32_t unitId, bool addToRegistry) {
    return Field().view.BuildEvaPlusUnit(pair, unitId, addToRegistry);
}
void SharedBattleManager::DestroyEvaPlusUnit(IUnit* unit) { Field().view.DestroyEvaPlusUnit(unit); }
IUnit* SharedBattleManager::GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const {
    return Field().view.GetEvaPlusUnitByXY(x, y);
}
IBattleManager::EvaPairPtr SharedBattleManager::GetCurEvaPair(std::int32_t x, std::int32_t y) const {
    return Field().view.GetCurEvaPair(x, y);
}

} // namespace KV
