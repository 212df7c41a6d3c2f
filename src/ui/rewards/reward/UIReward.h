#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Delegate.h"
#include "data/store/RecordType.h"
#include "engine/scene/Ref.h"
#include "uikit/page/PreLoadUIAttribute.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
class ToggleGroup;
class Tween;
} // namespace engine

namespace KV {

class AUnit;
class AUnitComponent;
class Reward;
class RewardPackageView;
class RewardRepairList;
class RewardRoulette;
class RewardTempUnitList;
class UIBaseTrigger;
struct UnitVO;

// The reward page of a run: it hands out what a node yields, one main option per
// offer. A wealth option is granted at once and flies to the wealth bar; a unit,
// component or magic package opens the package view; a repair offer opens the repair
// list; challenge wealth goes through the roulette. While options remain, the offers
// stay recorded in the current node with the node tree saved, so that a resumed run
// comes back to them (RebuildReward); the last option taken completes the node and
// closes the page. Built once at start-up and kept; main thread only.
//
// The views are parts the page owns, each in its own files: the package view with the
// hero component view (RewardPackageView), the repair list (RewardRepairList), the
// roulette (RewardRoulette) and the temporary unit preview (RewardTempUnitList). They
// work on the page's fields below; the page's operations of the same names hand over
// to them.
class UIReward : public TWQUIPage<UIReward>, public PreLoadUIAttribute {
public:
    using Action = std::function<void()>;
    using RewardPtr = std::shared_ptr<Reward>;
    using RewardList = std::vector<RewardPtr>;

    // One main option: the offer and the object that shows it.
    struct MainOption {
        RewardPtr Key;
        engine::Ref<engine::GameObject> Value;
    };

    // Diamonds a paid repair costs.
    static constexpr std::int32_t FixTowerPrice = 12;
    // Seconds between the last option gone and the page closing.
    static constexpr float ClearDelay = 0.4f;
    // Seconds an option takes to slide in, and to shrink away.
    static constexpr float OptionMoveTime = 0.3f;
    static constexpr float OptionShrinkTime = 0.3f;
    // Life of a reward flight in seconds.
    static constexpr float FlyLife = 5.f;

    UIReward();
    ~UIReward() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // ---- Main options, collecting and ads ----

    // Shows one main option per offer; `iconList` none takes a fresh pick of the
    // node's reward group.
    void ShowRewards(const RewardList& rewards, const std::vector<std::int32_t>* iconList);
    // The offers recorded on the current node, shown again.
    void RebuildReward();
    // The roulette view when true, else the normal panels.
    void ShowRewardView(bool isChallengeReward);
    void ShowMainOptions();
    void AddRewardToMainOption(const RewardPtr& reward, std::int32_t iconId);
    // Takes a taken offer's option away. At once the offer leaves the battle's list and
    // the offers left are recorded in the current node with the node tree saved (the
    // last one completes the node): call it inside the DataBase::SavePoint of the
    // grant, so that the grant and the tree reach the store together. Then the option
    // shrinks; when none is left the page closes.
    void RemoveRewardFromMainOption(const RewardPtr& reward);
    void OnClearMainOptionCallback();
    void DefaultClearMainOptionAction();
    void SetClearMainOptionAction(Action action);
    void SetReturnAction(Action action);
    void DefaultReturnAction();
    void ClearMainOptions();
    void ClearSubOptions();
    void ReleaseSubOptions();
    void ReleaseAllOptions();
    void SetAdBtnState(bool isActive);
    void DiamondSet(std::int32_t dia);
    // Fills the description lines of a component card from language ids.
    void SetDaily(engine::GameObject* rewardGo, const std::vector<std::int32_t>& dailyIds);

    // ---- Repair list and roulette ----

    void ShowFixTowerItem(const RewardPtr& reward);
    void ShowChallengeReward();
    // Shows a roulette result spun before.
    void SetBtn();
    // The multiplier of a wheel stop angle: 1 for 45, 135, 225 and 315, 2 for 0 and
    // 180, 3 for 270, 4 for 90.
    static std::int32_t MultipleOfAngle(std::int32_t angle);

