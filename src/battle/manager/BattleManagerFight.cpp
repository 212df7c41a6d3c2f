// Deployment, the fight and its clock.
#include <memory>

#include "battle/manager/BattleManagerNew.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/IUnitHud.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

constexpr std::int32_t BonusNode = 8;

} // namespace

// Chains the loads that deployment waits for: the bonus rewards on a bonus node only, then the
// monster groups, then the map data, and last DeploySetUp. The callbacks are built back to front,
// because each load is given the step that follows it.
void BattleManagerNew::StartDeploy() {
    auto link = [this, setUp = WhileAlive(&BattleManagerNew::DeploySetUp)] { LinkMapData(setUp); };
    auto monsters = [link] { Singleton<MonsterGroupDataVODictionary>::Dock().Load(link); };
    Node* node = CurNode();
    if (node && node->type == BonusNode) Singleton<StageBonusRewardVODictionary>::Dock().Load(monsters);
    else monsters();
}

// First stage of deployment, run when the loads are done. It resets the state of the last fight
// and parses the map's strings, with empty text standing in when there is no battle model.
void BattleManagerNew::DeploySetUp() {
    IBattleModel* battle = Model::Battle();
    if (battle) battle->SetGameTime(Singleton<MapData>::Dock().CurMagGameTime);
    if (battle) view_.ApplyTheme(battle->MassifType());
    grid_.AnalyzeDeployArea(battle ? battle->PlayerDeployArea() : std::string());
    // Comes before DefineWinCondition, which looks at the presets' enemy base plans.
    field_.presets.BuildPreUnitPlansFromSaveString(battle ? battle->MapPreUnits() : std::string());
    DefineWinCondition();
    ApplyMapData();
    isStartFight_ = false;
    fightStarting_ = false;
    RefreshTroopDeploySet();
    ResetUnitsSetTimesSignals();
    InitLevelSchedule();
    // Pairs with the load in StartDeploy and waits until InitLevelSchedule has run.
    Singleton<MonsterGroupDataVODictionary>::Dock().Release();
    markers_.ShowDeployArea(grid_);
    field_.units.WarriorBuildCount(0);
    InitOrRefreshAllBattleAssistants();
    field_.presets.BuildCampsFromSaveString(battle ? battle->TileList() : std::string());
    SaveBornPointAndMonsterGroup();
    clock_.StartQi(Tag());
    StartRecordBrokenBuildings();
    // Keeps the saved form of each base as it stands at deployment, under its unique id.
    for (std::uint64_t id : field_.units.bases())
        if (IUnit* camp = field_.units.GetActiveUnitByUniqueID(id)) campStates_[id] = camp->ToSaveValue();
    // Created on the first deployment and reused by later ones.
    if (!cellEffects_) cellEffects_ = &Singleton<ObjectPool>::Dock().Create<UnitTileMapManager>();
    MapWeightModifier::MapWeightReBuild(WhileAlive(&BattleManagerNew::MapWeightReBuildCallback));
    isRePlay_ = false;
    const SaveObject& save = Model::SaveObject();
    Singleton<SDK>::Dock().Custom("BeforeBattleingDeploy", std::to_string(save.MapID), save.PreSetDeployTroops);
}

// Second stage, called by the weight rebuild. Troops are placed before the map effects and the
// dynamic weights are rebuilt, since those weights are drawn from the enemy bases on the field.
// Merging the terrain waits for the next tick.
void BattleManagerNew::MapWeightReBuildCallback() {
    field_.view.MapObstacleSet();
    SetState(BattleManagerMode::Playing);
    DeployAllTroops();
    interTimer_ = 0.f;
    ReScanMapEffectPlusTowers();
    ReBuildMapEffectPlusValue();
    ReBuildDynamicBuildAvailableWeight();
    for (std::uint64_t id : field_.units.staticBuildings())
        if (auto* unit = dynamic_cast<AUnit*>(field_.units.GetActiveUnitByUniqueID(id))) unit->SetState(UnitState::Idle);
    NextTick(&BattleManagerNew::CombineBattleObject, "BattleManagerNew.CombineBattleObject");
}

void BattleManagerNew::DeployAllTroops() {
    field_.units.Born().ClearCounts();
    field_.presets.BuildStones();
    field_.presets.BuildEvaPluses();
    field_.presets.BuildEnemyBases();
    field_.presets.BuildSelfBases();
    // A map that stands camps stands the player's cannon behind the player's end.
    if (!field_.presets.BornSelfBasePlans().empty() || !field_.presets.BornEnemyBasePlans().empty())
        field_.units.BuildCannon(Model::SaveObject().CampCannon);
    field_.waves.StartNextBatchEnemyWarriors();
}

// Last stage: the field is merged, the player's troops are set, and only then is the game saved
// and the controller switched to Deploy.
void BattleManagerNew::CombineBattleObject() {
    view_.CombineField(Model::QualityLevel());
    DeployBattleSetTroops();
    SaveData();
    if (IBattleController* controller = Controller()) controller->SetMode(ControllerMode::Deploy);
}

