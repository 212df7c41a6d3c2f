/*
 * Ties the normal battle's model to its pooled manager and controller. CreateManager takes both
 * from the object pool, Start checks that the field is ready before the base class starts the
 * battle, and ReleaseManager hands both back.
 */
#include "battle/manager/BattleManagerNew.h"
#include "battle/manager/NormalBattle.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "battle/field/controller/BattleControllerNew.h"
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
    if (manager_) ReleaseManager();
}

void NormalBattle::SetWorldVO() {
    // The model holds its own copy of the row for the save's current map; call this again after
    // MapID changes.
    world_ = std::make_unique<KV::WorldVO>(Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID));
}

void NormalBattle::CreateManager() {
    // A pair from an earlier battle is returned first, or its pointers would be overwritten and
    // never recycled.
    if (manager_) ReleaseManager();
    manager_ = &Singleton<ObjectPool>::Dock().Create<BattleManagerNew>();
    controller_ = &Singleton<ObjectPool>::Dock().Create<BattleControllerNew>();
}

void NormalBattle::ReleaseManager() {
    // The pool owns the manager: when the services are torn down and the pool has gone
    // before the model, the manager went with it and is only forgotten here.
    if (ObjectPool* pool = SingletonHub::Instance().Find<ObjectPool>()) {
        // The controller goes back before the manager.
        if (auto* controller = dynamic_cast<BattleControllerNew*>(controller_)) pool->RecycleObj<BattleControllerNew>(*controller);
        if (auto* manager = dynamic_cast<BattleManagerNew*>(manager_)) pool->Release(*manager);
    }
    manager_ = nullptr;
    controller_ = nullptr;
}

void NormalBattle::Start() {
    if (!manager_) return;
    if (!manager_->HaveUnitInOnField()) {
        Services::Get<IFightHud>().ShowTip(940210);
        return;
    }
    // This refusal shows no tip, unlike the one above. Without a controller it does not apply, and
    // the battle starts.
    if (manager_->RequestUnitSetPermission(0) && controller_ &&
        (controller_->InFinishTempBattleStar(Define::Setting::DefaultCallTroopCost) || controller_->HasUnitsCached()))
        return;
    BattleModel::Start();
}

} // namespace KV
