// The life cycle every battle manager runs alike: Init and its next tick, the states of
// deployment, the deployment's steps in order, the fight clock and pause, the save
// point, the broken-building record, the clean-up after a fight and the disposal.
#include <string>
#include <utility>

#include "battle/core/BattleField.h"
#include "battle/core/SharedBattleManager.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/camps/ACampBase.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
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
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"

namespace KV {
namespace {

// Drives a battle from waking to disposal through steps that are often split over ticks or
// callbacks. Init finishes in OnInited a tick later. StartDeploy loads tables, then DeploySetUp
// prepares the field, MapWeightReBuildCallback fills it once the map weights are rebuilt, and
// CombineBattleObject places the saved troops on the next tick. state_ ties the parts together: it
// decides whether OnUpdate advances the body and what SaveData stores. The flags in lifecycle_
// switch single steps on or off for a kind of battle. ClearTemp empties the field and also runs as
// part of OnDispose.
constexpr std::int32_t BonusNode = 8;

} // namespace

// The win hook captures this manager, so it must not be called once the manager is gone. The two
// HUD hooks capture nothing and look the service up at each call.
FieldUnits::Hooks SharedBattleManager::SharedFieldHooks() {
    FieldUnits::Hooks hooks;
    hooks.winCondition = [this] { return WinTest(); };
    hooks.showCampHp = [](std::int32_t life) { Services::Get<IFightHud>().ShowCampHp(life); };
    hooks.showAccelerateButton = [] { Services::Get<IFightHud>().ShowAccelerate(); };
    return hooks;
}

// ---- identity and parts of no battle behaviour ----

const std::string& SharedBattleManager::ObjType() const { return AObject::ObjType(); }

// Only the cannon fills the slot; the map's plain bases are lives, not the gun.
IUnit* SharedBattleManager::Camp() const { return Field().units.Cannon(); }
// Nothing assigns a target search to a battle: every use of it is skipped.
MonsterFindEnemyTaskQueue* SharedBattleManager::M_targetFinder() const { return nullptr; }
// The troop-assign panel and the unit pages call it; a battle saves at its own points.
void SharedBattleManager::SaveBattle() {}
std::int32_t SharedBattleManager::RemainAmmo() const { return remainAmmo_; }
void SharedBattleManager::RemainAmmo(std::int32_t value) { remainAmmo_ = value; }
std::int32_t SharedBattleManager::RemainTime() const { return clock_.Remain(); }

// When hidesCamera is off, both this and ShowBattle do nothing. With it on, a missing main camera
// is tolerated.
void SharedBattleManager::HideBattle() {
    if (!lifecycle_.hidesCamera) return;
    if (engine::Camera* camera = Model::MainCamera()) camera->SetEnabled(false);
}
void SharedBattleManager::ShowBattle() {
    if (!lifecycle_.hidesCamera) return;
    if (engine::Camera* camera = Model::MainCamera()) camera->SetEnabled(true);
}

// ---- Init and the states of deployment ----

void SharedBattleManager::OnAwake() {
    // The unique id is renewed first, so the whole of Init already runs under the new one.
    UpdateUniqueID();
    Init();
}

// Sets up what does not depend on a particular fight. The grid's origin comes first, ahead of the
// view and the assistants. The placement times are analysed before their signals are reset.
void SharedBattleManager::Init() {
    grid_.SetOrigin(BattleGrid::DefaultOrigin);
    view_.SetUp();
    RefreshView();
    InitOrRefreshAllBattleAssistants();
    permissions_.AnalysisTroopsDeployPermission();
    permissions_.AnalysisUnitsPreWeaponComponents();
    modifiers_.AnalysisIdVOModifies();
    modifiers_.AnalysisMagicTagVOModifies();
    rules_.Analysis(PlacementRules::Kind::Times);
    ResetUnitsSetTimesSignals();
    rules_.Analysis(PlacementRules::Kind::Count);
    rules_.Analysis(PlacementRules::Kind::Cost);
    if (lifecycle_.lineUpOnInit) RefreshTroopDeploySet();
    // OnInited runs on the next tick, so the assignment below this call is still done before it.
    NextTick(&SharedBattleManager::OnInited, ObjType() + ".OnInited");
    // A missing world row has no list: units then show their default life bar.
    hpLevelVals_ = WorldHpLevels(Model::SaveObject().MapID);
}

void SharedBattleManager::OnInited() {
    InitSetObjs();
    view_.shadows.ConvertShadow(static_cast<std::int32_t>(ShowShadowType::RealShadow), *this);
    // First-visit help: the first world's first fight node is selected on the node map.
    const std::int32_t guide = Singleton<PrefCentre>::Dock().GetInt(Define::PrefName::GuideGateFinish);
    Node* node = CurNode();
    if (guide < 0 && Model::SaveObject().MapID == 1 && node &&
        (node->type == 1 || node->type == 2 || node->type == 7) && node->nodePhase != NodePhaseType::Finish) {
        // The id is copied out so that the delayed callback does not hold a pointer to a node that
        // may no longer exist when the timer fires.
        const std::int32_t nodeId = node->nodeId;
        qo_Timer::In(0.f, qo_Timer::Callback([nodeId] { Services::Get<IRunMapPage>().SelectNode(nodeId); },
                                             ObjType() + ".SelectNode"));
    }
}

// Turns the placements stored in the map data into real buildings and then forgets them, so a
// second call does not build them twice. Without map data there is nothing to do. The final clear
// also runs when buildsSetObjects is off, so stored placements are then dropped unbuilt.
void SharedBattleManager::InitSetObjs() {
    MapData* map = SingletonHub::Instance().Find<MapData>();
    if (!map) return;
    if (lifecycle_.buildsSetObjects) {
        const std::int32_t player = static_cast<std::int32_t>(Combater::Player);
        map->Settables().SettableUnits.ForeachValue(
            [&](const std::int32_t& x, const std::int32_t& z, std::shared_ptr<MapData::SetObjs>& entries) {
                if (!entries) return;
                entries->ForeachValue([&](const std::int32_t& kind, const std::int32_t& unitId, std::string& save) {
                    // Entries of other kinds are skipped here and lost in the Clear that follows.
                    // An entry at cell 3, 5 with kind 2 is built at LocationPosition(3, 5) for the
                    // player; the same entry with kind 1 is not built.
                    if (kind == 2) BuildStaticBuilding(unitId, LocationPosition(x, z), player, save);
                });
                entries->Clear();
            });
    }
    map->ClearSetObjs();
}

void SharedBattleManager::StandBy() { SetState(BattleManagerMode::Default); }

// RefreshTowers destroys the standing towers and bases and brings them back a tick later, so
// pointers to them taken before this call must not be kept.
void SharedBattleManager::Set() {
    SetState(BattleManagerMode::Set);
    view_.shadows.ConvertShadow(static_cast<std::int32_t>(ShowShadowType::RealShadow), *this);
    RefreshTowers();
}

// Swaps the two states directly instead of calling SetState, so nothing SetState does besides
// happens here. With Set current and Default last, one call gives Default current and Set last,
// and a second call swaps them back.
void SharedBattleManager::UnSet() {
    if (IBattleController* controller = Controller()) controller->Clear();
    std::swap(state_, lastState_);
}

// Rebuilds static buildings and player bases in two halves: this one records and destroys them,
// and NextRebuild builds them anew on the next tick from the record.
void SharedBattleManager::RefreshTowers() {
    auto collect = [this](const IdList& ids) {
        Rebuilds list;
        for (std::uint64_t id : ids) {
            IUnit* found = Field().units.GetActiveUnitByUniqueID(id);
            // An id whose unit is no longer active is left out of the record and so is not
            // rebuilt.
            if (!found) continue;
            auto* unit = dynamic_cast<AUnit*>(found);
            // A unit that is not an AUnit has no position to read here and is recorded at the
            // origin.
            glm::vec3 position = unit ? unit->Position() : glm::vec3(0.f);
            list.push_back({found->VO().ID, {position, found->ToSaveValue()}});
        }
        return list;
    };
    // The record is replaced only when there is something to collect. If this runs again before
    // NextRebuild, with the lists already emptied, the pending record survives instead of being
    // overwritten by an empty one.
    if (!Field().units.staticBuildings().empty()) {
        toRebuildStaticBuilding_ = collect(Field().units.staticBuildings());
        DestroyAllStaticBuildings();
    }
    if (!Field().units.bases().empty()) {
        toRebuildCamps_ = collect(Field().units.bases());
        DestroyAllCamps();
    }
    NextTick(&SharedBattleManager::NextRebuild, ObjType() + ".NextRebuild");
}

void SharedBattleManager::NextRebuild() {
    // The two optional lists double as the sign of pending work. If neither is set, the assign
    // objects are not refreshed either.
    if (!toRebuildStaticBuilding_ && !toRebuildCamps_) return;
    const std::int32_t player = static_cast<std::int32_t>(Combater::Player);
    if (toRebuildStaticBuilding_)
        for (const auto& [id, entry] : *toRebuildStaticBuilding_)
            BuildStaticBuilding(id, entry.first, player, entry.second);
    if (toRebuildCamps_)
        for (const auto& [id, entry] : *toRebuildCamps_) BuildSelfBase(id, entry.first, player, entry.second);
    // Clearing both records makes a further queued NextRebuild stop at its first test rather than
    // build everything a second time.
    toRebuildStaticBuilding_.reset();
    toRebuildCamps_.reset();
    RefreshUnitsAssignObject();
}

// ---- deployment ----

void SharedBattleManager::StartDeploy() {
    // The chain is written back to front: link leads to DeploySetUp through LinkMapData, and
    // monsters loads its table and then runs link. Each load takes the next step as its callback,
    // so set-up does not start before its tables are there.
    auto link = [this, setUp = WhileAlive(&SharedBattleManager::DeploySetUp)] { LinkMapData(setUp); };
    auto monsters = [link] { Singleton<MonsterGroupDataVODictionary>::Dock().Load(link); };
    Node* node = CurNode();
    // The fight of this node begins: from here on its draws come from its own stream.
    body_->BeginFight(Model::Battle(), Model::SaveObject().MapID, node ? node->nodeId : -1);
    // A node of type 8 loads the bonus rewards, then the monster groups, then links the map. Any
    // other type, or no node, starts at the monster groups.
    if (node && node->type == BonusNode)
        Singleton<StageBonusRewardVODictionary>::Dock().Load(monsters);
    else
        monsters();
}

// Prepares the fight up to the rebuild of the map weights, and MapWeightReBuildCallback goes on
// from there. It can run without a battle model: game time and theme are then left alone, and the
// text parsers get an empty string.
void SharedBattleManager::DeploySetUp() {
    BattleField& field = Field();
    IBattleModel* battle = Model::Battle();
    if (battle) {
        battle->SetGameTime(Singleton<MapData>::Dock().Choice().CurMagGameTime);
        view_.ApplyTheme(battle->MassifType());
    }
    grid_.AnalyzeDeployArea(battle ? battle->PlayerDeployArea() : std::string());
    field.presets.BuildPreUnitPlansFromSaveString(battle ? battle->MapPreUnits() : std::string());
    DefineWinCondition();
    ApplyMapData();
    isStartFight_ = false;
    // The latches and signals of an earlier fight are cleared before the schedule is built, so a
    // replay does not start with them set.
    ResetFightLatches();
    RefreshTroopDeploySet();
    ResetUnitsSetTimesSignals();
    InitLevelSchedule();
    // InitLevelSchedule was the last step here to need the monster groups. Code added below this
    // line must not read that table.
    Singleton<MonsterGroupDataVODictionary>::Dock().Release();
    markers_.ShowDeployArea(grid_);
    field.units.WarriorBuildCount(0);
    InitOrRefreshAllBattleAssistants();
    field.presets.BuildCampsFromSaveString(battle ? battle->TileList() : std::string());
    SaveBornPointAndMonsterGroup();
    clock_.StartQi(Tag());
    StartRecordBrokenBuildings();
    // A base broken in the fight is recorded in the state it had when deployment began.
    for (std::uint64_t id : field.units.bases())
        if (auto* camp = dynamic_cast<ACampBase*>(field.units.GetActiveUnitByUniqueID(id))) camp->CacheState();
    // An instance left from an earlier deployment is used again; a new one is taken from the pool
    // only after ClearTemp has returned the old one.
    if (!cellEffects_) cellEffects_ = &Singleton<ObjectPool>::Dock().Create<UnitTileMapManager>();
    // The rest of the deployment hangs on this callback. The lines below must not count on the
    // troops being placed yet.
    MapWeightModifier::MapWeightReBuild(WhileAlive(&SharedBattleManager::MapWeightReBuildCallback));
    isRePlay_ = false;
    const SaveObject& save = Model::SaveObject();
    Singleton<SDK>::Dock().Custom("BeforeBattleingDeploy", std::to_string(save.MapID), save.PreSetDeployTroops);
}

// The order matters: obstacles are set before units arrive, and the effect and availability maps
// are rebuilt after DeployAllTroops so that they take in the bases and stones it has built.
void SharedBattleManager::MapWeightReBuildCallback() {
    BattleField& field = Field();
    field.view.MapObstacleSet();
    // From here on SaveData leaves the bag out, and it does so until the state is neither Playing
    // nor Finish.
    SetState(BattleManagerMode::Playing);
    DeployAllTroops();
    interTimer_ = 0.f;
    ReScanMapEffectPlusTowers();
    ReBuildMapEffectPlusValue();
    ReBuildDynamicBuildAvailableWeight();
    if (lifecycle_.basesWalkable)
        for (std::uint64_t id : field.units.bases())
            if (auto* camp = dynamic_cast<AUnit*>(field.units.GetActiveUnitByUniqueID(id))) camp->SetObstacleFalse();
    for (std::uint64_t id : field.units.staticBuildings())
        if (auto* unit = dynamic_cast<AUnit*>(field.units.GetActiveUnitByUniqueID(id)))
            unit->SetState(UnitState::Idle);
    NextTick(&SharedBattleManager::CombineBattleObject, ObjType() + ".CombineBattleObject");
}

// Builds the preset field before the first wave is started, so the monsters meet bases and stones
// already in place. The born counts are cleared first, so that they cover this deployment alone.
void SharedBattleManager::DeployAllTroops() {
    BattleField& field = Field();
    field.units.Born().ClearCounts();
    field.presets.BuildStones();
    field.presets.BuildEvaPluses();
    field.presets.BuildEnemyBases();
    field.presets.BuildSelfBases();
    // The cannon needs both the flag and at least one preset base plan, of either side. Without
    // such a plan none is built here.
    if (lifecycle_.cannonBehindCamps &&
        (!field.presets.BornSelfBasePlans().empty() || !field.presets.BornEnemyBasePlans().empty()))
        field.units.BuildCannon(Model::SaveObject().CampCannon);
    field.waves.StartNextBatchEnemyWarriors();
}

// The save comes after the troops are placed, so it holds the field as deployed. The controller
// enters deploy mode last, when everything it works on is ready.
void SharedBattleManager::CombineBattleObject() {
    view_.CombineField(Model::QualityLevel());
    PlaceSavedTroops();
    Services::Get<IFightHud>().OnDeploy();
    SaveData();
    if (IBattleController* controller = Controller()) controller->SetMode(ControllerMode::Deploy);
}

// Places the saved troops on request, for battles with placesOnCall set. Unlike
// CombineBattleObject it neither saves nor changes the controller's mode.
void SharedBattleManager::DeployBattleSetTroops() {
    if (!lifecycle_.placesOnCall) return;
    PlaceSavedTroops();
    Services::Get<IFightHud>().OnDeploy();
}

// Without a controller no troops are placed. A missing battle model counts as gate 1 in the
// first-battle test.
void SharedBattleManager::PlaceSavedTroops() {
    IBattleController* controller = Controller();
    if (!controller) return;
    IBattleModel* battle = Model::Battle();
    positions_.AnalyseTroopsPositions(
        *controller, TroopPositions::IsFirstBattle(static_cast<BattleType>(Tag()), permissions_.PlayerTroop(),
                                                   Model::SaveObject().MaxMap, battle ? battle->ToPlayGate() : 1));
}

// ---- the fight ----

void SharedBattleManager::ActivateBuffTriggers() {
    // The cannon is triggered first and then skipped in the loop, so it fires once even if it is
    // also among the active units.
    IUnit* cannon = Camp();
    if (auto* camp = dynamic_cast<AUnit*>(cannon)) camp->ActiveBuffTriggers();
    for (const auto& [id, unit] : Field().units.ActiveUnits())
        if (auto* u = dynamic_cast<AUnit*>(unit); u && unit != cannon) u->ActiveBuffTriggers();
}

// With the time scale at 2, the first pause stores 2 and sets 0. Without the test a second pause
// would store 0, and ContinueFight would then leave time standing still.
void SharedBattleManager::PauseFight() {
    // A second pause keeps the scale of the first: resuming returns to it.
    if (!isFightPause_) timeScaleBeforePause_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    isFightPause_ = true;
}

// Pair it with an earlier PauseFight: the stored scale is written back whether or not the fight
// was paused.
void SharedBattleManager::ContinueFight() {
    isFightPause_ = false;
    engine::Time::setTimeScale(timeScaleBeforePause_);
}

void SharedBattleManager::OnUpdate() {
    view_.Update(engine::Time::deltaTime(), isFightPause_);
    // The view above is updated even with no battle state, while the timer and the body wait until
    // a state is set.
    if (state_ == BattleManagerMode::None) return;
    interTimer_ += engine::Time::deltaTime();
    body_->Advance(engine::Time::deltaTime());
}

void SharedBattleManager::EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& position) {
    loot_.Add(type, value);
    // Unit and battle-star loot also fly to the HUD's tally: one unit, or the stars' value.
    if (type == TreasureLoot::RewardGroupKind || type == TreasureLoot::BattleStarKind)
        Services::Get<IFightHud>().ShowTreasureLoot(type, type == TreasureLoot::RewardGroupKind ? 1 : value, position);
}