    // ---- Package view ----

    void ShowPackageItem(const RewardPtr& reward);
    // The entrance animation of the package view.
    void ShowPackageOptions();

    // ---- Temporary unit preview and hero attributes ----

    void ShowTempUnit(const RewardPtr& reward);
    void ClearTempUnitUI();
    // The face sprite name of a unit ("tower_", "troop_", "deliver_" and the icon).
    static std::string GetUnitName(const UnitVO& vo);
    void SetHeroAttributeShow(AUnitComponent* aCannonComponent);

    // ---- Shared helpers ----

    // A text fitted to the language area for a card (cut when long); `leftAligned`
    // tells whether it is over the area's threshold.
    static std::string FitCardText(const std::string& text, bool& leftAligned);
    // The characters of a UTF-8 text (what the card texts' length rules count).
    static std::size_t CharacterCount(const std::string& text);
    // The record tag of a grant of `type`: the battle type for battle records, else 0.
    static std::int32_t RecordTag(RecordType type);
    // Enables a trigger of the page; an enabled one gets its image's own material, a
    // disabled one the grey material when `greyWhenOff`.
    void SetTriggerUsable(E_UITrigger name, bool usable, bool greyWhenOff = true);
    // The object holding the confirm button and the refresh button.
    engine::GameObject* ConfirmGroup() const;
    // Releases the rendered hero model and recycles the preview hero.
    void ReleaseHeroPreview();
    // Keeps a tween of the page so that it ends with the page.
    void Keep(std::shared_ptr<engine::Tween> tween);

    // A handler that runs only while the page lives.
    template <typename F>
    auto Guarded(F fn) {
        return [self = weak_from_this(), fn](auto&&... args) {
            if (auto page = self.lock()) fn(static_cast<UIReward&>(*page), args...);
        };
    }
    // The same for a call without arguments (tween ends, deferred steps).
    template <typename F>
    Action Bound(F fn) {
        return [self = weak_from_this(), fn] {
            if (auto page = self.lock()) fn(static_cast<UIReward&>(*page));
        };
    }
    // The same for a timer call.
    template <typename F>
    qo_Timer::Callback Later(F fn) {
        return qo_Timer::Callback([self = weak_from_this(), fn] {
            if (auto page = self.lock()) fn(static_cast<UIReward&>(*page));
        });
    }

