/*
 * Runs one battle visit from entry to settlement. Init applies the preset line-up, places the
 * camera, creates the manager, loads or generates the stage tree and goes to stand-by; Set, UnSet,
 * Deploy and Start then pass the phases on to the controller and manager. SetCurNodeComplete moves
 * the run forward by a node, a stage or a world and stores it. The tree in memory and its text in
 * the save describe the same run, and RefreshGateCount derives progress and coins from the tree,
 * so it must run after each change to the current node.
 */
#include "battle/core/BattleModel.h"

#include <algorithm>
#include <vector>

#include "contracts/IRunMapPage.h"
#include "contracts/ISettlementPage.h"
#include "contracts/Services.h"
#include "battle/core/PresetLineUp.h"
#include "battle/map/MapData.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "core/define/Define.h"
#include "core/hub/LoadingPage.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "platform/SDK.h"
#include "progression/levels/LevelSystem.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/TreeGenerator.h"

namespace KV {

BattleModel::BattleModel(KV::BattleType type) : type_(type) {}
BattleModel::~BattleModel() = default;

void BattleModel::SetMassifType(std::int32_t type) {
    // Negative types become 0 here, while End sets the field to -1 directly to mark that no type
    // is chosen.
    massifType_ = type < 0 ? 0 : type;
    Singleton<MapData>::Dock().Choice().CurMapTheme = massifType_;
}

void BattleModel::SetGameTime(std::int32_t time) {
    // Zero selects the default limit, so a caller cannot ask for a limit of zero.
    gameTime_ = time == 0 ? Define::Setting::DefaultGameTimeLimit : time;
}

// Fills the default deploy settings from the save's preset. These settings are static, so they
// outlast this model and affect whatever reads them afterwards.
void BattleModel::AnalysePreDeployTroop() {
    using Setting = Define::Setting;
    const std::string& text = Model::SaveObject().PreSetDeployTroops;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    if (text.empty()) {
        // Without a preset the default units stay. If one of the default military units is itself
        // a hero, the separate hero slot is set to -1.
        for (std::int32_t id : Setting::DefaultDeployMilitary)
            if (units.GetUnitVOByID(id).isHeroCreatureUnitVO()) Setting::DefaultDeployHero = -1;
        return;
    }
    std::vector<std::int32_t> ids = PresetLineUp::Ids(text, "BattleModel");
    // A text that yields no ids changes nothing, and the defaults stay complete.
    if (ids.empty()) return;
    std::vector<std::int32_t> buildings, military, delivers;
    // The last id is the hero and is left out of the sorting: for 11, 12, 13, 20 the first three
    // go by function type and 20 becomes the hero. A single id gives three empty lists and a hero.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        switch (units.GetUnitVOByID(ids[i]).FunctionType) {
        case UnitVO::FunctionTower:
        case UnitVO::FunctionWall:
        case UnitVO::FunctionCamp: buildings.push_back(ids[i]); break;
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary: military.push_back(ids[i]); break;
        case UnitVO::FunctionDeliver: delivers.push_back(ids[i]); break;
        // Ids with another function type are dropped from the line-up.
        default: break;
        }
    }
    Setting::DefaultDeployBuildings = std::move(buildings);
    Setting::DefaultDeployMilitary = std::move(military);
    Setting::DefaultDeploySkillDelivers = std::move(delivers);
    Setting::DefaultDeployHero = ids.back();
}

void BattleModel::Init() {
    AnalysePreDeployTroop();
    SetWorldVO();
    // The battle scene's camera anchor; a scene without one keeps the camera where it is.
    cameraPoint_ = nullptr;
    glm::vec3 cameraPosition(0.f);
    engine::Camera* camera = Model::MainCamera();
    if (camera) cameraPosition = camera->transform().position();
    if (engine::GameObject* point = engine::GameObject::Find("CameraPoint")) {
        cameraPoint_ = &point->transform();
        const glm::vec3 p = cameraPoint_->position();
        // Shifts the camera along z to suit the screen. With a fit rate of 0.8 and a size of 10
        // the shift is 0.2 * 10 * -1.5 = -3; at a rate of 1 just the full-screen offset remains.
        const float z =
            p.z + (1.f - Model::ScreenFitRate()) * Model::ScreenFitOSize() * -1.5f - Model::FullScreenCameraOffsetZ();
        cameraPosition = glm::vec3(p.x, p.y, z);
        Model::CameraShakeBeforePos() = cameraPosition;
        if (camera) camera->transform().SetPositionAndRotation(cameraPosition, cameraPoint_->rotation());
    } else {
        // A shake still comes back to where the camera stands, not to the origin.
        Model::CameraShakeBeforePos() = cameraPosition;
        engine::log::Info("BattleModel: the battle scene has no \"CameraPoint\"; the camera stays");
    }
    coinPerGate_ = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID).Coin;
    magics_ = std::make_unique<MagicObject>();
    Model::BagObj().Init();
    CreateManager();
    // Has to come before StandBy below, which sends the controller back to this position.
    if (controller_) controller_->SetInitialPos(cameraPosition);
    // The tree must exist before RefreshGateCount, which reads its current node.
    ReadOrGenerateTree();
    RefreshGateCount();
    StandBy();
}

