#include "battle/manager/BattleManagerNew.h"

#include <algorithm>

#include "contracts/IFightHud.h"
#include "contracts/IRunMapPage.h"
#include "contracts/Services.h"
#include "battle/field/PresetLineUp.h"
#include "battle/field/UnitMerging.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/camps/Camp.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitProgression.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/PrefCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

template <typename VO>
ConfigModifiers::Adjust<VO> Through(void (IUnitProgression::*edit)(std::int32_t, VO&) const) {
    return [edit](std::int32_t unitId, VO& vo) { (UnitProgression::Get().*edit)(unitId, vo); };
}

} // namespace

BattleManagerNew::BattleManagerNew()
    : AObject("BattleManagerNew"),
      save_(SaveAccess::Current()),
      rules_(save_),
      modifiers_(save_),
      permissions_(save_, rules_, modifiers_),
      positions_(save_, grid_, permissions_, rules_),
      field_(*this, grid_, save_, FieldHooks()) {
    modifiers_.adjustBullet = Through<BulletVO>(&IUnitProgression::EditBulletVO);
    modifiers_.adjustSkill = Through<SkillVO>(&IUnitProgression::EditSkillVO);
    modifiers_.adjustBuff = Through<BuffVO>(&IUnitProgression::EditBuffVO);
    modifiers_.adjustBuffTrigger = Through<BuffTriggerVO>(&IUnitProgression::EditBuffTriggerVO);
    modifiers_.adjustUnitSkill = Through<UnitSkillVO>(&IUnitProgression::EditUnitSkillVO);
    hpLevelVals_.reserve(3);
    clock_.onShow = [](std::int32_t remain) {
        Services::Get<IFightHud>().SetTimeCount(remain);
    };
    clock_.onTimeOver = [this] { OnTimeOver(); };
    // The wave's last monster may not stand (or falls at once): the fight is decided here.
    field_.waves.OnLastSpawn([this] {
        if (isStartFight_) field_.units.TryWin();
    });

    SaveObject& save = Model::SaveObject();
    save.PreSetDeployTroops = PresetLineUp::HeroOnly(save.PreSetDeployTroops);
    if (IBattleModel* battle = Model::Battle()) battle->AnalysePreDeployTroop();
}

BattleManagerNew::~BattleManagerNew() { clock_.Cancel(); }

FieldUnits::Hooks BattleManagerNew::FieldHooks() {
    FieldUnits::Hooks hooks;
    hooks.winCondition = [this] { return WinTest(); };
    hooks.showCampHp = [](std::int32_t life) {
        Services::Get<IFightHud>().ShowCampHp(life);
    };
    hooks.showAccelerateButton = [] { Services::Get<IFightHud>().ShowAccelerate(); };
    hooks.spawnCounted = [this](std::int32_t point) { field_.waves.CountSpawn(point); };
    return hooks;
}

void BattleManagerNew::NextTick(void (BattleManagerNew::*step)(), const char* name) {
    qo_Timer::NextFrameExecute(qo_Timer::Callback(WhileAlive(step), name));
}

std::function<void()> BattleManagerNew::WhileAlive(void (BattleManagerNew::*step)()) {
    std::weak_ptr<char> alive = life_;
    return [this, alive, step] {
        if (!alive.expired()) (this->*step)();
    };
}

// ---- identity, state, registries ----

