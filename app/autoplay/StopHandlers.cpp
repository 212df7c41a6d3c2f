#include <algorithm>

#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "app/autoplay/ScreenTapper.h"
#include "engine/ui/EventSystem.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/shop/UIShop.h"
#include "ui/rewards/treasure/UITreasure.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/store/RecordCentre.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "uikit/page/WQUIPage.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"

namespace KV {

PageTurn GuideHandler::Next(WQUIPage& page) {
    auto& guide = static_cast<UIGuide&>(page);
    engine::Transform* bubble = guide.dialogueTF.get();
    if (bubble && PageControls::Shown(&bubble->gameObject()))
        return PageControls::TapClick(page, &bubble->gameObject(), "Dialogue");
    engine::Transform* mark = guide.mark.get();
    if (mark && PageControls::Shown(&mark->gameObject())) {
        // The merge result tip goes with a tap anywhere on the blocking layer; any other
        // blocking layer holds the screen while the guide's frame closes in on its target.
        engine::Transform* result = guide.synthesisResultTF.get();
        if (result && PageControls::Shown(&result->gameObject()))
            return PageControls::TapClick(page, &mark->gameObject(), "mark");
        return PageTurn::Wait();
    }
    // The battle's summon guides point at the call button and the call page's first
    // offer: the HUD and the call page's handlers make the call they ask for.
    const GuideCode running = GuideSystem::Running();
    if (running == GuideCode::SummonBeginGuide || running == GuideCode::SummonGuide) return PageTurn::Pass();
    engine::Transform* hand = guide.ClickHandleTF.get();
    if (!hand || !PageControls::Shown(&hand->gameObject())) return PageTurn::Pass();
    // A player taps where the hand points, whatever control lies there.
    engine::Vector2 point;
    if (!ScreenTapper::PivotPoint(hand->gameObject(), point)) return PageTurn::Wait();
    const auto hits = engine::EventSystem::Instance().RaycastAll(point);
    engine::GameObject* pointed = hits.empty() ? nullptr : hits.front().gameObject;
    if (!pointed || !ScreenTapper::Reachable(pointed)) return PageTurn::Wait();
    // Named after the page that holds the control, as that page's own handler names it.
    const WQUIPage* owner = &page;
    for (const engine::Transform* at = &pointed->transform(); at && owner == &page; at = at->parent())
        for (const auto& [name, shown] : WQUIPage::allPages())
            if (shown && shown->isActivated && shown->transform() == at) owner = shown.get();
    return PageControls::TapClick(*owner, pointed, pointed->name());
}

PageTurn ShopHandler::Next(WQUIPage& page) {
    auto& shop = static_cast<UIShop&>(page);
    if (lookRound_)
        for (E_UITrigger view : {E_UITrigger::SetBattle_UIShop_, E_UITrigger::MagicButton_UIShop_}) {
            if (looked_.count(view)) continue;
            PageTurn turn = PageControls::TapTrigger(page, view);
            if (turn.kind == PageTurn::Kind::Pass || !ScreenTapper::Reachable(turn.target)) continue;
            turn.before = [this, view] { looked_.insert(view); };
            return turn;
        }
    // Each card the battle stars pay for is bought once: its button takes a tap only
    // then, and a sold-out card (or the camp's repair at full life) shows its mark.
    for (const engine::Ref<engine::GameObject>& ref : shop.cardContentTFs) {
        engine::GameObject* content = UIShop::ContentOf(ref.get());
        if (!PageControls::Shown(content)) continue;
        const engine::Transform* buy = content->transform().Find("buy");
        const engine::Transform* sold = content->transform().Find("solded");
        if (!buy || !PageControls::Shown(&buy->gameObject()) || (sold && PageControls::Shown(&sold->gameObject())))
            continue;
        const auto* trigger = buy->gameObject().GetComponent<UIBaseTrigger>();
        if (!trigger || !trigger->enabled()) continue;
        // Cards of an earlier showing are gone: their references answer none.
        std::erase_if(tried_, [](const engine::Ref<engine::GameObject>& b) { return !b.get(); });
        const bool tapped = std::any_of(tried_.begin(), tried_.end(),
                                        [&](const engine::Ref<engine::GameObject>& b) { return b.get() == &buy->gameObject(); });
        if (tapped) continue;
        // Marked when the finger goes down: a card still growing in is tapped later.
        PageTurn turn = PageControls::TapClick(page, &buy->gameObject(), "buy");
        engine::Ref<engine::GameObject> button(&buy->gameObject());
        turn.before = [this, button] { tried_.push_back(button); };
        return turn;
    }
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
    if (lookRound_ && !lineUpSeen_) {
        engine::GameObject* go = ScreenTapper::Find(page, "Deploy");
        if (PageControls::Shown(go) && ScreenTapper::Reachable(go)) {
            PageTurn turn = PageControls::TapClick(page, go, go->name());
            turn.before = [this] { lineUpSeen_ = true; };
            return turn;
        }
    }
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::bg_UISettlement_);
    return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
}

PageTurn TreasureHandler::Next(WQUIPage& page) {
    auto& treasure = static_cast<UITreasure&>(page);
    // Open: each case pops with a tap on the chest once the card before has shown.
    if (treasure.TreasureInCase && !treasure.TreasureInCase->empty()) {
        engine::GameObject* chest = treasure.treasureT ? &treasure.treasureT->gameObject() : nullptr;
        if (!treasure.cardAnimComplete || !PageControls::Shown(chest)) return PageTurn::Wait();
        PageTurn turn = PageControls::TapClick(page, chest, "Chest");
        turn.anyPart = true;
        return turn;
    }
    engine::GameObject* open = ScreenTapper::Find(page, "Treasure/Open");
    const bool stageChest =
        treasure.tmpItem && treasure.tmpItem->Type == static_cast<std::int32_t>(RechargeType::StageTreasure);
    if (lookRound_ && !opened_ && stageChest && PageControls::Shown(open) && treasure.recordCostType == RecordType::Silver &&
        RecordCentre::CheckRecord(RecordType::Silver, 0) >= treasure.recordCostValue) {
        PageTurn turn = PageControls::TapClick(page, open, "Open");
        turn.before = [this] { opened_ = true; };
        return turn;
    }
    engine::GameObject* back = ScreenTapper::Find(page, "Treasure/Back");
    if (!PageControls::Shown(back)) return PageTurn::Wait();
    PageTurn turn = PageControls::TapClick(page, back, back->name());
    turn.before = [this] { opened_ = false; };
    return turn;
}

PageTurn DeployHandler::Next(WQUIPage& page) {
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::Go_UIDeploy_);
    return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
}

} // namespace KV