void BattleModel::ReadOrGenerateTree() {
    SaveObject& save = Model::SaveObject();
    if (!save.NodeTree.empty()) {
        if (auto tree = NodeTreeJson::Parse(save.NodeTree)) {
            tree_ = std::make_unique<NodeTree>(std::move(*tree));
            return;
        }
        // The stored text stays in the save untouched, so that nothing of it is lost;
        // this visit plays a fresh tree that is not written over it until a save point.
        engine::log::Error("BattleModel: the stored stage tree does not read; a new tree is played and the stored "
                           "text is kept until the next save point");
        tree_ = std::make_unique<NodeTree>(Singleton<TreeGenerator>::Dock().GenerateTree(save.MapID, save.Level));
        return;
    }
    tree_ = std::make_unique<NodeTree>(Singleton<TreeGenerator>::Dock().GenerateTree(save.MapID, save.Level));
    // Stored at once, so that the next visit reads this tree back instead of generating another.
    save.NodeTree = NodeTreeJson::Write(*tree_);
    save.Save();
}

void BattleModel::SetTree(std::unique_ptr<NodeTree> tree) { tree_ = std::move(tree); }

// Recounts the gates finished in this world and brings the coin record, the save and the best
// result into line. The count is rebuilt from the save and the tree each time, so repeating the
// call without progress gives the same numbers.
void BattleModel::RefreshGateCount() {
    SaveObject& save = Model::SaveObject();
    // Starts from the missions of the levels before the current one, hence Level - 1.
    std::int32_t n = Singleton<MapVODictionary>::Dock().GetWorldMissionsNumByWorldIDAndLevel(save.MapID, save.Level - 1);
    if (const Node* node = tree_ ? tree_->GetCurNode() : nullptr)
        n += tree_->layerCnt - node->layer + (node->nodePhase == NodePhaseType::Finish ? 1 : 0);
    finishGate_ = n;
    RecordCentre::SetRecord(RecordType::BattleCoin, n * coinPerGate_, static_cast<std::int32_t>(type_));
    save.MapFinishNodeCount = finishGate_;
    // The best mission belongs to the furthest world, so replaying an earlier one leaves it alone.
    // The event is sent when the best result rises, not at every recount.
    if (save.MaxMap == save.MapID && save.MaxMission < finishGate_) {
        save.MaxMission = finishGate_;
        Singleton<SDK>::Dock().Custom("SuccesLevel", std::to_string(save.MapID), std::to_string(finishGate_));
    }
}

void BattleModel::End() {
    gameTime_ = 0;
    LoadingPage::InitShow(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(940001));
    // The manager is released before the pointers are cleared. Later calls to Start, StandBy, Set,
    // UnSet or Deploy then skip the missing objects through their null checks.
    ReleaseManager();
    manager_ = nullptr;
    controller_ = nullptr;
    LoadingPage::SetProgress(0.2f);
    if (magics_) magics_->Release();
    magics_.reset();
    LoadingPage::SetProgress(0.5f);
    massifType_ = -1;
    Model::CameraReset();
    LoadingPage::SetProgress(0.8f);
    world_.reset();
    Model::OutPlayBattleWorld();
}

void BattleModel::Start() {
    if (controller_) controller_->SetMode(ControllerMode::Playing);
}

void BattleModel::StandBy() {
    if (controller_) controller_->ResetToInitialPos();
    if (manager_) manager_->StandBy();
    Services::Get<IRunMapPage>().ShowNodeTree();
}

void BattleModel::Set() {
    if (controller_) controller_->SetMode(ControllerMode::Setting);
    if (manager_) manager_->Set();
}

void BattleModel::UnSet() {
    if (controller_) controller_->SetMode(ControllerMode::StandBy);
    if (manager_) manager_->UnSet();
}

void BattleModel::Deploy() {
    if (manager_) manager_->StartDeploy();
}

void BattleModel::ClearBattleObject() {
    if (manager_) {
        manager_->ReleaseAllFootPrints();
        manager_->ClearViewMap();
    }
}

