#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/effects/EffectRef.h"
#include "data/store/RecordType.h"
#include "data/tables/recharge/RechargeVO.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"
#include "ui/rewards/treasure/TreasureRoll.h"

namespace engine {
class RectTransform;
class Tween;
} // namespace engine

namespace KV {

struct UnitVO;

// The popup that opens a chest: it drops the chest in, shows the price, takes the
// payment on "Open", rolls and grants the contents at once (saved in the same store
// transaction as the payment), then pops one case per tap, each flying out a card of
// what was won. Afterwards the same chest can be bought again, or "Back" leaves.
// Main thread only.
class UITreasure : public TWQUIPage<UITreasure> {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t OwnedText = 900156;
    static constexpr std::int32_t NoDiamondsTip = 910001;
    static constexpr std::int32_t NoCoinsTip = 910002;
    // Equipment fragments of the three grades, unit fragments, hero fragments.
    static constexpr std::int32_t FragmentNames[] = {920105, 920106, 920107};
    static constexpr std::int32_t UnitFragmentName = 920108;
    static constexpr std::int32_t HeroFragmentName = 920109;
    static constexpr std::int32_t DefaultKeyPrice = 10;
    static constexpr float DropTime = 0.3f;
    static constexpr float ButtonGrowTime = 0.2f;
    static constexpr float SettleTime = 0.2f;
    static constexpr float CardGrowTime = 0.2f;
    static constexpr float BurstLife = 5.f;
    // The payment bits of an offer's first cost entry.
    static constexpr std::int32_t CostAD = 1, CostKey = 2, CostCoin = 4, CostDiamond = 8, CostMoney = 16,
                                  CostSilver = 32;

    UITreasure();
    ~UITreasure() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;
    // "Opened" from the chest's opening on (its cases and cards), else "Chest".
    std::string ViewName() const override;

    // The chest offer and the action run once when the page is left (may be empty).
    void SetProfiyValue(const RechargeVO& item, Action close);
    // Prepares the panel for the stored offer and drops the chest in.
    void ReadyOpenTreasure();
    // Rolls and grants the offer's contents, then starts opening the cases.
    void OpenTreasure(const RechargeVO& item);
    void InOpenTreasureTween(Action tweenCallback);
    void OutOpenTreasureTween();
    // Opens the next case; nothing when none is left.
    void OpenCase();
    void OnOpenTreasureEffect();
    void OnCloseTreasureEffect();
    // Shows (true) or hides the chest light.
    void HideEffect(bool isHide);
    // The card face of a unit: "tower_", "troop_", "helper_" or "deliver_" by its
    // function type, its icon, then "_show".
    static std::string GetUnitSpriteName(const UnitVO& unitVO);

    // The taps of the page.
    void OnOpen();
    void OnBack();
    void OnOk();

    std::optional<RechargeVO> tmpItem;
    RecordType recordCostType = RecordType::None;
    std::int32_t recordCostValue = 0;
    engine::Ref<engine::Transform> treasureT;
    engine::Vector2 OrinCasePose{0.f};
    std::optional<std::vector<EffectRef>> OpenTreasureEffects;
    EffectRef treasureEffect;
    engine::Ref<engine::GameObject> cardPre;
    bool isBannerShow = false;
    Action CloseCallback;
    std::optional<TreasureRoll::Cases> TreasureInCase;
    bool cardAnimComplete = true;
    std::shared_ptr<engine::Tween> cardTween;

private:
    enum class Opening { None, Paid, Silver };

    engine::Transform* Part(const char* path) const;
    engine::RectTransform* Box() const;
    void SetBoxPicture(bool open);
    void CostStep();
    // The currency of the next paid opening and its price, by the offer's bits.
    void ChooseCurrency(bool afterCases);
    std::int32_t KeyPrice() const;
    std::int32_t CoinPrice() const;
    std::int32_t DiamondPrice() const;
    void ShowStagePrice();
    void Pay(Opening opening);
    void RecycleCards();
    void ShowCard(std::int32_t key, std::int32_t value, const std::vector<std::int32_t>& details);
    bool FillDropCard(engine::GameObject* card, const std::vector<std::int32_t>& details);
    bool FillUnitCard(engine::GameObject* card, std::int32_t unitId, std::int32_t count);
    void PlayCard(engine::GameObject* card);
    void AfterCase();
    void Leave(bool close);
    void StartBurst(std::int32_t kind, const engine::Vector3& at, engine::Transform* parent);
    void Keep(std::shared_ptr<engine::Tween> tween);

    Opening opening_ = Opening::None;
    // The chest's drop or settle, and the timeline of the case being opened.
    std::shared_ptr<engine::Tween> boxTween_;
    std::shared_ptr<engine::Tween> caseTimeline_;
    // The card of the case under way, until its timeline shows it.
    Action pendingCard_;
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
