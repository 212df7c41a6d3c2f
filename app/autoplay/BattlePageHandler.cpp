/*
 * Chooses the next automatic tap on the battle screen from whichever panel is showing. The win,
 * replay and fail panels are checked in that order and each returns at once, so the deployment
 * controls are considered only when none of them is up. During terrain assignment the map editing
 * goes first, and the confirming triggers are tried once it reports nothing more to do.
 */
#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/map/MapData.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "ui/battle/result/UIBattle.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

bool TriggerOn(const engine::GameObject* go) {
    // A missing object, a missing component and a disabled trigger all give false, which the
    // callers turn into another wait.
    const UIBaseTrigger* trigger = go ? go->GetComponent<UIBaseTrigger>() : nullptr;
    return trigger && trigger->enabled();
}

} // namespace

PageTurn BattlePageHandler::Next(WQUIPage& page) {
    auto& battle = static_cast<UIBattle&>(page);
    using PageControls::Shown;
    if (Shown(battle.WinPanel.get())) {
        // Its continue opens a moment after the panel.
        if (!TriggerOn(battle.WinPanel.get())) return PageTurn::Wait();
        return PageControls::TapClick(page, battle.WinPanel.get(), "Home_Win");
    }
    if (Shown(battle.ReplayPanel.get())) {
        // A free replay is taken; a paid one (diamonds or an advertisement) is waived.
        if (Shown(battle.freeReplayBtnTF.get()))
            return PageTurn::Tap(battle.freeReplayBtnTF.get(), "UIBattle/Free_Replay", [&battle] { battle.OnFreeReplay(); });
        if (Shown(battle.waiveReplayBtnTF.get()))
            return PageTurn::Tap(battle.waiveReplayBtnTF.get(), "UIBattle/Waive_Replay",
                                 [&battle] { battle.OnWaiveReplay(); });
        return PageTurn::Wait();
    }
    if (Shown(battle.FailPanel.get())) {
        if (!TriggerOn(battle.FailPanel.get())) return PageTurn::Wait();
        return PageControls::TapClick(page, battle.FailPanel.get(), "Home_Fail");
    }
    // Leaving deployment clears the editing state, so the next one starts with a full wait
    // allowance.
    if (!Shown(battle.AssignControls.get())) {
        terrain_.Reset();
        editWait_ = 0;
        return PageTurn::Pass();
    }
    if (battle.CurAssignState() == UIBattle::AssignTerrain) {
        if (Editing()) return PageTurn::Wait();
    } else {
        terrain_.Reset();
        editWait_ = 0;
    }
    // The first trigger that does not pass decides the turn, so the order of this list is the
    // priority.
    for (E_UITrigger name : {E_UITrigger::GO_Assign_UIBattle, E_UITrigger::Back2_Assign_UIBattle,
                             E_UITrigger::OK_Assign_UIBattle}) {
        PageTurn turn = PageControls::TapTrigger(page, name);
        if (turn.kind != PageTurn::Kind::Pass) return turn;
    }
    return PageTurn::Wait();
}

bool BattlePageHandler::Editing() {
    if (tapper_.Busy()) return true;
    // The stop links its map first; without one the OK goes as it is.
    if (!Singleton<MapData>::Dock().IsModifyOpen()) return ++editWait_ <= EditWaitFrames;
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    return manager && terrain_.Step(*manager, tapper_);
}

} // namespace KV