// Without a battle model the gate counts as 1. The HUD is told of the deployment even when there
// is no controller.
void BattleManagerNew::DeployBattleSetTroops() {
    if (IBattleController* controller = Controller()) {
        IBattleModel* battle = Model::Battle();
        const SaveObject& save = Model::SaveObject();
        positions_.AnalyseTroopsPositions(
            *controller, TroopPositions::IsFirstBattle(static_cast<BattleType>(Tag()), permissions_.PlayerTroop(),
                                                       save.MaxMap, battle ? battle->ToPlayGate() : 1));
    }
    Services::Get<IFightHud>().OnDeploy();
}

void BattleManagerNew::StartFight() {
    // Once per deployment: a second call would write the emptied troop record.
    if (isStartFight_ || fightStarting_) return;
    // Covers the tick between this call and FightStart, during which isStartFight_ is still false.
    fightStarting_ = true;
    if (IBattleController* controller = Controller()) controller->ReleaseSetUnitCache();
    for (const auto& [id, unit] : field_.units.ActiveUnits()) {
        if (auto* u = dynamic_cast<AUnit*>(unit)) {
            u->HideStarUI();
            u->HidePlugSlotView();
        }
    }
    if (IUnitHud* hud = IUnitHud::Installed()) hud->ReleaseUnitViews();
    GrayDeployArea();
    Services::Get<IBattleResultPage>().OnBattleUI();
    // The positions must be written before ClearTroopSetData below empties them.
    CodeAndSaveTroopsPositions();
    CodeTroopsDeployPermissionAndSave();
    Model::SaveObject().Save();
    markers_.ClearAllNewSetViews();
    positions_.ClearTroopSetData();
    RefreshTroopDeploySet();
    NextTick(&BattleManagerNew::FightStart, "BattleManagerNew.FightStart");
}

// Runs one tick after StartFight: loads the ammo count, starts the clock and switches on the
// units' triggers.
void BattleManagerNew::FightStart() {
    fightStarting_ = false;
    remainAmmo_ = RecordCentre::CheckRecord(RecordType::BattleCampBullet, Tag());
    IBattleModel* battle = Model::Battle();
    clock_.StartClock(battle ? battle->GameTime() : Define::Setting::DefaultGameTimeLimit);
    // A fight whose time is already up never counts as started, so neither the triggers nor the
    // win test run.
    if (clock_.IsTimeOut()) return;
    // Set before TryWin below, because the win condition without enemy bases answers false until
    // then.
    isStartFight_ = true;
    field_.units.battleSelDamage(0);
    field_.units.ActiveAllDeliverUnits();
    // The cannon's triggers go first, and the loop skips it so that they are not activated twice.
    IUnit* cannon = Camp();
    if (auto* camp = dynamic_cast<AUnit*>(cannon)) camp->ActiveBuffTriggers();
    for (const auto& [id, unit] : field_.units.ActiveUnits())
        if (auto* u = dynamic_cast<AUnit*>(unit); u && unit != cannon) u->ActiveBuffTriggers();
    // Nothing to come and nothing standing: the fight is won at once, not lost on time.
    if (!field_.waves.HasPendingSpawn()) field_.units.TryWin();
}

std::int32_t BattleManagerNew::RemainTime() const { return clock_.Remain(); }

// Running out of time wins on a bonus node and loses on any other, or with no node at all. The
// damage is charged to the camp's HP record in both cases, before the result.
void BattleManagerNew::OnTimeOver() {
    RecordCentre::ConsumeRecord(RecordType::BattleCampHP, field_.units.battleSelDamage(), Tag());
    Node* node = CurNode();
    if (node && node->type == BonusNode) {
        End(true);
        return;
    }
    if (node) node->isFinish = 3;
    End(false);
}


void BattleManagerNew::PauseFight() {
    // A second pause keeps the scale of the first: resuming returns to it.
    if (!isFightPause_) timeScaleBeforePause_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    isFightPause_ = true;
}

// If the scale was 0.5 at the first pause, 0.5 returns here however many pauses followed.
void BattleManagerNew::ContinueFight() {
    isFightPause_ = false;
    engine::Time::setTimeScale(timeScaleBeforePause_);
}

// Picks the test once per deployment from the enemy base plans; WinTest then calls whichever was
// stored.
void BattleManagerNew::DefineWinCondition() {
    if (!field_.presets.BornEnemyBasePlans().empty()) {
        winCondition_ = [] { return RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1) == 0; };
        return;
    }
    // No enemy bases: every enemy creature gone and none still waiting to spawn.
    winCondition_ = [this] {
        // An empty field between two waves is no win while a spawn is still pending.
        if (!isStartFight_ || field_.waves.HasPendingSpawn()) return false;
        for (const auto& [id, unit] : field_.units.ActiveUnits())
            if (unit->Side() == Combater::Enemy && unit->UType() == UnitType::Creature) return false;
        return true;
    };
}

// False as long as no condition has been chosen.
bool BattleManagerNew::WinTest() const { return winCondition_ && winCondition_(); }

} // namespace KV