void BattleModel::RefreshMapState() {
    // Moves one save on to a newly reached world. Clearing IsOver keeps the next call from
    // advancing the same save again.
    auto advance = [](SaveObject& save, std::int32_t next) {
        save.MaxMap = next;
        save.MaxMission = 0;
        Singleton<LevelSystem>::Dock().GetCurWorldUnlockUnits(next);
        // The current run is moved, and restarted at level 1, just for a save with NeedStrength 1;
        // otherwise the new world is reached but the run stays where it is.
        if (save.NeedStrength == 1) {
            save.MapID = next;
            save.Level = 1;
        }
        save.IsOver = 0;
        save.Save();
    };
    const MapVODictionary& maps = Singleton<MapVODictionary>::Dock();
    SaveObject& normal = Model::NormalSave();
    if (normal.IsOver != 1) return;
    // CheckToSetNextMap sets IsOver when no world follows. If the map table has a following world
    // by now, the save moves on; if not, it stays marked as over.
    const std::int32_t next = maps.GetNextMapID(normal.MaxMap);
    if (next < 0) return;
    advance(normal, next);
    SaveObject& challenge = Model::ChallengeSave();
    if (challenge.IsOver != 1) return;
    const std::int32_t nextChallenge = maps.GetNextMapID(challenge.MaxMap);
    if (nextChallenge < 0) return;
    advance(challenge, nextChallenge);
}

void BattleModel::SetCurNodeFinish(std::int32_t cause) {
    // The cause is read back at the world's end, where the settlement page is told whether it is
    // 0.
    if (Node* node = tree_ ? tree_->GetCurNode() : nullptr) node->isFinish = cause;
}

// Handles three cases in turn: more nodes in this tree, another stage in this world, or the end of
// the world. The first two return early after storing the save.
void BattleModel::SetCurNodeComplete() {
    if (manager_) manager_->Rewards().clear();
    if (!tree_) return;
    SaveObject& save = Model::SaveObject();
    const MapVODictionary& maps = Singleton<MapVODictionary>::Dock();
    if (!tree_->IsInLastNode()) {
        // The finished node is stored at once, with the run's coins it adds: a start
        // never finds a won node still waiting for its fight.
        DataBase::SavePoint point("node end");
        tree_->SetCurNodeComplete();
        RefreshGateCount();
        save.NodeTree = NodeTreeJson::Write(*tree_);
        RecordCentre::Save();
        save.Save();
        return;
    }
    if (!maps.IsCurrentWorldFinish(save.MapID, save.Level + 1)) {
        // The next stage's tree is stored with its level: a start in between never
        // reopens the old stage's last node on the new level.
        DataBase::SavePoint point("stage end");
        tree_->SetCurNodeComplete();
        // Counted while the save and the tree still describe the old stage. After the lines below,
        // the new tree would be counted on top of the wrong level's missions.
        RefreshGateCount();
        // Level is still the old one here, hence the + 1; the save is raised to match on the next
        // line.
        tree_ = std::make_unique<NodeTree>(Singleton<TreeGenerator>::Dock().GenerateTree(save.MapID, save.Level + 1));
        save.Level += 1;
        save.NodeTree = NodeTreeJson::Write(*tree_);
        RecordCentre::Save();
        save.Save();
        return;
    }
    std::vector<std::int32_t> ids;
    if (manager_ && manager_->PlayerTroop()) manager_->PlayerTroop()->ForEach([&ids](std::int32_t id) { ids.push_back(id); });
    // Sorted so that the same troop gives the same text in whatever order it is listed: 30, 10, 20
    // becomes "S-10-20-30".
    std::sort(ids.begin(), ids.end());
    std::string text = "S";
    for (std::int32_t id : ids) text += "-" + std::to_string(id);
    Singleton<SDK>::Dock().Custom("SuccesDeploy", std::to_string(save.MapID), text);
    // The world's last node: the run is settled and ended, the last challenge world's
    // as every other (its last node is not played again and again). The settlement's
    // pay, the move to the next world and the end of the run reach the store together:
    // a start finds the world either still at its last node or settled, paid once.
    DataBase::SavePoint point("world end");
    tree_->SetCurNodeComplete();
    // Must come before CheckToSetNextMap, which changes MapID and Level and may copy finishGate_
    // into the save.
    RefreshGateCount();
    CheckToSetNextMap();
    const Node* node = tree_->GetCurNode();
    Services::Get<ISettlementPage>().ShowSettlement(!node || node->isFinish == 0);
    Model::EndCurBattle(type_);
    RecordCentre::Save();
}

// Moves the save to the world after the current one, or marks the run as over when there is none.
void BattleModel::CheckToSetNextMap() {
    SaveObject& save = Model::SaveObject();
    const std::int32_t next = Singleton<MapVODictionary>::Dock().GetNextMapID(save.MapID);
    if (next < 0) {
        save.IsOver = 1;
        // Only a normal battle goes back to level 1 here; another battle type keeps its level.
        if (type_ == BattleType::NormalBattle) save.Level = 1;
        save.MaxMission = finishGate_;
        return;
    }
    save.IsOver = 0;
    save.MapID = next;
    // Replaying an earlier world must neither lower MaxMap nor repeat the unlocks, so both happen
    // on first reaching the next world.
    if (save.MaxMap < next) {
        save.MaxMap = next;
        Singleton<LevelSystem>::Dock().GetCurWorldUnlockUnits(next);
    }
    save.Level = 1;
    save.MaxMission = 0;
}

} // namespace KV
