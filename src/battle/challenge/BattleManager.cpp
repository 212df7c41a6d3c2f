/*
 * Runs one challenge battle from set-up through deployment and fight to teardown, leaving the
 * details to the field, grid, view and permission parts. Deployment is a chain of callbacks:
 * StartDeploy loads tables and map data, DeploySetUp prepares the field, MapWeightReBuildCallback
 * enters Playing and deploys the presets and first enemies, and CombineBattleObject hands the
 * field to the controller a tick later. StartFight is accepted only in Playing and once per
 * deployment. SaveData gathers the node tree, the records and the save object into one save point,
 * and OnDispose takes everything down and returns the state to None.
 */
#include "battle/challenge/BattleManager.h"

#include <utility>

#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/IUnitHud.h"
#include "battle/units/camps/ACampBase.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/IRunMapPage.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"

namespace KV {
namespace {

constexpr std::int32_t BonusNode = 8;

} // namespace

// FieldHooks runs before field_ and the members declared after it are constructed, so the hooks it
// returns may use those members only when they are called later, not while they are being made.
BattleManager::BattleManager() : AObject("BattleManager"), field_(*this, grid_, save_, FieldHooks()) {
    hpLevelVals_.reserve(3);
    ApplyFieldRules();
    clock_.onShow = [](std::int32_t remain) { Services::Get<IFightHud>().SetTimeCount(remain); };
    clock_.onTimeOver = [this] { OnTimeOver(); };
}

// The clock's time-over callback holds this manager's pointer, so the clock must be cancelled
// before the manager goes.
BattleManager::~BattleManager() { clock_.Cancel(); }

// ---- identity, state, registries ----

const std::string& BattleManager::ObjType() const { return AObject::ObjType(); }
IUnit* BattleManager::Camp() const { return field_.units.Cannon(); }
// Nothing assigns a target search to a challenge battle: every use of it is skipped.
MonsterFindEnemyTaskQueue* BattleManager::M_targetFinder() const { return nullptr; }

// Only the main camera is switched off; the battle's state, clock and units are not touched.
void BattleManager::HideBattle() {
    if (engine::Camera* camera = Model::MainCamera()) camera->SetEnabled(false);
}
void BattleManager::ShowBattle() {
    if (engine::Camera* camera = Model::MainCamera()) camera->SetEnabled(true);
}

// ---- life cycle ----

void BattleManager::OnAwake() {
    UpdateUniqueID();
    Init();
}

void BattleManager::Init() {
    grid_.SetOrigin(BattleGrid::DefaultOrigin);
    view_.SetUp();
    RefreshView();
    InitOrRefreshAllBattleAssistants();
    permissions_.AnalysisTroopsDeployPermission();
    permissions_.AnalysisUnitsPreWeaponComponents();
    modifiers_.AnalysisIdVOModifies();
    modifiers_.AnalysisMagicTagVOModifies();
    AnalysisUnitsSetTimesLimit();
    ResetUnitsSetTimesSignals();
    AnalysisUnitsSetCount();
    AnalysisUnitsSetCost();
    // OnInited waits for a later tick, so the life bar levels assigned below are in place before
    // it builds the stored units.
    NextTick(&BattleManager::OnInited, "BattleManager.OnInited");
    // A missing world row has no list: units then show their default life bar.
    hpLevelVals_ = Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID).HPLevel;
}

void BattleManager::OnInited() {
    InitSetObjs();
    view_.shadows.ConvertShadow(static_cast<std::int32_t>(ShowShadowType::RealShadow), *this);
    // First-visit help of the first world; a challenge world is never world 1, but the
    // rule is the same for every battle.
    const std::int32_t guide = Singleton<PrefCentre>::Dock().GetInt(Define::PrefName::GuideGateFinish);
    Node* node = CurNode();
    if (guide < 0 && Model::SaveObject().MapID == 1 && node &&
        (node->type == 1 || node->type == 2 || node->type == 7) && node->nodePhase != NodePhaseType::Finish) {
        // The callback keeps the node's id instead of the Node pointer, so it does not depend on
        // the node still existing when the timer fires.
        const std::int32_t nodeId = node->nodeId;
        qo_Timer::In(0.f, qo_Timer::Callback([nodeId] { Services::Get<IRunMapPage>().SelectNode(nodeId); },
                                             "BattleManager.SelectNode"));
    }
}