void SharedBattleManager::ClearMission() { Field().units.ClearMission(); }

// ---- the save point ----

void SharedBattleManager::OnAppPause() {
    engine::log::Info("{}: application paused; saving the battle", ObjType());
    SaveData();
}

// The save point stays open until the method returns, so a new store write belongs inside this
// body.
void SharedBattleManager::SaveData() {
    // The tree, the bag, the records and the save object reach the store together.
    DataBase::SavePoint point(lifecycle_.savePoint);
    SaveObject& save = Model::SaveObject();
    if (NodeTree* tree = Tree()) {
        // Rewards go into the tree before it is written out; the other way round, the saved text
        // would lack them.
        if (!rewards_.empty()) tree->RecordRewards(rewards_);
        save.NodeTree = NodeTreeJson::Write(*tree);
    }
    // Bag changes made while playing or at the finish are not stored by this call.
    if (state_ != BattleManagerMode::Playing && state_ != BattleManagerMode::Finish) Model::BagObj().Save();
    // The reset comes before save.Save(), so a finished battle stores the reset object.
    if (state_ == BattleManagerMode::Finish) save.Reset();
    RecordCentre::Save();
    save.Save();
}

// ---- broken buildings ----

void SharedBattleManager::StartRecordBrokenBuildings() { broken_.Start(); }

