/*
 * Builds the handlers in order of precedence, so moving a line changes which handler is asked
 * first when several pages show. The returned vector owns them, but tapper is kept by reference
 * and must outlive them.
 */
#include "app/autoplay/PageHandlers.h"

namespace KV {

std::vector<std::unique_ptr<PageHandler>> MakePageHandlers(ScreenTapper& tapper, bool walkPages,
                                                           std::optional<std::int64_t> idleUntil) {
    std::vector<std::unique_ptr<PageHandler>> handlers;
    handlers.push_back(std::make_unique<GuideHandler>());
    handlers.push_back(std::make_unique<ContextTipsHandler>());
    handlers.push_back(std::make_unique<LeaveHandler>("UIShortcut", "Shortcut"));
    auto call = std::make_unique<CallPageHandler>();
    // The reference is taken before the pointer is moved into the vector. It stays valid because
    // the move hands over ownership and leaves the handler where it is, even when the vector
    // grows.
    CallPageHandler& callPage = *call;
    handlers.push_back(std::move(call));
    handlers.push_back(std::make_unique<LeaveHandler>("UIDeployInfo", "BG"));
    handlers.push_back(std::make_unique<LeaveHandler>("UIMagic", "BG"));
    handlers.push_back(std::make_unique<RewardHandler>());
    handlers.push_back(std::make_unique<ShopHandler>(walkPages));
    handlers.push_back(std::make_unique<CraftsmanHandler>());
    handlers.push_back(std::make_unique<SettlementHandler>(walkPages));
    handlers.push_back(std::make_unique<TreasureHandler>(walkPages));
    handlers.push_back(std::make_unique<WorldRewardHandler>());
    // Stands ahead of DailyGiftHandler so that the received gifts are closed before another gift
    // is taken.
    handlers.push_back(std::make_unique<LeaveHandler>("UIDailyGiftGet", "Panel/Button"));
    handlers.push_back(std::make_unique<DailyGiftHandler>());
    handlers.push_back(std::make_unique<LeaveHandler>("UILanguageChange", "Bg"));
    handlers.push_back(std::make_unique<LeaveHandler>("UIMapStateInfo", "BG"));
    handlers.push_back(std::make_unique<BarnHandler>());
    handlers.push_back(std::make_unique<EquipInfoHandler>());
    handlers.push_back(std::make_unique<EquipBagHandler>());
    handlers.push_back(std::make_unique<FitHandler>(walkPages));
    handlers.push_back(std::make_unique<BattlePageHandler>(tapper));
    // Shares the popup handler made above, so that the HUD can call Opening on the very object
    // that handles the popup.
    handlers.push_back(std::make_unique<HudHandler>(tapper, callPage));
    handlers.push_back(std::make_unique<RunMapHandler>());
    handlers.push_back(std::make_unique<DeployHandler>());
    // Last, so the lobby gets its turn after the pages that can lie over it.
    handlers.push_back(std::make_unique<LobbyHandler>(walkPages, idleUntil));
    return handlers;
}

} // namespace KV