    // ---- Fields ----

    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> MainOptionWealthPrefab;
    engine::Ref<engine::GameObject> MainOptionPackagePrefab;
    engine::Ref<engine::GameObject> ReturnMainOptionPanel;
    engine::Ref<engine::ToggleGroup> cardGroup;
    engine::Ref<engine::GameObject> PackagePanel;
    engine::Ref<engine::GameObject> cardContentPre;
    engine::Ref<engine::Text> RewardTitle;
    engine::Ref<engine::GameObject> RewardWealthPanel;
    engine::Ref<engine::GameObject> rewardWealthPre;
    Action ConfirmGetRewardAction;
    Action OnReturnAction;
    bool IsReturnActionSpecial = false;
    engine::Ref<engine::GameObject> fixTowerPanel;
    engine::Ref<engine::GameObject> fixTowerItemPref;
    engine::Ref<engine::ToggleGroup> fixGroup;
    Action ConfirmFixTowerAction;
    Action GiveUpFixTowerAction;
    engine::Ref<engine::GameObject> TempShowUnitPanel;
    engine::Ref<engine::GameObject> tempUnitFacePref;
    engine::Ref<engine::Transform> wealthStar;
    engine::Ref<engine::Transform> giveUpBtn;
    engine::Ref<engine::Transform> NewBtn;
    engine::Ref<engine::Transform> NonHeroRewardPanelTF;
    engine::Ref<engine::GameObject> heroComp;
    engine::Ref<engine::Transform> comTags;
    engine::Ref<engine::GameObject> comTagItemGo;
    engine::Ref<engine::ToggleGroup> heroCompGroup;
    engine::Ref<engine::GameObject> heroCompItem;
    engine::Ref<engine::Transform> heroFace;
    engine::Ref<engine::Transform> heroAttrTF;
    Action GiveUpEvent;
    RewardPtr mReward;
    std::int32_t adMul = 3;
    std::vector<MainOption> RewardMainActionItems;
    std::map<RewardPtr, bool> RewardMainFlags;
    std::vector<RecordType> toShowTops;
    std::vector<std::int32_t> toShowTags;
    Action OnClearMainOption;
    engine::Ref<engine::GameObject> ChooseRewardGO;
    std::vector<engine::Ref<engine::GameObject>> packageItems;
    std::array<std::string, 3> cardTitleColors{"white", "#FFFD59", "#FFC26A"};
    std::array<std::string, 4> compQualityColor{"white", "#1E63B9", "#B026C9", "#DB6626"};
    std::array<std::string, 4> compNameBgSpritesName{"", "jiangli-dikuang02", "jiangli-dikuang03", "jiangli-dikuang04"};
    std::array<std::string, 5> compQualitySpriteNames{"comp_null", "comp_white", "comp_blue", "comp_purple",
                                                      "comp_yellow"};
    std::vector<engine::Ref<engine::GameObject>> tempUnitUiItems;
    // A unit model rendered into the hero view.
    engine::Ref<engine::GameObject> exUnitGO;
    AUnit* hero = nullptr;
    AUnitComponent* selectComponent = nullptr;
    std::vector<engine::Ref<engine::GameObject>> fixTowerItems;
    engine::Ref<engine::Transform> challengeRewardPlaneTF;
    engine::Ref<engine::Transform> challengeRewardTf;
    engine::Ref<engine::GameObject> challengeRewardPrefab;
    engine::Ref<engine::Transform> rouletteTf;
    engine::Ref<engine::Transform> btnGroupTF;
    Action rotationFun;
    std::array<std::int32_t, 19> rotationAngles{45, 135, 225, 315, 45, 135, 225, 315, 45, 225,
                                                0,  0,   0,   180, 180, 180, 270, 270, 90};
    std::int32_t multiple = 0;
    std::shared_ptr<engine::Tween> btnTween;

    // Components built for the preview hero (its saved special plugs and the battle's
    // preset list); handed back with the hero.
    std::vector<AUnitComponent*> heroParts;

    // ---- Parts ----
    // The page's views, each owned by the page and working on its fields.

    RewardPackageView& PackageView() { return *packageView_; }
    RewardRepairList& RepairList() { return *repairList_; }
    RewardRoulette& Roulette() { return *roulette_; }
    RewardTempUnitList& TempUnits() { return *tempUnits_; }

private:
    friend class RewardPackageView;
    friend class RewardRepairList;
    friend class RewardRoulette;
    friend class RewardTempUnitList;

    void BindButtons();
    void BindAdEvents();
    // Button handlers.
    void OnConfirmPackage();
    void OnReturn();
    void OnViewBattle();
    void OnViewMagic();
    // The first view after ShowRewards, on the next tick.
    void ShowFirstView();
    // Completes the node (once a showing) and closes the page `ClearDelay` later.
    void CompleteAndClose();
    // Completes the current node, once a showing.
    void CompleteNode();
    // The wealth option's click: the grant and its flight.
    void TakeWealthOption(const RewardPtr& reward, engine::GameObject* option);
    // The give-up button of the package view.
    void OnGiveUpPackage();
    // The offer leaves the manager's list; the rest is recorded in the node and the
    // tree saved (call it inside the save point of the grant).
    void RecordTaken(const RewardPtr& reward);

    Delegate<std::int32_t> diamondView_;
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
    // The anchored x of a main option's button at rest (where it slides to).
    float optionPlaceX_ = 0.f;
    qo_Timer::Handle clearHandle_;
    // The node of this showing has been completed.
    bool nodeCompleted_ = false;
    qo_Timer::Handle firstViewHandle_;
    std::unique_ptr<RewardPackageView> packageView_;
    std::unique_ptr<RewardRepairList> repairList_;
    std::unique_ptr<RewardRoulette> roulette_;
    std::unique_ptr<RewardTempUnitList> tempUnits_;
};

} // namespace KV
