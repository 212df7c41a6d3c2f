/*
 * Starts the current node of the run map by tapping the map's background, then passes until
 * another page takes over. It also times a started node whose type lies outside 1 to 8, and sets
 * the blocked message once that has lasted StuckAfter.
 */
#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/core/Time.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "progression/run/NodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"

namespace KV {

// The cast is unchecked, so the page must really be a UINodeTreeSingleLineProceed.
PageTurn RunMapHandler::Next(WQUIPage& page) {
    auto& map = static_cast<UINodeTreeSingleLineProceed&>(page);
    // Started: the node's own page takes over.
    const IBattleModel* battle = Model::Battle();
    const Node* node = battle && battle->Tree() ? battle->Tree()->GetCurNode() : nullptr;
    if (map.isStartedNode) {
        // A node of no kind opens no page: the run cannot go on from this map.
        if (node && (node->type < 1 || node->type > 8)) {
            const float now = engine::Time::unscaledTime();
            // A negative value means no timing is running; only the first call in this state sets
            // the start.
            if (stuckSince_ < 0.f) stuckSince_ = now;
            if (now - stuckSince_ >= StuckAfter)
                blocked_ = fmt::format("node {} of the run map has no kind (type {}) and opens no page", node->nodeId,
                                       node->type);
        }
        return PageTurn::Pass();
    }
    stuckSince_ = -1.f;
    if (!map.BGImage) return PageTurn::Pass();
    const engine::GameObject* bg = &map.BGImage->gameObject();
    // The fallback holds the map by reference and must not run after the page is gone.
    return PageTurn::Tap(bg, "UINodeTreeSingleLineProceed/BG", [&map] { map.NextDoor(); });
}

} // namespace KV
