/*
 * Picks the next tap on pages that are left by tapping their backdrop. The daily gift page first
 * has its rows' buttons taken, one per call, and is left when none remains.
 */
#include <algorithm>

#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/daily/UIDailyGift.h"

namespace KV {

PageTurn LeaveHandler::Next(WQUIPage& page) { return PageControls::TapBackdrop(page, way_.c_str()); }

PageTurn ContextTipsHandler::Next(WQUIPage& page) {
    // Other views that reach this handler are passed on untouched.
    if (page.ViewName() != "ContextTips") return PageTurn::Pass();
    return PageControls::TapBackdrop(page);
}

PageTurn DailyGiftHandler::Next(WQUIPage& page) {
    auto& gifts = static_cast<UIDailyGift&>(page);
    // Rows of an earlier showing are gone: their references answer none.
    std::erase_if(taken_, [](const engine::Ref<engine::GameObject>& b) { return !b.get(); });
    if (gifts.infoUIGos)
        for (const engine::Ref<engine::GameObject>& row : *gifts.infoUIGos) {
            const engine::Transform* button = row ? row->transform().Find("Button") : nullptr;
            engine::GameObject* go = button ? &button->gameObject() : nullptr;
            if (!PageControls::Shown(go) || !go->GetComponent<UIBaseTrigger>()) continue;
            // A button may still show after its tap; without this check the same row would be
            // chosen again and the page never left.
            if (std::any_of(taken_.begin(), taken_.end(), [go](const auto& b) { return b.get() == go; })) continue;
            PageTurn turn = PageControls::TapClick(page, go, "Take");
            engine::Ref<engine::GameObject> ref(go);
            // Noted when the turn's before hook runs, not when the button is chosen.
            turn.before = [this, ref] { taken_.push_back(ref); };
            return turn;
        }
    return PageControls::TapBackdrop(page);
}

} // namespace KV
