#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/lobby/mall/MallPrice.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class UILobby;
struct DailySellOffer;
struct RechargeVO;
enum class RechargeType : std::int32_t;

// The lobby's shop panel: one group of offer rows per mall type (cards, fragments,
// equipment, coins, diamonds, daily sells) for the player's furthest world, the
// video rows' daily uses and cool-downs, the shop tab's red dot, the daily sells'
// countdown to the next day, and the world maps' two level-box buttons.
//
// It works on the lobby page's fields (RechargeGroups, RechargeViewGos, GiftHandles,
// SilverBoxBtn, dailySellCountingHandle, toNextDaySeconds): rows of a type are kept
// by order, row i - 1 for order i. Groups and rows are made once and refilled; a row
// is replaced only when its kind changes. Rows look their record up again on a click.
class LobbyMall : public std::enable_shared_from_this<LobbyMall> {
public:
    // Seconds between two videos of one offer.
    static constexpr std::int64_t VideoCoolDown = 120;
    // The group template's children before the rows: the title bar, then the video,
    // priced, spare, daily-sell and empty row templates.
    static constexpr int AdTemplate = 1, PricedTemplate = 2, DailySellTemplate = 4, EmptyTemplate = 5;
    static constexpr int RowsStart = 5;
    // The daily-sell row's sold-out mark.
    static constexpr int SoldOutChild = 5;
    // Texts.
    static constexpr std::int32_t UsesLeftText = 900113, NoMoreVideosTip = 900116, CountdownText = 900122;
    static constexpr std::int32_t NoDiamondsTip = 910001, NoCoinsTip = 910002;
    static constexpr std::int32_t SilverTitle = 942401;

    explicit LobbyMall(UILobby& page);

    void InitMall();
    void RefreshRechargeView(const RechargeVO& record);
    void RefreshGiftClocks();
    void RefreshTreasureBox();
    void RefreshLevelBoxBtn();
    void SetDailySellCounting();
    void ClearDailySellCounting();

    // The group of a mall type, or null.
    engine::GameObject* Group(RechargeType type) const;
    // The row of a record's type and order, or null.
    engine::GameObject* Row(const RechargeVO& record) const;
    // The name of a mall type ("Card", ..., "DailySell"); empty for others.
    static std::string TypeName(std::int32_t type);
    // The title text of a group; -1 for a type without one.
    static std::int32_t GroupTitle(std::int32_t type);
    // Whether a daily-sell offer is still for sale.
    static bool ForSale(const DailySellOffer& offer);

private:
    // What a row shows: its title or amount ("numBg/Num") and its picture ("Icon").
    struct RowFace {
        std::string text;
        std::string picture;
    };

    // The group template, "Shop/Viewport/Content/Group" of the content strip; none
    // before the page is set up.
    engine::GameObject* GroupTemplate();
    engine::GameObject* MakeGroup(std::int32_t type);
    // The row of the record, replaced when it is not of the kind `kind` asks for.
    engine::GameObject* TakeRow(const RechargeVO& record, MallPayment kind, engine::GameObject& group);
    void FillPricedRow(const RechargeVO& record, MallPayment kind, engine::GameObject& row);
    void ShowCost(const RechargeVO& record, MallPayment kind, engine::GameObject& row, std::int32_t noKeyPrice);
    void OnPackClick(std::int32_t recordId, engine::GameObject* row);
    // Takes the price of the kind; on a shortfall of coins or diamonds a tip says so.
    bool Charge(const RechargeVO& record, MallPayment kind);
    void OpenChest(const RechargeVO& record);
    // Daily sells (LobbyMallDailySells.cpp).
    RowFace FillDailySellRow(const RechargeVO& record, engine::GameObject& row);
    void OnDailySellClick(std::int32_t recordId, engine::GameObject* row);
    void PlaceDailySellGroup();
    void OnCountdownTick(const std::string& format);
    void OnNextDay();
    // Video rows (LobbyMallAds.cpp).
    void FillAdRow(const RechargeVO& record, engine::GameObject& row);
    void RefreshAdRow(const RechargeVO& record, engine::GameObject& row);
    void OnAdClick(std::int32_t recordId, engine::GameObject* row);
    void OnAdWatched(std::int32_t recordId, engine::Ref<engine::GameObject> row, const std::string& key);

    std::int32_t MaxMap() const;
    // The mall records of the lobby's rows, type by type, as the groups are built.
    template <typename F>
    void ForEachMallRecord(F&& visit) const;

    UILobby& page_;
    engine::Ref<engine::GameObject> groupTemplate_;
};

} // namespace KV
