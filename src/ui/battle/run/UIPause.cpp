/*
 * Switches the pause page between its button row and its confirmation panel and turns clicks into
 * battle or flow actions. Awake looks up the two objects and binds one handler per trigger; Active
 * puts the page back to the button row. Home only swaps the panels. Confirm closes the page, sets
 * the game speed to 1 and jumps to the lobby, while the other three handlers close the page and
 * resume the fight.
 */
#include "ui/battle/run/UIPause.h"

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFlowJumps.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideKey.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// Looked up afresh on each call; null when there is no current battle, and the callers then skip
// their step.
IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

void ContinueFight() {
    if (IBattleManager* manager = Manager()) manager->ContinueFight();
}

} // namespace

UIPause::UIPause() : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

void UIPause::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    if (engine::Transform* t = transform()->Find("Buttons")) btns = &t->gameObject();
    if (engine::Transform* t = transform()->Find("Confirm")) Confirm = &t->gameObject();
    const std::pair<E_UITrigger, void (UIPause::*)()> bindings[] = {
        {E_UITrigger::BG_UIPause_, &UIPause::OnBackdrop},
        {E_UITrigger::Home_Buttons_UIPause, &UIPause::OnHome},
        {E_UITrigger::Play_Buttons_UIPause, &UIPause::OnContinue},
        {E_UITrigger::enter_Confirm_UIPause, &UIPause::OnConfirm},
        {E_UITrigger::cancel_Confirm_UIPause, &UIPause::OnCancel},
    };
    for (const auto& [name, handler] : bindings) {
        UIBaseTrigger* trigger = Trigger(name);
        if (!trigger) {
            engine::log::Warning("[UI] UIPause: the template has no trigger \"{}\"", E_UITriggerName(name));
            continue;
        }
        // The member pointer is copied into the lambda because the bindings table ends with Awake,
        // long before a click arrives.
        trigger->onClick.Set([this, handler = handler](engine::GameObject*) { (this->*handler)(); });
    }
    if (!btns || !Confirm) engine::log::Warning("[UI] UIPause: the template lacks \"Buttons\" or \"Confirm\"");
}

void UIPause::Active() {
    WQUIPage::Active();
    if (Confirm) Confirm->SetActive(false);
    if (btns) btns->SetActive(true);
    UIBaseTrigger* home = Trigger(E_UITrigger::Home_Buttons_UIPause);
    UIBaseTrigger* play = Trigger(E_UITrigger::Play_Buttons_UIPause);
    auto* homeRect = home ? dynamic_cast<engine::RectTransform*>(&home->transform()) : nullptr;
    auto* playRect = play ? dynamic_cast<engine::RectTransform*>(&play->transform()) : nullptr;
    const bool entered = DataBase::GetInt(GuideKey::FirstEnterGame, 0) == 1;
    if (home) home->gameObject().SetActive(entered);
    if (!entered) {
        if (playRect) playRect->SetAnchoredPosition(engine::Vector2(0.f));
        return;
    }
    // Each button moves by half its own width plus ButtonGap: widths of 200 give x -140 and 140,
    // which leaves 80 units between them if the pivots are centred.
    if (homeRect) homeRect->SetAnchoredPosition(engine::Vector2(-(homeRect->rect().width / 2.f + ButtonGap), 0.f));
    if (playRect) playRect->SetAnchoredPosition(engine::Vector2(playRect->rect().width / 2.f + ButtonGap, 0.f));
}

void UIPause::OnBackdrop() {
    ContinueFight();
    WQUIPage::ClosePage(this);
}

void UIPause::OnContinue() {
    WQUIPage::ClosePage(this);
    ContinueFight();
}

void UIPause::OnHome() {
    if (Confirm) Confirm->SetActive(true);
    if (btns) btns->SetActive(false);
}

void UIPause::OnConfirm() {
    WQUIPage::ClosePage(this);
    // The speed is set before the jump, since the jump leaves the battle flow and the manager may
    // be gone afterwards.
    if (IBattleManager* manager = Manager()) manager->SetGameTimeSpeed(1.f);
    Services::Get<IFlowJumps>().JumpTo(GameState::LobbyFlow);
}

void UIPause::OnCancel() {
    WQUIPage::ClosePage(this);
    Singleton<AudioSystem>::Dock().PlayAudio(CancelSound, false, 0.f, AudioType::AE);
    ContinueFight();
}

} // namespace KV