// Turns the units stored in the map data into static buildings of the player. Only entries of kind
// 2 are built; the others are dropped when the lists are cleared, and the clearing also keeps a
// second call from building the same units twice.
void BattleManager::InitSetObjs() {
    MapData* map = SingletonHub::Instance().Find<MapData>();
    if (!map) return;
    const std::int32_t player = static_cast<std::int32_t>(Combater::Player);
    map->SettableUnits.ForeachValue(
        [&](const std::int32_t& x, const std::int32_t& z, std::shared_ptr<MapData::SetObjs>& entries) {
            if (!entries) return;
            entries->ForeachValue([&](const std::int32_t& kind, const std::int32_t& unitId, std::string& save) {
                if (kind == 2) BuildStaticBuilding(unitId, LocationPosition(x, z), player, save);
            });
            entries->Clear();
        });
    map->ClearSetObjs();
}

void BattleManager::StandBy() { SetState(BattleManagerMode::Default); }

void BattleManager::Set() {
    SetState(BattleManagerMode::Set);
    view_.shadows.ConvertShadow(static_cast<std::int32_t>(ShowShadowType::RealShadow), *this);
    RefreshTowers();
}

// Swapping undoes Set: if Set was entered from Playing, the state is Playing again and the last
// state is Set. The swap works both ways, so a second UnSet in a row would bring Set back.
void BattleManager::UnSet() {
    if (IBattleController* controller = Controller()) controller->Clear();
    std::swap(state_, lastState_);
}

// Replaces static buildings and camps by fresh ones: each unit's id, position and saved text are
// recorded, the unit is destroyed, and NextRebuild builds it again on a later tick. The record has
// to come first, because it is read from the live units.
void BattleManager::RefreshTowers() {
    auto collect = [this](const IdList& ids) {
        std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>> list;
        for (std::uint64_t id : ids) {
            auto* unit = dynamic_cast<AUnit*>(field_.units.GetActiveUnitByUniqueID(id));
            if (unit) list.push_back({unit->VO().ID, {unit->Position(), unit->ToSaveValue()}});
        }
        return list;
    };
    // An empty registry leaves the earlier record alone. A second call before the rebuild tick
    // therefore does not replace the waiting list with an empty one.
    if (!field_.units.staticBuildings().empty()) {
        toRebuildStaticBuilding_ = collect(field_.units.staticBuildings());
        DestroyAllStaticBuildings();
    }
    if (!field_.units.bases().empty()) {
        toRebuildCamps_ = collect(field_.units.bases());
        DestroyAllCamps();
    }
    NextTick(&BattleManager::NextRebuild, "BattleManager.NextRebuild");
}

void BattleManager::NextRebuild() {
    // Two refreshes can queue two ticks. The first rebuilds and resets both records, so the second
    // finds nothing to do here.
    if (!toRebuildStaticBuilding_ && !toRebuildCamps_) return;
    const std::int32_t player = static_cast<std::int32_t>(Combater::Player);
    if (toRebuildStaticBuilding_)
        for (const auto& [id, entry] : *toRebuildStaticBuilding_)
            BuildStaticBuilding(id, entry.first, player, entry.second);
    if (toRebuildCamps_)
        for (const auto& [id, entry] : *toRebuildCamps_) BuildSelfBase(id, entry.first, player, entry.second);
    toRebuildStaticBuilding_.reset();
    toRebuildCamps_.reset();
    RefreshUnitsAssignObject();
}

// The steps are written last to first, each loader taking the next step as its callback. On a
// bonus node the order is bonus rewards, monster groups, map data, DeploySetUp; on other nodes, or
// with no current node, the bonus table is skipped.
void BattleManager::StartDeploy() {
    auto link = [this, setUp = WhileAlive(&BattleManager::DeploySetUp)] { LinkMapData(setUp); };
    auto monsters = [link] { Singleton<MonsterGroupDataVODictionary>::Dock().Load(link); };
    Node* node = CurNode();
    if (node && node->type == BonusNode)
        Singleton<StageBonusRewardVODictionary>::Dock().Load(monsters);
    else
        monsters();
}

