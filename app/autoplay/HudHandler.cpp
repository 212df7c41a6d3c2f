#include "app/autoplay/FieldPlacement.h"
#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "app/autoplay/ScreenTapper.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace KV {
namespace {

// When the start was refused because a placement is left and the battle stars cover
// a call, a troop is called (onto the field, or onto the bench when no place is left).
int CallTroop(IBattleModel& battle, IBattleManager& manager) {
    IBattleController* controller = battle.Controller();
    if (!controller || !FieldPlacement::CallTroop(*controller, manager)) return 0;
    engine::log::Info("AutoPlayer: 1 troop(s) placed on the field");
    return 1;
}

} // namespace

PageTurn HudHandler::Next(WQUIPage& page) {
    auto& hud = static_cast<UIBattleSetter&>(page);
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    if (!manager) return PageTurn::Pass();
    using PageControls::Shown;
    if (manager->IsStartFight()) {
        bench_.Reset();
        // The fight runs: a player speeds it up once the button shows.
        if (Shown(hud.AccelerateButton.get())) return PageControls::TapClick(page, hud.AccelerateButton.get(), "AccelerateGame");
        return PageTurn::Wait();
    }
    IBattleController* controller = battle->Controller();
    if (controller && controller->GetControllerMode() == ControllerMode::Playing) return PageTurn::Wait();
    // Deployment: the bench's troops are dragged onto the field one by one, then a
    // call is made once a second until the start is taken (the first battle's guide
    // keeps the start hidden until then).
    if (controller && bench_.Step(*controller, *manager, tapper_)) return PageTurn::Wait();
    const float now = engine::Time::unscaledTime();
    if (now - lastPlacement_ >= PlacementGap) {
        lastPlacement_ = now;
        calls_ += CallTroop(*battle, *manager);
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
