#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/language/LanguageArea.h"
#include "engine/scene/Ref.h"
#include "progression/run/ShopVo.h"
#include "ui/battle/shop/ShopUnitCache.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Sequence;
class Sprite;
class Tween;
} // namespace engine

namespace KV {

class AUnit;
class AUnitComponent;
class IUnitReadout;
class Shop;
struct UnitVO;

// The page of a run's shop node: up to three cards, one per slot of the node's shop,
// each selling one item for the run's battle stars (camp life, a run perk, a unit or a
// component for the bench, or a component preset on a unit of the line-up). Bought
// units and bench components go to the bench kept in the save object; the shop's
// offers may be rolled again once per showing after a rewarded video. The exit
// completes the node and returns to the run map.
class UIShop : public TWQUIPage<UIShop> {
public:
    using Action = std::function<void()>;

    // Cards a shop shows at most.
    static constexpr std::size_t MaxCards = 3;
    static constexpr std::int32_t RestoreHpTitle = 940302;
    static constexpr std::int32_t RestoreHpDetail = 940304;
    static constexpr std::int32_t BenchFullTip = 940606;
    static constexpr std::int32_t RefreshLabel = 900096;
    static constexpr std::int32_t NoVideoLabel = 900117;
    static constexpr std::int32_t BuyCountFormat = 941402;  // "Left: {0}"

    // A detail line as it is shown: the text, cut when long for the language area, its
    // font size and whether it is aligned middle-left.
    struct DetailLine {
        std::string text;
        int fontSize = 0;
        bool middleLeft = false;
    };
    static DetailLine FormatDetail(const std::string& text, LanguageArea area);
    // The face sprite of a unit on a card: "tower_", "troop_" or "deliver_" and the
    // record's icon; empty for other kinds.
    static std::string GetUnitName(const UnitVO& vo);

    UIShop();
    ~UIShop() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // ---- Cards ----
    void ShowShops(Shop* shop);
    void ShowShopRestoreHp(engine::GameObject* content, const ShopVo& vo);
    void ShowShopMagic(engine::GameObject* content, const ShopVo& vo);
    void ShowShopUnit(engine::GameObject* content, const ShopVo& vo);
    void ShowShopUnitContrCom(engine::GameObject* content, const ShopVo& vo);
    void ShowShopComponent(engine::GameObject* content, const ShopVo& vo);
    void SetDetail(engine::GameObject* content, std::int32_t sT, const std::vector<std::string>& details);
    void BuyEcffer(const std::shared_ptr<engine::Sprite>& sprite, engine::Transform* from, engine::Transform* to);
    // Re-checks the buy buttons of the other cards after a purchase.
    void RefreshBtn(engine::GameObject* content, const UnitVO* unit);
    void RefreshUnityComp(std::int32_t shType, const UnitVO& unit);
    void ShowMagics();
    void HideShopItem(engine::GameObject* content);
    void RepityItem();

    // ---- Leaving ----
    void Confirm();
    void CloseThis(Action action);

    // ---- Bench, preview units, life marks and the video refresh ----
    void ReloadUnitCache() { unitCache.Reload(); }
    bool RequestUnitCachePermission() const { return unitCache.HasFreePlace(); }
    bool PushUnitCacheTroop(std::int32_t uid) { return unitCache.PushTroop(uid); }
    bool PushUnitContrComCache(std::int32_t comId) { return unitCache.PushComponent(comId); }
    void SaveUnitCache() { unitCache.Save(); }
    void ClearUnitCache() { unitCache.Clear(); }
    void GetAllTempUnits();
    void ShowHpCount();
    void RefreshShop(Shop* shop);
    void SetAdBtnState(bool isActive);
    void OnRefreshClick();

    // The slot (from 1) a card stands for: its sibling position.
    static std::int32_t SlotOf(const engine::GameObject* card);
    // The card content ("CardContent") of a card, or none.
    static engine::GameObject* ContentOf(engine::GameObject* card);

    engine::Ref<engine::GameObject> PanelTF;
    engine::Ref<engine::GameObject> shopPanelTF;
    engine::Ref<engine::GameObject> cardConTFPref;
    std::vector<engine::Ref<engine::GameObject>> cardContentTFs;
    engine::Ref<engine::GameObject> HealthBar;
    engine::Ref<engine::GameObject> hpPre;
    std::vector<engine::Ref<engine::GameObject>> hpGos;
    engine::Ref<engine::GameObject> NewBtn;
    std::map<std::int32_t, AUnit*> allTemps;
    std::map<std::int32_t, AUnit*> shopUnitS;
    std::map<std::int32_t, UnitVO> componentShots;
    std::map<std::int32_t, std::vector<engine::Ref<engine::GameObject>>> describeGoes;
    ShopUnitCache unitCache;
    static constexpr std::array<const char*, 5> compQualitySpriteNames = {"comp_null", "comp_white", "comp_blue",
                                                                          "comp_purple", "comp_yellow"};
    static constexpr std::array<const char*, 4> compColors = {"white", "#1E63B9", "#B026C9", "#DB6626"};

private:
    using Buy = std::function<void()>;
    // The shared part of drawing a filled card: price, grey look and the buy step.
    void DrawBuyButton(engine::GameObject* content, const ShopVo& vo, Buy buy);
    void DrawCard(engine::GameObject* card, const ShopVo* vo);
    void DrawContent(engine::GameObject* content, const ShopVo& vo);
    // The component card's purchase, once its slots allow it.
    void BuyComponent(engine::GameObject* content, std::int32_t slot);
    void ShowSlotMarks(engine::GameObject* content, const IUnitReadout* unit);
    void FlyFrom(engine::GameObject* content);
    void DestroyDetailLines();
    // Destroys the cards (last first), their detail lines and their components.
    void DestroyCards();
    void ReleaseShopUnits();
    void ReleaseShopComponents();
    void ReleaseTempUnits();
    void AddLifeMarks(std::int32_t count);
    void AwakeRefresh();
    void ShowRefreshButton();
    void PlayOpening();
    void KillTweens();
    bool HasMagics() const;
    // A page callback that does nothing once the page is gone.
    template <typename F>
    auto Guarded(F fn) {
        return [self = weak_from_this(), fn](auto&&... args) {
            if (auto page = self.lock()) fn(static_cast<UIShop&>(*page), args...);
        };
    }

    engine::Ref<engine::GameObject> magicButton_;
    engine::Ref<engine::GameObject> deployInfoButton_;
    // The components built for the component cards, by slot.
    std::map<std::int32_t, AUnitComponent*> shopComponents_;
    std::shared_ptr<engine::Sequence> sequence_;
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
    bool leaving_ = false;
};

} // namespace KV