const std::string& BattleManagerNew::ObjType() const { return AObject::ObjType(); }
BattleManagerMode BattleManagerNew::State() const { return state_; }
void BattleManagerNew::SetState(BattleManagerMode mode) {
    lastState_ = state_;
    state_ = mode;
}
ITroop* BattleManagerNew::PlayerTroop() const { return const_cast<Troop*>(&permissions_.PlayerTroop()); }
void BattleManagerNew::InitPlayerTroops() { permissions_.InitTroopsDeployPermission(); }
// Only the cannon fills the slot; the map's plain bases are lives, not the gun.
IUnit* BattleManagerNew::Camp() const { return field_.units.Cannon(); }
const IBattleManager::UnitMap& BattleManagerNew::ActiveUnits() const { return field_.units.ActiveUnits(); }
const IBattleManager::UnitMap& BattleManagerNew::ActiveAssistants() const { return field_.units.ActiveAssistants(); }
const std::map<std::uint64_t, IBattleManager::Cell>& BattleManagerNew::BuildingPositions() const {
    return field_.units.BuildingPositions();
}
bool BattleManagerNew::IsStartFight() const { return isStartFight_; }
bool BattleManagerNew::isRePlay() const { return isRePlay_; }
void BattleManagerNew::isRePlay(bool value) { isRePlay_ = value; }
std::int32_t BattleManagerNew::BattleDamage() const { return field_.units.battleSelDamage(); }
std::uint64_t BattleManagerNew::HeroInstanceID() const { return field_.units.HeroInstanceID(); }
const IBattleManager::IdList& BattleManagerNew::staticBuildings() const { return field_.units.staticBuildings(); }
const IBattleManager::IdList& BattleManagerNew::dynamicBuildBuildings() const {
    return field_.units.dynamicBuildBuildings();
}
const IBattleManager::IdList& BattleManagerNew::bases() const { return field_.units.bases(); }
const IBattleManager::IdList& BattleManagerNew::enemyBases() const { return field_.units.enemyBases(); }
const IBattleManager::IdList& BattleManagerNew::walls() const { return field_.units.walls(); }
const std::map<std::int32_t, std::uint64_t>& BattleManagerNew::enemyBasePointMap() const {
    return field_.units.enemyBasePointMap();
}
const IBattleManager::IdList& BattleManagerNew::enemyWarriors() const { return field_.units.enemyWarriors(); }
const IBattleManager::IdList& BattleManagerNew::warriors() const { return field_.units.warriors(); }
const DoubleMap<std::int32_t, std::uint64_t>& BattleManagerNew::delivers() const { return field_.units.delivers(); }
const std::vector<std::int32_t>& BattleManagerNew::HpLevelVals() const { return hpLevelVals_; }
float BattleManagerNew::SustainTime() const { return interTimer_; }
IBattleManager::RewardList& BattleManagerNew::Rewards() { return rewards_; }
void BattleManagerNew::Rewards(RewardList rewards) { rewards_ = std::move(rewards); }

std::int32_t BattleManagerNew::Tag() const {
    IBattleModel* battle = Model::Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}
IBattleController* BattleManagerNew::Controller() const {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Controller() : nullptr;
}
NodeTree* BattleManagerNew::Tree() const {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Tree() : nullptr;
}
Node* BattleManagerNew::CurNode() const {
    NodeTree* tree = Tree();
    return tree ? tree->GetCurNode() : nullptr;
}

// ---- deploy permissions, presets, modifiers, placement rules ----

