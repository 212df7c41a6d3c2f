/*
 * Turns a battle mode into a running battle or reports that the lobby has to stay. OpenDeploy
 * prefers the registered deploy page; otherwise the run is checked, paid for where needed, set up
 * in the model and only then handed to the battle flow. Each refusal comes before the model is
 * touched.
 */
#include "ui/lobby/world/LobbyRunStart.h"

#include "contracts/IBattleModel.h"
#include "contracts/IBattleModels.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "uikit/popup/UIPopUp.h"

namespace KV {

bool LobbyRunStart::OpenDeploy(BattleType type) {
    // The page is looked up by name at run time, so once one is registered it takes over without a
    // change here. True then means the page was asked for, not that a battle has started.
    if (const WQUIPageRegistry::Entry* deploy = WQUIPageRegistry::Find(DeployPage)) {
        WQUIPage::ShowPage(deploy->type, PageCallback{}, PageData(type), false);
        return true;
    }
    engine::log::Info("LobbyRunStart: no page {} yet; the run starts with the saved line-up", DeployPage);
    return StartWithoutDeployPage(type);
}

bool LobbyRunStart::HasChallengeBattle() {
    // Asking the player model for a mode it cannot make is an error there; the battle
    // models are asked first and their answer dropped.
    return Services::Get<IBattleModels>().MakeBattle(BattleType::ChallengeBattle) != nullptr;
}

bool LobbyRunStart::StartWithoutDeployPage(BattleType type) {
    const bool challenge = type == BattleType::ChallengeBattle;
    // Comes before the stamina step, so a missing mode costs nothing and leaves the save as it
    // was.
    if (challenge && !HasChallengeBattle()) {
        engine::log::Info("LobbyRunStart: no challenge battle yet; the lobby stays");
        return false;
    }
    // A challenge run only compares its stamina here, while a normal run spends it in the same
    // call that tests it. No later step returns false, so a paid run always goes on to the jump.
    const bool paid = challenge ? RecordCentre::CheckRecord(RecordType::Physical, 0) >=
                                      Define::Setting::SpeceMissionPhysicalCost
                                : RecordCentre::ConsumeRecord(RecordType::Physical,
                                                              Define::Setting::MissionPhysicalCost, 0, 0.5f);
    if (!paid) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(StaminaShortTip);
        return false;
    }
    if (challenge) {
        SaveObject& save = Model::ChallengeSave();
        // The save is held by reference, so this changes the save itself before the run starts: a
        // MapID of 0 becomes 1001, while 1004 stays.
        if (save.MapID < 1000) save.MapID = 1001;
        // Only a NeedStrength of exactly 1 starts a fresh run; other values continue the saved
        // one.
        if (save.NeedStrength == 1) Model::StartNewBattleWorld(type);
        else Model::ContinuePlayBattleWorld(type);
    } else {
        Model::StartNewBattleWorld(type);
    }
    JumpToBattle();
    return true;
}

void LobbyRunStart::JumpToBattle() {
    Services::Get<IFlowJumps>().JumpTo(GameState::BattleFlow);
}

void LobbyRunStart::OpenStaminaShortcut() {
    Services::Get<IWealthBar>().OpenShortcut(RecordType::Physical, true);
}

} // namespace KV