// Adds the unit to the record of broken buildings; nothing is rebuilt here. The callback gives an
// empty string for a unit that is not a base or has no cached state.
void SharedBattleManager::RestoreBrokenBuilding(IUnit* unit) {
    if (!unit) return;
    // A player base records the state it cached when deployment began.
    broken_.Add(*unit, *this, [](const IUnit& base) {
        const auto* camp = dynamic_cast<const ACampBase*>(&base);
        return camp && camp->CachedState() ? *camp->CachedState() : std::string();
    });
}

// Closing the record yields the text for the save. When no record is open, the text saved earlier
// is kept.
void SharedBattleManager::SaveBrokenBuildings() {
    if (broken_.IsOpen()) Model::SaveObject().BrokenBuildings = broken_.Close();
}

void SharedBattleManager::ClearBrokenBuildings() { Model::SaveObject().BrokenBuildings.clear(); }

// Reads the saved record without clearing it, so a second call builds from the same text again.
// RecoverBrokenTowers clears it on success.
std::vector<IUnit*> SharedBattleManager::RebuiltBrokenBuildings() {
    return BrokenBuildings::Rebuild(Model::SaveObject().BrokenBuildings, *this);
}

void SharedBattleManager::RebuildBrokenBuildings() { RebuiltBrokenBuildings(); }

