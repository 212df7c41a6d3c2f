/*
 * Carries one normal battle manager from construction to disposal, apart from the fight itself.
 * The constructor wires the clock, the waves and the field's hooks back to the manager; OnAwake
 * then runs Init, which leaves OnInited to a later tick. RefreshTowers works in two halves as
 * well: buildings are copied to plain values and destroyed, and NextRebuild makes them again from
 * those values. The two optional toRebuild lists are the hand-over between the halves, and state_
 * with lastState_ records the mode that Set, StandBy and UnSet change.
 */
#include "battle/manager/BattleManagerNew.h"

#include <algorithm>

#include "contracts/IFightHud.h"
#include "contracts/IRunMapPage.h"
#include "contracts/Services.h"
#include "battle/field/PresetLineUp.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/camps/Camp.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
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
// FieldHooks() runs while field_ is still being constructed. Its lambdas may capture this, but
// none of them may be called before the constructor of field_ has finished.
BattleManagerNew::BattleManagerNew()
    : AObject("BattleManagerNew"), field_(*this, grid_, save_, FieldHooks()) {
    hpLevelVals_.reserve(3);
    clock_.onShow = [](std::int32_t remain) {
        Services::Get<IFightHud>().SetTimeCount(remain);
    };
    clock_.onTimeOver = [this] { OnTimeOver(); };
    // The wave's last monster may not stand (or falls at once): the fight is decided here.
    field_.waves.OnLastSpawn([this] {
        // A last spawn reported while no fight is running must not decide a battle, so the win
        // test is skipped then.
        if (isStartFight_) field_.units.TryWin();
    });

    SaveObject& save = Model::SaveObject();
    // The line-up is replaced in the save object in memory, without a Save call here, and this
    // happens before the battle model is told to analyse its pre-deployed troops.
    save.PreSetDeployTroops = PresetLineUp::HeroOnly(save.PreSetDeployTroops);
    if (IBattleModel* battle = Model::Battle()) battle->AnalysePreDeployTroop();
}

// The time-over callback captures this, so the clock is cancelled before the members are
// destroyed.
BattleManagerNew::~BattleManagerNew() { clock_.Cancel(); }

// Builds the calls through which the field's units reach the win test, the HUD and the wave
// counter. Two of them hold this, so the hooks must not outlive the manager; field_ is a member,
// which keeps that true.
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

// ---- identity, state, registries ----

const std::string& BattleManagerNew::ObjType() const { return AObject::ObjType(); }
// Only the cannon fills the slot; the map's plain bases are lives, not the gun.
IUnit* BattleManagerNew::Camp() const { return field_.units.Cannon(); }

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
    rules_.Analysis(PlacementRules::Kind::Times);
    ResetUnitsSetTimesSignals();
    rules_.Analysis(PlacementRules::Kind::Count);
    rules_.Analysis(PlacementRules::Kind::Cost);
    RefreshTroopDeploySet();
    // OnInited is only queued here, so the rest of Init, including the HP levels set below, is
    // done by the time it runs.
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
        // The id is copied out because the callback runs later and must not depend on the node
        // pointer still being valid.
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
    // The towers are destroyed at once and built again on the next tick, so code that runs right
    // after Set must not expect to find them in the registries.
    RefreshTowers();
}

// Goes back to the previous mode by swapping the two state fields. With state_ at Set and
// lastState_ at Default it leaves Default and Set; a second call would swap them back again.
void BattleManagerNew::UnSet() {
    if (IBattleController* controller = Controller()) controller->Clear();
    std::swap(state_, lastState_);
}

void BattleManagerNew::RefreshTowers() {
    auto collect = [this](const IdList& ids) {
        std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>> list;
        for (std::uint64_t id : ids) {
            IUnit* found = field_.units.GetActiveUnitByUniqueID(id);
            // An id whose unit is no longer active is dropped and so is not rebuilt.
            if (!found) continue;
            auto* unit = dynamic_cast<AUnit*>(found);
            // A unit that is no AUnit has no position to read here; it is still kept, with the
            // origin as its place.
            glm::vec3 position = unit ? unit->Position() : glm::vec3(0.f);
            list.push_back({found->VO().ID, {position, found->ToSaveValue()}});
        }
        return list;
    };
    // The optional is written only when there is something to copy. If this runs again before
    // NextRebuild and the registry is empty by then, the waiting copy survives. The copy must come
    // before the destroy call, which takes away the units it reads.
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
    // RefreshTowers queues this call even when it copied nothing, and a second queued call finds
    // both lists already reset; either way there is nothing to do.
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
    // The view is updated in every state, but battle time does not run on in state None.
    if (state_ == BattleManagerMode::None) return;
    interTimer_ += engine::Time::deltaTime();
}

void BattleManagerNew::OnAppPause() {
    engine::log::Info("BattleManagerNew: application paused; saving the battle");
    SaveData();
}

void BattleManagerNew::OnDispose() {
    rules_.Reset(PlacementRules::Kind::Count);
    rules_.Reset(PlacementRules::Kind::Times);
    // Find may give null, in which case there is no map to release.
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
    // With the state back at None, a later OnUpdate no longer adds to interTimer_, which was
    // zeroed above. The base class is disposed last, after this class has let go of its own parts.
    SetState(BattleManagerMode::None);
    AObject::OnDispose();
}

void BattleManagerNew::ClearMission() { field_.units.ClearMission(); }

// ---- parts of no normal-battle behaviour ----

void BattleManagerNew::HideBattle() {}
void BattleManagerNew::ShowBattle() {}
void BattleManagerNew::SaveBattle() {}
// Callers get null from a normal battle and have to check for it.
MonsterFindEnemyTaskQueue* BattleManagerNew::M_targetFinder() const { return nullptr; }
std::int32_t BattleManagerNew::RemainAmmo() const { return remainAmmo_; }
void BattleManagerNew::RemainAmmo(std::int32_t value) { remainAmmo_ = value; }

} // namespace KV