const IBattleManager::IdLists& BattleManagerNew::troopsDeployPermission() const { return permissions_.Permissions(); }
void BattleManagerNew::InitTroopsDeployPermission() { permissions_.InitTroopsDeployPermission(); }
void BattleManagerNew::RefreshTroopDeploySet() {
    permissions_.RefreshTroopDeploySet();
    rules_.SetLineUp(&permissions_.PlayerTroop(), permissions_.PlayerTroop().Hero,
                     [this] { return field_.units.HeroInstanceID() != 0; });
}
void BattleManagerNew::AnalysisTroopsDeployPermission() { permissions_.AnalysisTroopsDeployPermission(); }
void BattleManagerNew::CodeTroopsDeployPermissionAndSave() { permissions_.CodeTroopsDeployPermissionAndSave(); }
void BattleManagerNew::PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) {
    permissions_.PushTroopDeployPermission(unitId, count);
}
bool BattleManagerNew::IsUnitInPermission(std::int32_t unitId) const { return permissions_.IsUnitInPermission(unitId); }
const IBattleManager::IdLists& BattleManagerNew::unitsPreWeaponComponents() const { return permissions_.Presets(); }
void BattleManagerNew::AnalysisUnitsPreWeaponComponents() { permissions_.AnalysisUnitsPreWeaponComponents(); }
void BattleManagerNew::CodeUnitsPreWeaponComponentsAndSave() { permissions_.CodeUnitsPreWeaponComponentsAndSave(); }
void BattleManagerNew::PushComponentToUnitPreSet(std::int32_t unitId, std::int32_t componentId) {
    permissions_.PushComponentToUnitPreSet(unitId, componentId);
}
void BattleManagerNew::RemoveComponentFromUnit(std::int32_t unitId, std::int32_t componentId) {
    permissions_.RemoveComponentFromUnit(unitId, componentId);
}
void BattleManagerNew::ReplaceComponentFromUnit(std::int32_t unitId, std::int32_t oldComponentId,
                                                std::int32_t newComponentId) {
    permissions_.ReplaceComponentFromUnit(unitId, oldComponentId, newComponentId);
}
void BattleManagerNew::PreSetUnitComponent(IUnit* unit) {
    if (auto* u = dynamic_cast<AUnit*>(unit)) permissions_.PreSetUnitComponent(*u);
}
void BattleManagerNew::PushComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t id) {
    permissions_.PushComponentPreSetProperty(kind, value, id);
}
void BattleManagerNew::RemoveComponentPreSetProperty(std::int32_t kind, std::int32_t value, std::int32_t id) {
    permissions_.RemoveComponentPreSetProperty(kind, value, id);
}
const IBattleManager::IdLists& BattleManagerNew::idVOModifies() const { return modifiers_.IdModifies(); }
void BattleManagerNew::AnalysisIdVOModifies() { modifiers_.AnalysisIdVOModifies(); }
void BattleManagerNew::CodeIdVOModifiesAndSave() { modifiers_.CodeIdVOModifiesAndSave(); }
void BattleManagerNew::PushIdVOModifies(std::int32_t unitId, std::int32_t editId) {
    modifiers_.PushIdVOModifies(unitId, editId);
}
void BattleManagerNew::RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId) {
    modifiers_.RemoveIdVOModifies(unitId, editId);
}
const std::map<std::int32_t, IBattleManager::IdLists>& BattleManagerNew::magicTagVOModifies() const {
    return modifiers_.MagicTagModifies();
}
void BattleManagerNew::AnalysisMagicTagVOModifies() { modifiers_.AnalysisMagicTagVOModifies(); }
void BattleManagerNew::CodeMagicTagVOModifiesAndSave() { modifiers_.CodeMagicTagVOModifiesAndSave(); }
void BattleManagerNew::PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t editId) {
    modifiers_.PushMagicTagVOModifies(magicTag, comp, editId);
}
void BattleManagerNew::RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t editId) {
    modifiers_.RemoveMagicTagVOModifies(magicTag, comp, editId);
}
void BattleManagerNew::ModifyUnitVO(std::int32_t unitID, Combater identity, UnitVO& vo) {
    modifiers_.ModifyUnitVO(unitID, identity, vo);
}
void BattleManagerNew::ModifyBulletVO(std::int32_t unitID, Combater identity, BulletVO& vo) {
    modifiers_.ModifyBulletVO(unitID, identity, vo);
}
void BattleManagerNew::ModifySkillVO(std::int32_t unitID, Combater identity, SkillVO& vo) {
    modifiers_.ModifySkillVO(unitID, identity, vo);
}
void BattleManagerNew::ModifyBuffVO(std::int32_t unitID, Combater identity, BuffVO& vo) {
    modifiers_.ModifyBuffVO(unitID, identity, vo);
}
void BattleManagerNew::ModifyBuffTriggerVO(std::int32_t unitID, Combater identity, BuffTriggerVO& vo) {
    modifiers_.ModifyBuffTriggerVO(unitID, identity, vo);
}
void BattleManagerNew::ModifyUnitSkillVO(std::int32_t unitID, Combater identity, UnitSkillVO& vo) {
    modifiers_.ModifyUnitSkillVO(unitID, identity, vo);
}

