#pragma once
#include <cstdint>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "data/store/RecordType.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace KV {

class GiftStruct;

// The resource shortcut popup: one board per resource. The stamina board offers
// stamina for a rewarded video (a few times a day, with a cool-down) or for
// diamonds, the coin board coin packs for diamonds; the diamond board stands alone.
// Amounts follow the player's highest world in the mall table. A payment and its
// grant reach the file in one write.
class UIShortcut : public TWQUIPage<UIShortcut> {
public:
    // The timed gift that counts the day's video uses and holds the cool-down.
    static constexpr std::int32_t VideoGiftIndex = -10;
    static constexpr std::int32_t VideoCoolDown = 120;
    static constexpr float SwapTime = 0.2f;
    static constexpr float GrowTime = 0.3f;
    static constexpr float CloseTime = 0.2f;
    static constexpr std::int32_t UsesLeftText = 900113;
    static constexpr std::int32_t WatchText = 900114;
    static constexpr std::int32_t LimitText = 900116;
    static constexpr std::int32_t NoVideoText = 900117;
    static constexpr std::int32_t NoDiamondText = 910001;

    UIShortcut();
    ~UIShortcut() override;

    // Shows the popup on the board of `type`.
    static void Open(RecordType type, bool showTip);

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;
    // The board that shows: "Stamina", "Coins" or "Diamonds".
    std::string ViewName() const override;

    // The coin board's pack rows, once.
    void InitBenefit();
    // Shows the board of Physical, Coin or Diamond.
    void ShowDeliverBenefits(RecordType rtype, bool showTip);
    // Refreshes the stamina board.
    void RefreshBenefits();
    // The video button's face by the ad facade's answer.
    void RepuchADBtn(bool isTrue);
    // Scales the panel out and closes the page.
    void CloseThis();

    // The clicks of the rows (the stamina rows' and a coin pack row's).
    void OnVideoRow();
    void OnDiamondRow();
    void OnCoinPack(std::size_t row);

    engine::Ref<engine::GameObject> ADBenefitPanel;
    engine::Ref<engine::Toggle> CastDiamToggle;
    engine::Ref<engine::Toggle> LookAdToggle;
    RecordType CurShowReward = RecordType::None;
    bool showTips = false;
    qo_Timer::Handle manualTimerHandler;
    // The coin pack rows made under "Coin/Board", in the mall table's order.
    std::vector<engine::Ref<engine::GameObject>> coinRows;

private:
    struct Pack {
        std::int32_t id = 0;
        std::int32_t order = 0;
        std::int32_t amount = 0;
        std::int32_t price = 0;
    };

    engine::GameObject* Child(const char* path) const;
    bool ShowBoard(RecordType rtype);
    void GrowPanel();
    void WriteUses(std::int32_t limit, const GiftStruct& gift);
    void StartClock(std::int64_t remaining);
    // Pays `price` diamonds and grants `amount` of `type` in one write; false (with
    // the tip) when the diamonds are short.
    bool Buy(std::int32_t price, RecordType type, std::int32_t amount, engine::GameObject* from);
    void OnVideoWatched(std::int32_t amount, std::int32_t limit);
    std::int32_t Diamonds(float price) const;

    std::vector<Pack> packs_;
    std::int64_t clockLeft_ = 0;
    engine::TweenPtr panelTween_;
};

} // namespace KV
