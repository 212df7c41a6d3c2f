/*
 * Guards the way from deployment into a challenge fight with a single stamina payment. Start pays
 * through PayFight before the base start runs; the manager's StartFight calls PayFight again, and
 * the stored mark makes that second call free. The mark goes back to 0 when the fight's outcome is
 * saved.
 */
#include "battle/challenge/ChallengeBattle.h"

#include <memory>

#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/challenge/controller/BattleController.h"
#include "contracts/IBattleController.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

ChallengeBattle::ChallengeBattle() : BattleModel(KV::BattleType::ChallengeBattle) {}

ChallengeBattle::~ChallengeBattle() {
    // Must happen in this destructor: once the base destructor runs, this class's ReleaseManager
    // can no longer be reached.
    if (manager_) ReleaseManager();
}

// The world part of the challenge row; the challenge's own fields are read from the
// challenge table where they are needed.
void ChallengeBattle::SetWorldVO() {
    const CampaignWorldVO& row =
        Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID);
    // Copies only the WorldVO part of the row, so world_ owns its data and the campaign fields are
    // cut off.
    world_ = std::make_unique<KV::WorldVO>(static_cast<const KV::WorldVO&>(row));
}

std::int32_t ChallengeBattle::StaminaDue() {
    // A missing entry reads as 0, hence unpaid; only exactly 1 makes the fight free.
    return DataBase::GetInt(PaidKey, 0) == 1 ? 0 : Define::Setting::SpeceMissionPhysicalCost;
}

void ChallengeBattle::Start() {
    // Without a controller this is false, and the base start runs with no payment here.
    const bool deploying = controller_ && controller_->GetControllerMode() != ControllerMode::Playing;
    if (deploying && !PayFight(true)) return;
    BattleModel::Start();
}

bool ChallengeBattle::PayFight(bool offerShortcut) {
    const std::int32_t due = StaminaDue();
    if (due == 0) return true;
    const std::int32_t stamina = RecordCentre::CheckRecord(RecordType::Physical, 0);
    // Holding exactly the price is enough: with 5 due, 5 passes and 4 does not.
    if (stamina < due) {
        if (!offerShortcut) return false;
        engine::log::Info("ChallengeBattle: the fight costs {} stamina and the player holds {}; deployment goes on "
                          "and the stamina shortcut opens",
                          due, stamina);
        Services::Get<IWealthBar>().OpenShortcut(RecordType::Physical, true);
        return false;
    }
    // Opened before the stamina is taken, so the deduction and the mark share it.
    DataBase::SavePoint point("challenge fight paid");
    // Leaves before the mark is set, so a failed deduction keeps the fight unpaid.
    if (!RecordCentre::ConsumeRecord(RecordType::Physical, due, 0)) return false;
    DataBase::SetInt(PaidKey, 1);
    RecordCentre::Save();
    return true;
}

void ChallengeBattle::CreateManager() { TakePooled<ChallengeBattleManager, BattleController>(); }

// Names the same two types as CreateManager; change them together.
void ChallengeBattle::ReleaseManager() { HandBackPooled<ChallengeBattleManager, BattleController>(); }

} // namespace KV