void BattleManager::DeploySetUp() {
    IBattleModel* battle = Model::Battle();
    if (battle) {
        battle->SetGameTime(Singleton<MapData>::Dock().CurMagGameTime);
        view_.ApplyTheme(battle->MassifType());
    }
    grid_.AnalyzeDeployArea(battle ? battle->PlayerDeployArea() : std::string());
    AnalysePresets();
    DefineWinCondition();
    ApplyMapData();
    // These two flags open a new fight: StartFight refuses while the first is set, and the second
    // marks a fight that has already ended.
    isStartFight_ = false;
    ended_ = false;
    RefreshTroopDeploySet();
    ResetUnitsSetTimesSignals();
    InitLevelSchedule();
    // StartDeploy loads this table again for every deployment, so it is let go once the level
    // schedule has been set up.
    Singleton<MonsterGroupDataVODictionary>::Dock().Release();
    markers_.ShowDeployArea(grid_);
    field_.units.WarriorBuildCount(0);
    InitOrRefreshAllBattleAssistants();
    field_.presets.BuildCampsFromSaveString(battle ? battle->TileList() : std::string());
    SaveBornPointAndMonsterGroup();
    clock_.StartQi(Tag());
    StartRecordBrokenBuildings();
    // Must follow BuildCampsFromSaveString, since it caches the state of the camps registered by
    // then.
    for (std::uint64_t id : field_.units.bases())
        if (auto* camp = dynamic_cast<ACampBase*>(field_.units.GetActiveUnitByUniqueID(id))) camp->CacheState();
    if (!cellEffects_) cellEffects_ = &Singleton<ObjectPool>::Dock().Create<UnitTileMapManager>();
    // Deployment goes on in the callback once the weights are rebuilt. Code that needs the
    // deployed field belongs there or in CombineBattleObject, not below this call.
    MapWeightModifier::MapWeightReBuild(WhileAlive(&BattleManager::MapWeightReBuildCallback));
    isRePlay_ = false;
    const SaveObject& save = Model::SaveObject();
    Singleton<SDK>::Dock().Custom("BeforeBattleingDeploy", std::to_string(save.MapID), save.PreSetDeployTroops);
}

void BattleManager::MapWeightReBuildCallback() {
    field_.view.MapObstacleSet();
    // StartFight tests for this state, so a fresh deployment cannot be started as a fight before
    // its map weights are ready.
    SetState(BattleManagerMode::Playing);
    DeployAllTroops();
    interTimer_ = 0.f;
    ReScanMapEffectPlusTowers();
    ReBuildMapEffectPlusValue();
    ReBuildDynamicBuildAvailableWeight();
    for (std::uint64_t id : field_.units.bases())
        if (auto* camp = dynamic_cast<AUnit*>(field_.units.GetActiveUnitByUniqueID(id))) camp->SetObstacleFalse();
    for (std::uint64_t id : field_.units.staticBuildings())
        if (auto* unit = dynamic_cast<AUnit*>(field_.units.GetActiveUnitByUniqueID(id)))
            unit->SetState(UnitState::Idle);
    NextTick(&BattleManager::CombineBattleObject, "BattleManager.CombineBattleObject");
}

void BattleManager::DeployAllTroops() {
    // Cleared before anything spawns, so that the presets and the first enemy batch are not added
    // to the counts of an earlier deployment.
    field_.units.Born().ClearCounts();
    DeployPresets();
    field_.waves.StartNextBatchEnemyWarriors();
}

// Last step of deployment. The troops are placed before SaveData, so the save point is taken with
// the placement done, and the controller enters Deploy mode only after the HUD has been told.
void BattleManager::CombineBattleObject() {
    view_.CombineField(Model::QualityLevel());
    // The saved or preset troops are placed automatically.
    if (IBattleController* controller = Controller()) {
        IBattleModel* battle = Model::Battle();
        positions_.AnalyseTroopsPositions(
            *controller, TroopPositions::IsFirstBattle(BattleType::ChallengeBattle, permissions_.PlayerTroop(),
                                                       Model::SaveObject().MaxMap, battle ? battle->ToPlayGate() : 1));
    }
    SaveData();
    Services::Get<IFightHud>().OnDeploy();
    if (IBattleController* controller = Controller()) controller->SetMode(ControllerMode::Deploy);
}

// Placement is automatic in a challenge battle (CombineBattleObject).
void BattleManager::DeployBattleSetTroops() {}

