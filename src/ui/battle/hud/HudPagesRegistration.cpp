#include "ui/battle/hud/HudPagesRegistration.h"

#include "battle/manager/controller/ControllerScreens.h"
#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "engine/ui/Image.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "ui/battle/hud/UiHitName.h"
#include "ui/framework/hud/HUD.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/framework/popup/UIPopUp.h"

namespace KV {
namespace {

UIBattleSetter* Hud() { return WQUIPage::GetPage<UIBattleSetter>(); }
UIBattleSetter* ShownHud() {
    UIBattleSetter* page = Hud();
    return page && page->isActivated ? page : nullptr;
}
UIDrag* ShownDragCard() {
    UIDrag* page = WQUIPage::GetPage<UIDrag>();
    return page && page->isActivated ? page : nullptr;
}

void LinkController(ControllerScreens& screens) {
    screens.CloseDeployPage = [] { WQUIPage::ClosePage<UIBattleSetter>(); };
    screens.FirstUiHitName = FirstUiHitName;
    screens.ReleaseComponentViews = [] { HUD::ReleaseTag<engine::Image>("ComponentView"); };
    screens.OnStartFight = [] {
        if (UIBattleSetter* page = WQUIPage::GetOrShow<UIBattleSetter>()) page->OnStartFight();
    };
    screens.SetTroopButtonState = [](std::int32_t state) {
        if (UIBattleSetter* page = ShownHud()) page->SetTroopButtonState(static_cast<UIBattleSetter::TroopButtonState>(state));
    };
    screens.TroopButtonState = []() -> std::int32_t {
        UIBattleSetter* page = ShownHud();
        return static_cast<std::int32_t>(page ? page->CurTroopButtonState : UIBattleSetter::TroopButtonState::None);
    };
    screens.SetSellable = [](bool sellable, std::int32_t value) {
        if (UIBattleSetter* page = ShownHud()) page->SetSellable(sellable, value);
    };
    screens.RunGuideAction = [] {
        UIBattleSetter* page = Hud();
        if (page && page->guideAction) {
            auto action = page->guideAction;
            action();
        }
    };
    screens.ShowDragCard = [](const std::string& spriteName) -> WQUIPage* {
        UIDrag* card = WQUIPage::ShowPage<UIDrag>();
        if (card) card->SetAssignDragItem(SpriteDictionary::GetUISprite(spriteName), nullptr);
        return card;
    };
    screens.SetDragCardPos = [](const glm::vec3& position) {
        if (UIDrag* card = ShownDragCard()) card->SetAssignDragPos(position);
    };
    screens.CloseDragCard = [] { WQUIPage::ClosePage<UIDrag>(); };
    // The popup page: the info panel of the component a merge rolled, closed again by a
    // pick or a drag; the question of a component that fits no slot of the troop.
    screens.ShowBufferTips = [](std::int32_t componentId, const glm::vec3& position) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowBufferTips(componentId, position);
    };
    screens.CloseBufferTips = [] {
        if (UIPopUp* popup = WQUIPage::GetPage<UIPopUp>(); popup && popup->gameObject()) popup->CloseBufferTips();
    };
    screens.SetDoubleOptionBox = [](std::int32_t textId, std::int32_t option1TextId, std::int32_t option2TextId,
                                    ControllerScreens::Action option1, ControllerScreens::Action option2) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>())
            popup->SetDoubleOptionBox_B(HudBattle::Language(textId), nullptr, "", HudBattle::Language(option1TextId),
                                        HudBattle::Language(option2TextId), std::move(option1), std::move(option2));
    };
    // The tutorial overlay: closed on a pick, the merge result tip after the tutorial's
    // merge, the merge arrow gone once the called troop leaves the bench.
    screens.CloseGuide = [] { HudBattle::CloseGuideWhenShown(); };
    screens.ShowSynthesisResult = [](std::int32_t textId) {
        if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>()) guide->ShowSynthesisResult(HudBattle::Language(textId));
    };
    screens.HideGuideArrow = [] {
        if (UIGuide* guide = WQUIPage::GetPage<UIGuide>(); guide && guide->isActivated) guide->HideArrow();
    };
}

} // namespace

void RegisterHudPages() {
    WQUIPageRegistry::Register<UIBattleSetter>();
    WQUIPageRegistry::Register<UIDrag>();
    LinkController(Singleton<ControllerScreens>::Dock());
}

} // namespace KV
