#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace KV {

class UILobby;
struct LevelStruct;
struct LevelUpVO;
struct LevelVO;
struct UnitVO;

// The lobby's unit level-up page and its detail panel, on the lobby page UILobby:
// - the lists: the player's units as cards in a hero list and troop and special
//   lists, two tabs sliding between them, a weapon box, and every red dot of the
//   level-up views (LobbyLevelUpLists.cpp);
// - the hero level panel: the level all heroes share, its fragment and coin cost and
//   its level-up button (LobbyHeroLevel.cpp);
// - the detail panel of a unit: picture, attribute rows, card bar, upgrade button and
//   its animation, and the close that saves (LobbyLevelUpDetail.cpp).
// The page's own fields (the cards in levelUpUnitGoes, showHeroView, the card bar's
// memory) stay on UILobby, which its guide and other pages read.
class LobbyLevelUp {
public:
    static constexpr float SlidePosition = 1080.f;
    // "{0}{1}": the tip of a locked card, followed by its unlock value.
    static constexpr std::int32_t LockedTip = 910010;
    // The detail panel's lock reasons: no next level, or the world to reach.
    static constexpr std::int32_t NoNextLevel = 900213;
    static constexpr std::int32_t ReachWorld = 900214;
    static constexpr float PopTime = 0.3f;
    static constexpr float CloseTime = 0.2f;

    explicit LobbyLevelUp(UILobby& page);
    ~LobbyLevelUp();
    LobbyLevelUp(const LobbyLevelUp&) = delete;
    LobbyLevelUp& operator=(const LobbyLevelUp&) = delete;

    // ---- Lists ----

    // Looks the widgets up and binds the tabs, the weapon box, the hero level button and
    // the detail panel (once, from the page's Awake).
    void Init();
    bool Ready() const { return levelViewTF.get() != nullptr; }
    void RefreshLevelUp2();
    void SetUnitLevelUpItem(std::int32_t unitId, engine::GameObject& card);
    void SetLevelUpValue(const LevelUpVO& cur, LevelStruct& entry, engine::GameObject& card);
    void RefreshLevelUpNode(std::int32_t unitId);
    void ChangeHeroOrTroopView(bool changed);
    void RefreshLevelUp();
    // The card's click.
    void OnCardClick(std::int32_t unitId, engine::GameObject* card);

    // ---- Hero level ----

    void RefreshHeroLevelView();
    void UpLevelHeroLevel();
    void ShowHeroLevelUpdateText();

    // ---- Detail ----

    void ShowLevelUpUnit(const LevelUpVO& cur, const LevelStruct& vo, bool needUpdateSlider);
    void AttributeShow(const UnitVO& unit);
    void ShowHeroSkillInfo(const UnitVO& unit);
    void UpdateLevelUpSlider(const LevelStruct& vo);
    void SetUpgradeButtonStatus();
    void UpgradeCurrentUnit();
    void CheckCanUpgrade();
    void Upgrade(const LevelVO& paid);
    void RefreshChangeNode();
    void CloseDetail();
    // Whether a card is open in the detail panel (its object still exists).
    bool HasCurrentCard() const;

    // ---- Widgets ----

    engine::Ref<engine::Transform> levelViewTF, levelContentTF;
    engine::Ref<engine::Transform> heroContentTF, troopContentTF, spaceContentTF;
    engine::Ref<engine::GameObject> heroItemPref, troopItemPref, spaceItemPref;
    engine::Ref<engine::GameObject> heroBtn, troopBtn, weaponBtn, fullLevelTF;
    engine::Ref<engine::Transform> heroLevelT;

    // The unit open in the detail panel.
    const LevelUpVO* currentLevelUpVO = nullptr;
    LevelStruct* currentLevelUpStruct = nullptr;
    engine::Ref<engine::GameObject> currentLevelUpObj;

    engine::Ref<engine::Transform> FitContentPanel;
    engine::Ref<engine::GameObject> FitFloatText, FitCardFace, FitCardImageUp, FitHeroSkillPanel;
    engine::Ref<engine::Image> FitUnitFace, FitCardImageMan;
    engine::Ref<engine::Text> FitUnitName, FitUnitTypeName, FitUnitDis1, FitUnitDis2, FitUnitLevel, FitCardNum;
    // Value labels in the order HP, attack, range, interval, move speed, bullet range,
    // target; their arrows and "to" labels by the same index.
    std::array<engine::Ref<engine::Text>, 7> Fit;
    std::array<engine::Ref<engine::GameObject>, 7> FitArrows;
    std::array<engine::Ref<engine::Text>, 7> FitTos;
    std::int32_t coinCompareCoin = 0;

private:
    engine::GameObject* Part(const char* path) const;
    void BindDetail();
    void OnCoinChanged(std::int32_t coin);
    void SetMenuDot(bool on, bool onlySwitchOn);

    UILobby& page_;
    engine::TweenPtr slide_;
    engine::TweenPtr barTween_;
    std::shared_ptr<engine::Sequence> upgradeSequence_;
    std::vector<engine::TweenPtr> panelTweens_;
    // Lets callbacks of tweens, timers and record listeners see whether this still exists.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
