/*
 * Runs the normal campaign's battle model: it looks up the world by the saved map id, borrows its
 * manager and controller from the object pool, and starts the fight just when the placement checks
 * let it through.
 */
#include "battle/normal/NormalBattleManager.h"
#include "battle/normal/NormalBattle.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "contracts/IBattleController.h"
#include "core/define/Define.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/world/WorldVODictionary.h"

namespace KV {

NormalBattle::NormalBattle() : BattleModel(KV::BattleType::NormalBattle) {}

NormalBattle::~NormalBattle() {
    // Virtual calls in the base destructor no longer reach this class, so the pooled manager is
    // handed back here.
    if (manager_) ReleaseManager();
}

void NormalBattle::SetWorldVO() {
    world_ = std::make_unique<KV::WorldVO>(Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID));
}

void NormalBattle::CreateManager() { TakePooled<NormalBattleManager, BattleControllerNew>(); }

void NormalBattle::ReleaseManager() { HandBackPooled<NormalBattleManager, BattleControllerNew>(); }

void NormalBattle::Start() {
    if (!manager_) return;
    if (!manager_->HaveUnitInOnField()) {
        Services::Get<IFightHud>().ShowTip(940210);
        return;
    }
    // The start is held back if permission is given and the controller either reports true for the
    // default troop cost or has units cached.
    if (manager_->RequestUnitSetPermission(0) && controller_ &&
        (controller_->InFinishTempBattleStar(Define::Setting::DefaultCallTroopCost) || controller_->HasUnitsCached()))
        return;
    BattleModel::Start();
}

} // namespace KV
