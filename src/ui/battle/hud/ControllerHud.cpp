/*
 * Passes the battle input controller's wishes on to the UI pages, holding no state of its own.
 * Each call looks its page up again, so a page that has gone is noticed. Calls that only update
 * something act on a page that is already there, while calls that must be seen open the page
 * first.
 */
#include "ui/battle/hud/ControllerHud.h"

#include <utility>

#include "core/media/SpriteDictionary.h"
#include "engine/ui/Image.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "ui/battle/hud/UiHitName.h"
#include "uikit/hud/HUD.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"

namespace KV {
namespace {

UIBattleSetter* Hud() { return WQUIPage::GetPage<UIBattleSetter>(); }
// Only an activated deploy page is handed out. The troop button and the sell label are therefore
// left alone while the page is hidden.
UIBattleSetter* ShownHud() {
    UIBattleSetter* page = Hud();
    return page && page->isActivated ? page : nullptr;
}
UIDrag* ShownDragCard() {
    UIDrag* page = WQUIPage::GetPage<UIDrag>();
    return page && page->isActivated ? page : nullptr;
}

} // namespace

void ControllerHud::CloseDeployPage() { WQUIPage::ClosePage<UIBattleSetter>(); }

void ControllerHud::OnStartFight() {
    if (UIBattleSetter* page = WQUIPage::GetOrShow<UIBattleSetter>()) page->OnStartFight();
}

void ControllerHud::ReleaseComponentViews() { HUD::ReleaseTag<engine::Image>("ComponentView"); }

void ControllerHud::SetTroopButtonState(std::int32_t state) {
    if (UIBattleSetter* page = ShownHud()) page->Deploy().SetTroopButtonState(static_cast<UIBattleSetter::TroopButtonState>(state));
}

// The enum travels as a plain integer through the interface. With no shown deploy page the answer
// is the value of None.
std::int32_t ControllerHud::TroopButtonState() {
    UIBattleSetter* page = ShownHud();
    return static_cast<std::int32_t>(page ? page->Deploy().CurTroopButtonState : UIBattleSetter::TroopButtonState::None);
}

void ControllerHud::SetSellable(bool sellable, std::int32_t value) {
    if (UIBattleSetter* page = ShownHud()) page->Deploy().SetSellable(sellable, value);
}

void ControllerHud::RunGuideAction() {
    UIBattleSetter* page = Hud();
    if (page && page->Deploy().guideAction) {
        // The action is copied before it runs, so the running callable stays alive even if the
        // action replaces or clears guideAction on the page.
        auto action = page->Deploy().guideAction;
        action();
    }
}

// The card gets a face and no background, which hides the background image. The caller receives
// the page, or null when it could not be shown.
WQUIPage* ControllerHud::ShowDragCard(const std::string& spriteName) {
    UIDrag* card = WQUIPage::ShowPage<UIDrag>();
    if (card) card->SetAssignDragItem(SpriteDictionary::GetUISprite(spriteName), nullptr);
    return card;
}

void ControllerHud::SetDragCardPos(const glm::vec3& position) {
    if (UIDrag* card = ShownDragCard()) card->SetAssignDragPos(position);
}

void ControllerHud::CloseDragCard() { WQUIPage::ClosePage<UIDrag>(); }

// The popup page: the info panel of the component a merge rolled, closed again by a
// pick or a drag; the question of a component that fits no slot of the troop.
void ControllerHud::ShowBufferTips(std::int32_t componentId, const glm::vec3& position) {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowBufferTips(componentId, position);
}

// Looks the popup up without showing it, since closing tips must not open a page. It also needs
// the page's game object to exist.
void ControllerHud::CloseBufferTips() {
    if (UIPopUp* popup = WQUIPage::GetPage<UIPopUp>(); popup && popup->gameObject()) popup->CloseBufferTips();
}

void ControllerHud::SetDoubleOptionBox(std::int32_t textId, std::int32_t option1TextId, std::int32_t option2TextId,
                                       Action option1, Action option2) {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>())
        popup->SetDoubleOptionBox_B(HudBattle::Language(textId), nullptr, "", HudBattle::Language(option1TextId),
                                    HudBattle::Language(option2TextId), std::move(option1), std::move(option2));
}

// The tutorial overlay: closed on a pick, the merge result tip after the tutorial's
// merge, the merge arrow gone once the called troop leaves the bench.
void ControllerHud::CloseGuide() { HudBattle::CloseGuideWhenShown(); }

void ControllerHud::ShowSynthesisResult(std::int32_t textId) {
    if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>()) guide->ShowSynthesisResult(HudBattle::Language(textId));
}

void ControllerHud::HideGuideArrow() {
    if (UIGuide* guide = WQUIPage::GetPage<UIGuide>(); guide && guide->isActivated) guide->HideArrow();
}

// The KV:: prefix picks the free function. Without it the name would resolve to this method, which
// would call itself without end.
std::string ControllerHud::FirstUiHitName(const glm::vec3& screenPosition) {
    return KV::FirstUiHitName(screenPosition);
}

} // namespace KV
