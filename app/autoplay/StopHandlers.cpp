#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/lobby/shell/UILobby.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"

namespace KV {

PageTurn GuideHandler::Next(WQUIPage& page) {
    auto& guide = static_cast<UIGuide&>(page);
    engine::Transform* bubble = guide.dialogueTF.get();
    if (bubble && PageControls::Shown(&bubble->gameObject()))
        return PageControls::TapClick(page, &bubble->gameObject(), "Dialogue");
    return PageTurn::Pass();
}

PageTurn ShopHandler::Next(WQUIPage& page) {
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::Exit_shopPlane_UIShop);
    return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
}

PageTurn CraftsmanHandler::Next(WQUIPage& page) {
    auto& craftsman = static_cast<UICraftsman&>(page);
    // Chosen: the page completes the node and shows the run map again.
    if (craftsman.chosen()) return PageTurn::Wait();
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::Content_RecoveryHP_Content_UICraftsman);
    return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
}

PageTurn SettlementHandler::Next(WQUIPage& page) {
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::bg_UISettlement_);
    return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
}

PageTurn TreasureHandler::Next(WQUIPage& page) {
    engine::Transform* back = page.transform() ? page.transform()->Find("Treasure/Back") : nullptr;
    engine::GameObject* go = back ? &back->gameObject() : nullptr;
    return PageControls::Shown(go) ? PageControls::TapClick(page, go, go->name()) : PageTurn::Wait();
}

PageTurn LobbyHandler::Next(WQUIPage& page) {
    auto& lobby = static_cast<UILobby&>(page);
    for (engine::Transform* button : {lobby.frontContinueTF.get(), lobby.frontStartButtonTF.get()}) {
        engine::GameObject* go = button ? &button->gameObject() : nullptr;
        if (PageControls::Shown(go)) return PageControls::TapClick(page, go, go->name());
    }
    return PageTurn::Wait();
}

PageTurn DeployHandler::Next(WQUIPage& page) {
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::Go_UIDeploy_);
    return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
}

} // namespace KV