using Kind = PlacementRules::Kind;
const std::map<std::int32_t, std::int32_t>& BattleManagerNew::unitsSetCount() const { return rules_.Get(Kind::Count); }
void BattleManagerNew::InitUnitsSetCount() { rules_.Init(Kind::Count); }
void BattleManagerNew::RestUnitsSetCount() { rules_.Reset(Kind::Count); }
void BattleManagerNew::AnalysisUnitsSetCount() { rules_.Analysis(Kind::Count); }
void BattleManagerNew::CodeUnitsSetCountAndSave() { rules_.CodeAndSave(Kind::Count); }
void BattleManagerNew::PushUnitSetCount(std::int32_t id, std::int32_t n) { rules_.Push(Kind::Count, id, n); }
void BattleManagerNew::RemoveUnitSetCount(std::int32_t id, std::int32_t n) { rules_.Remove(Kind::Count, id, n); }
std::int32_t BattleManagerNew::QueryUnitSetCount(std::int32_t id) const { return rules_.Query(Kind::Count, id); }
const std::map<std::int32_t, std::int32_t>& BattleManagerNew::unitsSetCost() const { return rules_.Get(Kind::Cost); }
void BattleManagerNew::InitUnitsSetCost() { rules_.Init(Kind::Cost); }
void BattleManagerNew::RestUnitsSetCost() { rules_.Reset(Kind::Cost); }
void BattleManagerNew::AnalysisUnitsSetCost() { rules_.Analysis(Kind::Cost); }
void BattleManagerNew::CodeUnitsSetCostAndSave() { rules_.CodeAndSave(Kind::Cost); }
void BattleManagerNew::PushUnitSetCost(std::int32_t id, std::int32_t n) { rules_.Push(Kind::Cost, id, n); }
void BattleManagerNew::RemoveUnitSetCost(std::int32_t id, std::int32_t n) { rules_.Remove(Kind::Cost, id, n); }
std::int32_t BattleManagerNew::QueryUnitSetCost(std::int32_t id) const { return rules_.Query(Kind::Cost, id); }
const std::map<std::int32_t, std::int32_t>& BattleManagerNew::unitsSetTimesLimit() const {
    return rules_.Get(Kind::Times);
}
void BattleManagerNew::InitUnitsSetTimesLimit() { rules_.Init(Kind::Times); }
void BattleManagerNew::ResetUnitsSetTimesLimit() { rules_.Reset(Kind::Times); }
void BattleManagerNew::AnalysisUnitsSetTimesLimit() { rules_.Analysis(Kind::Times); }
void BattleManagerNew::CodeUnitsSetTimesLimitAndSave() { rules_.CodeAndSave(Kind::Times); }
void BattleManagerNew::PushUnitsSetTimesLimit(std::int32_t id, std::int32_t n) { rules_.Push(Kind::Times, id, n); }
void BattleManagerNew::RemoveUnitsSetTimesLimit(std::int32_t id, std::int32_t n) { rules_.Remove(Kind::Times, id, n); }

void BattleManagerNew::ResetUnitsSetTimesSignals() {
    rules_.ResetSignals(PlacementRules::PermittedPlacements(static_cast<BattleType>(Tag())));
}
void BattleManagerNew::ClearUnitsSetTimesSignals() { rules_.ClearSignals(); }
void BattleManagerNew::UpdateUnitsSignalChangeEvent() { rules_.UpdateSignalChange(); }
void BattleManagerNew::BindSetTimesSignalAction(const SetTimesSignalAction& action) {
    rules_.BindSetTimesSignalAction(action);
}
void BattleManagerNew::DeBindSetTimesSignalAction(const SetTimesSignalAction& action) {
    rules_.DeBindSetTimesSignalAction(action);
}
void BattleManagerNew::BindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) {
    rules_.BindSumSetTimesSignalAction(action);
}
void BattleManagerNew::UnBindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) {
    rules_.UnBindSumSetTimesSignalAction(action);
}
bool BattleManagerNew::HaveUnitInOnField() const {
    return rules_.HaveUnitInOnField(PlacementRules::PermittedPlacements(static_cast<BattleType>(Tag())));
}
void BattleManagerNew::PushUnitSetPermission(std::int32_t, std::int32_t amount) { rules_.PushUnitSetPermission(amount); }
void BattleManagerNew::SetUnitSetSeparatePermission(std::int32_t, std::int32_t amount) {
    rules_.PushUnitSetPermission(amount);
}
bool BattleManagerNew::RequestUnitSetPermission(std::int32_t) const { return rules_.RequestUnitSetPermission(); }
bool BattleManagerNew::QueryUnitFirstSetPermission(std::int32_t) const { return rules_.RequestUnitSetPermission(); }
std::int32_t BattleManagerNew::QueryUnitSetPermission(std::int32_t) const { return rules_.Total(); }
bool BattleManagerNew::GetUnitSetPermission(std::int32_t) { return rules_.GetUnitSetPermission(); }

// ---- troop positions ----