void SharedBattleManager::RecoverBrokenTowers() {
    SaveObject& save = Model::SaveObject();
    // The record is cleared only if Recover reports success; otherwise it stays for a later
    // attempt.
    if (BrokenBuildings::Recover(save.BrokenBuildings, *this)) save.BrokenBuildings.clear();
}

void SharedBattleManager::RecoverBattle() { RecoverBrokenTowers(); }

// ---- clean-up and disposal ----

void SharedBattleManager::ClearTemp() {
    BattleField& field = Field();
    ClearAllAttachedPosEffects();
    ClearAllAttachedRotateEffects();
    Singleton<StageBonusRewardVODictionary>::Dock().Release();
    if (IBattleController* controller = Controller()) controller->CancelSelectTroop();
    markers_.ClearDenyAreas();
    markers_.ClearDeployArea();
    grid_.ClearDeployArea();
    // The clock and the pending spawns are stopped before the units are destroyed, so no late wave
    // can put monsters on a field that has just been emptied.
    clock_.Cancel();
    field.waves.CancelSpawns();
    field.units.DestroyAllMonsters();
    field.units.DestroyAllWarriors();
    field.units.DestroyAllDeliver();
    field.units.DestroyAllDynamicBuildings();
    field.units.DestroyAllCamps();
    field.units.DestroyAllStones();
    field.units.DestroyAllStaticBuildings();
    for (const auto& [id, unit] : field.units.ActiveUnits())
        if (auto* u = dynamic_cast<AUnit*>(unit)) engine::log::Info("{}: still active: {}", ObjType(), u->ObjType());
    field.waves.Reset();
    field.view.ClearSelectedHandles();
    MapWeightModifier::Clear();
    MapWeightModifier::ResetMapWeight();
    // The object goes back to the pool and the pointer is cleared, which tells the next
    // DeploySetUp to take a new one.
    if (cellEffects_) {
        Singleton<ObjectPool>::Dock().RecycleObj(*cellEffects_);
        cellEffects_ = nullptr;
    }
    markers_.ClearAllNewSetViews();
}

void SharedBattleManager::OnDispose() {
    if (lifecycle_.closePagesOnDispose) Services::Get<IFightHud>().CloseFightPages();
    // The run's placement bonuses stay in the save ("BUC", "BUT", as "BUCS"): the next
    // manager of the run reads them back at its Init.
    if (MapData* map = SingletonHub::Instance().Find<MapData>()) map->Release();
    Model::BagObj().Release();
    interTimer_ = 0.f;
    // ClearTemp destroys camps and static buildings again, so those calls have to work on an empty
    // field.
    DestroyAllCamps();
    DestroyAllStaticBuildings();
    Field().units.ClearMission();
    ClearTemp();
    view_.Dispose();
    ClearAllAssistants();
    MapWeightModifier::Stop();
    // With the state at None, a late OnUpdate no longer advances the body. The base class is
    // disposed last, after the parts used above.
    SetState(BattleManagerMode::None);
    AObject::OnDispose();
}

} // namespace KV
