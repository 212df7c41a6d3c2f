#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/battle/call/UIBattleSetter_Call.h"

namespace KV {
namespace {

// The paid call button of an offered troop, when it is shown.
engine::GameObject* CallButtonOf(engine::GameObject* item) {
    if (!item) return nullptr;
    engine::GameObject* go = CallPageParts::Find(item, "CallButton");
    return go && PageControls::Shown(go) ? go : nullptr;
}

} // namespace

PageTurn CallPageHandler::Next(WQUIPage& page) {
    auto& call = static_cast<UIBattleSetter_Call&>(page);
    // While it scales in the popup lets taps through to the field, which closes it: a
    // player waits until it stands.
    if (engine::CanvasGroup* group = call.bgGroup.get(); group && !group->blocksRaycasts) return PageTurn::Wait();
    if (engine::GameObject* body = call.bg.get(); body && body->transform().localScale().x < 0.999f)
        return PageTurn::Wait();
    IBattleModel* battle = Model::Battle();
    IBattleController* controller = battle ? battle->Controller() : nullptr;
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    // Calls while the battle stars cover one and the field or the bench takes the troop.
    const bool canCall = !called_ && controller && manager &&
                         controller->InFinishTempBattleStar(Define::Setting::DefaultCallTroopCost) &&
                         (manager->RequestUnitSetPermission(0) || controller->RequestUnitCachePermission());
    if (canCall)
        for (engine::GameObject* item : call.itemOrder)
            if (engine::GameObject* button = CallButtonOf(item)) {
                PageTurn turn = PageControls::TapClick(page, button, "CallButton");
                turn.before = [this] { called_ = true; };
                return turn;
            }
    return PageControls::TapClick(page, call.closeButton.get(), "Close");
}

} // namespace KV