const std::map<std::int32_t, std::deque<std::string>>& BattleManagerNew::TroopProperties() const {
    return positions_.Properties();
}
void BattleManagerNew::CodeAndSaveTroopsPositions() { positions_.CodeAndSaveTroopsPositions(); }
void BattleManagerNew::RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z) {
    positions_.RemoveTroopSetPos(unitId, x, z);
}
void BattleManagerNew::AddTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) {
    positions_.AddTroopSetPos(unit, x, z);
}
void BattleManagerNew::ReSetTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) {
    positions_.ReSetTroopSetPos(unit, x, z);
}
bool BattleManagerNew::QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const {
    return positions_.QueryTroopSetPos(x, z, unitIds);
}
void BattleManagerNew::PlugComponentAtSetPos(std::int32_t componentId, std::int32_t unitId, std::int32_t x,
                                             std::int32_t z) {
    // Unit merging and plugging at a recorded cell are the controller's; nothing is recorded here.
    (void)componentId, (void)unitId, (void)x, (void)z;
}
std::deque<IBattleManager::Cell> BattleManagerNew::GetAutoSetList(std::int32_t count, const DeployAreaItem* area) {
    return positions_.GetAutoSetList(count, area);
}
std::deque<IBattleManager::Cell> BattleManagerNew::GetNewSetList(std::int32_t count, const DeployAreaItem* area) {
    return positions_.GetNewSetList(count, area);
}
std::string BattleManagerNew::CombineUnit(std::int32_t unitId, const std::string& firstSave,
                                          const std::string& secondSave) {
    UnitMerging::Neighbours neighbours;
    neighbours.placed = &positions_.Components();
    neighbours.controller = Controller();
    neighbours.lineUp = &permissions_.PlayerTroop();
    if (IBattleModel* battle = Model::Battle(); battle && battle->WorldVO())
        neighbours.combineDropId = battle->WorldVO()->UnitCombineDropID;
    return UnitMerging::Combine(unitId, firstSave, secondSave, neighbours);
}
void BattleManagerNew::UnViewNewSetPosition(std::int32_t unitId, std::int32_t x, std::int32_t z) {
    markers_.UnViewNewSetPosition(unitId, x, z);
}

// ---- grid ----

void BattleManagerNew::LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const {
    grid_.LocationIndex(position, x, z);
}
float BattleManagerNew::SnapMapX(float x) const { return grid_.SnapMapX(x); }
float BattleManagerNew::SnapMapZ(float z) const { return grid_.SnapMapZ(z); }
glm::vec3 BattleManagerNew::LocationPosition(std::int32_t x, std::int32_t z) const {
    return grid_.LocationPosition(x, z);
}
glm::vec3 BattleManagerNew::LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const {
    return grid_.LocationPositionGridCenter(x, z, type);
}
bool BattleManagerNew::InInBattle(const glm::vec3& position) const { return grid_.InInBattle(position); }
glm::vec3 BattleManagerNew::SnapMapGrid(const glm::vec3& position) const { return grid_.SnapMapGrid(position); }
bool BattleManagerNew::IsBuildAvailableWithDeny(const glm::vec3& position, const Shape& shape) const {
    return grid_.IsBuildAvailableWithDeny(position, shape);
}
bool BattleManagerNew::IsBuildAvailableWithNoDeny(const glm::vec3& position, const Shape& shape) const {
    return grid_.IsBuildAvailableWithNoDeny(position, shape);
}
void BattleManagerNew::SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, IUnit* unit) {
    if (auto* combat = dynamic_cast<ICombatUnit*>(unit)) grid_.SetUnitBuildAvailable(available, x, z, combat->UnitShape());
}
void BattleManagerNew::SetAllUnitBuildAvailableFalse() { grid_.SetAllUnitBuildAvailableFalse(); }
void BattleManagerNew::SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width,
                                                    std::int32_t depth) {
    grid_.SetAllUnitBuildAvailableTrue(x, z, width, depth);
}
bool BattleManagerNew::IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& position,
                                                                              const Shape& shape) const {
    return grid_.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(position, shape);
}
bool BattleManagerNew::IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& position,
                                                                    const Shape& shape) const {
    return grid_.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(position, shape);
}
std::int32_t BattleManagerNew::upBorderCeiling() const { return grid_.upBorderCeiling; }
std::int32_t BattleManagerNew::bottomModifyForbiddenBorder() const { return grid_.bottomModifyForbiddenBorder; }
std::int32_t BattleManagerNew::upUnControlArea() const { return grid_.upUnControlArea; }
void BattleManagerNew::GrayDeployArea() { markers_.GrayDeployArea(); }
void BattleManagerNew::FlashDeployArea() { markers_.FlashDeployArea(); }

// ---- life cycle ----

void BattleManagerNew::OnAwake() {
    UpdateUniqueID();
    Init();
}

