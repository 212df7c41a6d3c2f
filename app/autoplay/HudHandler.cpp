#include "app/autoplay/FieldPlacement.h"
#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace KV {
namespace {

// The troops left on the bench go onto the field; when the start was refused because
// a placement is left and the battle stars cover a call, a troop is called first.
int EmptyBench(IBattleModel& battle, IBattleManager& manager) {
    int placed = 0;
    if (IBattleController* controller = battle.Controller()) placed += FieldPlacement::PlaceBenchTroops(*controller, manager);
    if (IBattleController* controller = battle.Controller(); controller && FieldPlacement::CallTroop(*controller, manager)) {
        ++placed;
        placed += FieldPlacement::PlaceBenchTroops(*controller, manager);
    }
    if (placed > 0) engine::log::Info("AutoPlayer: {} troop(s) placed on the field", placed);
    return placed;
}

} // namespace

PageTurn HudHandler::Next(WQUIPage& page) {
    auto& hud = static_cast<UIBattleSetter&>(page);
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    if (!manager) return PageTurn::Pass();
    using PageControls::Shown;
    if (manager->IsStartFight()) {
        // The fight runs: a player speeds it up once the button shows.
        if (Shown(hud.AccelerateButton.get())) return PageControls::TapClick(page, hud.AccelerateButton.get(), "AccelerateGame");
        return PageTurn::Wait();
    }
    IBattleController* controller = battle->Controller();
    if (controller && controller->GetControllerMode() == ControllerMode::Playing) return PageTurn::Wait();
    // Deployment: the bench and the calls go onto the field once a second until the
    // start is taken (the first battle's guide keeps the start hidden until then).
    const float now = engine::Time::unscaledTime();
    if (now - lastPlacement_ >= PlacementGap) {
        lastPlacement_ = now;
        placements += EmptyBench(*battle, *manager);
    }
    PageTurn turn = PageTurn::Tap(hud.FightButton.get(), "UIBattleSetter/StartFight", [battle, manager] {
        // As the start button and, when that does not reach the fight, the controller's
        // play view start it.
        if (IBattleController* c = battle->Controller(); c && c->GetControllerMode() != ControllerMode::Playing)
            battle->Start();
        else
            manager->StartFight();
    });
    return turn;
}

} // namespace KV