void BattleManager::StartFight() {
    // One start per deployment: a second call (a double tap, a second camera arrival)
    // would pay and write the troop record again.
    if (isStartFight_ || state_ != BattleManagerMode::Playing) return;
    // The start button refuses a fight the stamina does not pay for; no other way in
    // starts one.
    if (const std::int32_t stamina = RecordCentre::CheckRecord(RecordType::Physical, 0);
        stamina < Define::Setting::SpeceMissionPhysicalCost) {
        engine::log::Warning("BattleManager: the fight does not start: it costs {} stamina and the player holds {}",
                             Define::Setting::SpeceMissionPhysicalCost, stamina);
        return;
    }
    if (IBattleController* controller = Controller()) controller->ReleaseSetUnitCache();
    if (IUnitHud* hud = IUnitHud::Installed()) hud->ReleaseUnitViews();
    remainAmmo_ = RecordCentre::CheckRecord(RecordType::BattleCampBullet, Tag());
    IBattleModel* battle = Model::Battle();
    // Without a battle model the fight runs on the default time limit.
    clock_.StartClock(battle ? battle->GameTime() : Define::Setting::DefaultGameTimeLimit);
    isStartFight_ = true;
    field_.units.battleSelDamage(0);
    IUnit* cannon = Camp();
    if (auto* camp = dynamic_cast<AUnit*>(cannon)) camp->ActiveBuffTriggers();
    // The camp's triggers were activated just above, so it is skipped here; otherwise they would
    // be activated twice.
    for (const auto& [id, unit] : field_.units.ActiveUnits())
        if (auto* u = dynamic_cast<AUnit*>(unit); u && unit != cannon) u->ActiveBuffTriggers();
    field_.units.ActiveAllDeliverUnits();
    GrayDeployArea();
    Services::Get<IBattleResultPage>().OnBattleUI();
    {
        // The fight's stamina, the troop positions and the save object reach the store
        // together: a fight that is on record has been paid, once.
        DataBase::SavePoint point("challenge fight start");
        RecordCentre::ConsumeRecord(RecordType::Physical, Define::Setting::SpeceMissionPhysicalCost, 0);
        CodeAndSaveTroopsPositions();
        RecordCentre::Save();
        Model::SaveObject().Save();
    }
    // The markers of newly placed units are removed only after the save point has closed.
    markers_.ClearAllNewSetViews();
}

void BattleManager::PauseFight() {
    // A second pause keeps the scale of the first: resuming returns to it.
    if (!isFightPause_) timeScaleBeforePause_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    isFightPause_ = true;
}

// Restores the stored scale without testing for a pause: a fight paused at speed 2 resumes at 2,
// and a call with no pause in effect also sets the scale last stored.
void BattleManager::ContinueFight() {
    isFightPause_ = false;
    engine::Time::setTimeScale(timeScaleBeforePause_);
}

void BattleManager::OnUpdate() {
    // The view is updated in every state, None included, and is told about the pause; the timer
    // below advances only once a state is set.
    view_.Update(engine::Time::deltaTime(), isFightPause_);
    if (state_ == BattleManagerMode::None) return;
    interTimer_ += engine::Time::deltaTime();
}

void BattleManager::OnAppPause() {
    engine::log::Info("BattleManager: application paused; saving the battle");
    SaveData();
}

void BattleManager::SaveData() {
    DataBase::SavePoint point("challenge battle save point");
    SaveObject& save = Model::SaveObject();
    if (NodeTree* tree = Tree()) {
        // The rewards must enter the tree before it is written as text on the next line, or the
        // saved tree would lack them.
        if (!rewards_.empty()) tree->RecordRewards(rewards_);
        save.NodeTree = NodeTreeJson::Write(*tree);
    }
    // During Playing and Finish the bag is left out, so changes made to it in a fight are not
    // stored by this save point, including the one taken when the application pauses.
    if (state_ != BattleManagerMode::Playing && state_ != BattleManagerMode::Finish) Model::BagObj().Save();
    // Stands between filling the save object and saving it: after a finished battle the store
    // receives the object as Reset leaves it, not the values of the battle.
    if (state_ == BattleManagerMode::Finish) save.Reset();
    RecordCentre::Save();
    save.Save();
}

void BattleManager::ClearMission() { field_.units.ClearMission(); }

// Takes down the view and HUD pages first, then the limits, shared data and units, and calls the
// base class last, when this class no longer needs anything from it.
void BattleManager::OnDispose() {
    view_.Dispose();
    Services::Get<IFightHud>().CloseFightPages();
    RestUnitsSetCount();
    ResetUnitsSetTimesLimit();
    // The battle may be left with no map data registered, hence the test.
    if (MapData* map = SingletonHub::Instance().Find<MapData>()) map->Release();
    Model::BagObj().Release();
    interTimer_ = 0.f;
    DestroyAllCamps();
    DestroyAllStaticBuildings();
    field_.units.ClearMission();
    ClearTemp();
    ClearAllAssistants();
    // The weight rebuild started by DeploySetUp calls back into this manager and would set Playing
    // and deploy troops, so it is stopped before the state goes to None.
    MapWeightModifier::Stop();
    SetState(BattleManagerMode::None);
    AObject::OnDispose();
}

} // namespace KV