void BattleManagerNew::Init() {
    grid_.SetOrigin(BattleGrid::DefaultOrigin);
    view_.SetUp();
    RefreshView();
    InitOrRefreshAllBattleAssistants();
    permissions_.AnalysisTroopsDeployPermission();
    permissions_.AnalysisUnitsPreWeaponComponents();
    modifiers_.AnalysisIdVOModifies();
    modifiers_.AnalysisMagicTagVOModifies();
    rules_.Analysis(Kind::Times);
    ResetUnitsSetTimesSignals();
    rules_.Analysis(Kind::Count);
    rules_.Analysis(Kind::Cost);
    RefreshTroopDeploySet();
    NextTick(&BattleManagerNew::OnInited, "BattleManagerNew.OnInited");
    hpLevelVals_ = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID).HPLevel;
}

void BattleManagerNew::OnInited() {
    InitSetObjs();
    view_.shadows.ConvertShadow(static_cast<std::int32_t>(ShowShadowType::RealShadow), *this);
    // First-visit help: the first world's first fight node is selected on the node map.
    const std::int32_t guide = Singleton<PrefCentre>::Dock().GetInt(Define::PrefName::GuideGateFinish);
    Node* node = CurNode();
    if (guide < 0 && Model::SaveObject().MapID == 1 && node && (node->type == 1 || node->type == 2 || node->type == 7) &&
        node->nodePhase != NodePhaseType::Finish) {
        const std::int32_t nodeId = node->nodeId;
        qo_Timer::In(0.f, qo_Timer::Callback([nodeId] {
                         Services::Get<IRunMapPage>().SelectNode(nodeId);
                     },
                                             "BattleManagerNew.SelectNode"));
    }
}

void BattleManagerNew::StandBy() { SetState(BattleManagerMode::Default); }

void BattleManagerNew::Set() {
    SetState(BattleManagerMode::Set);
    view_.shadows.ConvertShadow(static_cast<std::int32_t>(ShowShadowType::RealShadow), *this);
    RefreshTowers();
}

void BattleManagerNew::UnSet() {
    if (IBattleController* controller = Controller()) controller->Clear();
    std::swap(state_, lastState_);
}

void BattleManagerNew::RefreshTowers() {
    auto collect = [this](const IdList& ids) {
        std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>> list;
        for (std::uint64_t id : ids) {
            IUnit* found = field_.units.GetActiveUnitByUniqueID(id);
            if (!found) continue;
            auto* unit = dynamic_cast<AUnit*>(found);
            glm::vec3 position = unit ? unit->Position() : glm::vec3(0.f);
            list.push_back({found->VO().ID, {position, found->ToSaveValue()}});
        }
        return list;
    };
    if (!field_.units.staticBuildings().empty()) {
        toRebuildStaticBuilding_ = collect(field_.units.staticBuildings());
        DestroyAllStaticBuildings();
    }
    if (!field_.units.bases().empty()) {
        toRebuildCamps_ = collect(field_.units.bases());
        DestroyAllCamps();
    }
    NextTick(&BattleManagerNew::NextRebuild, "BattleManagerNew.NextRebuild");
}

void BattleManagerNew::NextRebuild() {
    if (!toRebuildStaticBuilding_ && !toRebuildCamps_) return;
    const std::int32_t player = static_cast<std::int32_t>(Combater::Player);
    if (toRebuildStaticBuilding_)
        for (const auto& [id, entry] : *toRebuildStaticBuilding_) BuildStaticBuilding(id, entry.first, player, entry.second);
    if (toRebuildCamps_)
        for (const auto& [id, entry] : *toRebuildCamps_) BuildSelfBase(id, entry.first, player, entry.second);
    toRebuildStaticBuilding_.reset();
    toRebuildCamps_.reset();
    RefreshUnitsAssignObject();
}

void BattleManagerNew::OnUpdate() {
    view_.Update(engine::Time::deltaTime(), isFightPause_);
    if (state_ == BattleManagerMode::None) return;
    interTimer_ += engine::Time::deltaTime();
}

void BattleManagerNew::OnAppPause() {
    engine::log::Info("BattleManagerNew: application paused; saving the battle");
    SaveData();
}

void BattleManagerNew::OnDispose() {
    rules_.Reset(Kind::Count);
    rules_.Reset(Kind::Times);
    MapData* map = SingletonHub::Instance().Find<MapData>();
    if (map) map->Release();
    Model::BagObj().Release();
    interTimer_ = 0.f;
    DestroyAllCamps();
    DestroyAllStaticBuildings();
    field_.units.ClearMission();
    ClearTemp();
    view_.Dispose();
    ClearAllAssistants();
    MapWeightModifier::Stop();
    SetState(BattleManagerMode::None);
    AObject::OnDispose();
}

void BattleManagerNew::ClearMission() { field_.units.ClearMission(); }

// ---- parts of no normal-battle behaviour ----

void BattleManagerNew::HideBattle() {}
void BattleManagerNew::ShowBattle() {}
void BattleManagerNew::SaveBattle() {}
MonsterFindEnemyTaskQueue* BattleManagerNew::M_targetFinder() const { return nullptr; }
UnitTileMapManager* BattleManagerNew::UnitEffectMapManager() const { return cellEffects_; }
std::int32_t BattleManagerNew::RemainAmmo() const { return remainAmmo_; }
void BattleManagerNew::RemainAmmo(std::int32_t value) { remainAmmo_ = value; }

// ---- the look of the battle scene ----

void BattleManagerNew::SetCameraBlurAndBloom(std::int32_t theme) { view_.SetCameraBlurAndBloom(theme); }
void BattleManagerNew::SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation,
                                    float size, float life) {
    view_.footPrints.SetFoodSteps(shapeType, position, rotation, size, life);
}
void BattleManagerNew::SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage,
                                             const glm::vec3& position, const glm::quat& rotation,
                                             const glm::vec3& scale, float time) {
    view_.footPrints.SetDisappearFoodSteps(shapeType, stage, position, rotation, scale, time);
}
void BattleManagerNew::ClearAllFootPrints() { view_.footPrints.ClearAllFootPrints(); }
void BattleManagerNew::ReleaseAllFootPrints() { view_.footPrints.ReleaseAllFootPrints(); }
void BattleManagerNew::SetTimeFlix(float timeScaleTarget, const Delegate<>& endFlixAction) {
    view_.flick.SetTimeFlix(timeScaleTarget, endFlixAction);
}
void BattleManagerNew::ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) {
    view_.flick.ReleaseTimeFlixCallback(endFlixAction);
}
void BattleManagerNew::SetScreenFlush(float toValue) { view_.flash.SetScreenFlush(toValue); }
void BattleManagerNew::EndScreenFlush() { view_.flash.EndScreenFlush(); }
void BattleManagerNew::RefreshUnitsAssignObject() { view_.markers.RefreshUnitsAssignObject(*this); }
ShadowCasterMode BattleManagerNew::CurUnitShadowCasterMode() const { return view_.shadows.CurUnitShadowCasterMode(); }

using Follow = EffectAttachments::Follow;
const IBattleManager::EffectMap& BattleManagerNew::AttachedPosEffects() const {
    return view_.attachments.Map(Follow::Position);
}
void BattleManagerNew::AttachedPosEffects(EffectMap effects) {
    view_.attachments.SetMap(Follow::Position, std::move(effects));
}
void BattleManagerNew::AttachUnitEffectPos(IUnit* unit, AEffect* effect) {
    view_.attachments.Attach(Follow::Position, unit, effect);
}
void BattleManagerNew::DetachUnitEffectPosByUnit(IUnit* unit) { view_.attachments.DetachByUnit(Follow::Position, unit); }
void BattleManagerNew::DetachUnitEffectPosByEffect(AEffect* effect) {
    view_.attachments.DetachByEffect(Follow::Position, effect);
}
void BattleManagerNew::ClearAllAttachedPosEffects() { view_.attachments.ClearAll(Follow::Position); }
const IBattleManager::EffectMap& BattleManagerNew::AttachedRotateEffects() const {
    return view_.attachments.Map(Follow::Rotation);
}
void BattleManagerNew::AttachedRotateEffects(EffectMap effects) {
    view_.attachments.SetMap(Follow::Rotation, std::move(effects));
}
void BattleManagerNew::AttachUnitEffectRotate(IUnit* unit, AEffect* effect) {
    view_.attachments.Attach(Follow::Rotation, unit, effect);
}
void BattleManagerNew::DetachUnitEffectRotateByUnit(IUnit* unit) {
    view_.attachments.DetachByUnit(Follow::Rotation, unit);
}
void BattleManagerNew::DetachUnitEffectRotateByEffect(AEffect* effect) {
    view_.attachments.DetachByEffect(Follow::Rotation, effect);
}
void BattleManagerNew::ClearAllAttachedRotateEffects() { view_.attachments.ClearAll(Follow::Rotation); }

} // namespace KV
