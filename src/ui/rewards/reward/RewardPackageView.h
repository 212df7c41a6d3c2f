#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/rewards/reward/UIReward.h"

namespace engine {
class GameObject;
class ToggleGroup;
} // namespace engine

namespace KV {

class AUnit;
class IUnit;
class IUnitReadout;
class AUnitComponent;

// The package view of the reward page: one card per offered unit, component or magic
// (or the hero component view with its rendered hero and attribute comparison), the
// selection of exactly one card, its confirm that grants the item to the run, and
// the give-up of a component offer. Owned by the page and working on its package
// fields (mReward, packageItems, cardGroup, heroComp..., hero, heroParts,
// selectComponent); main thread only.
class RewardPackageView {
public:
    using Action = UIReward::Action;
    using RewardPtr = UIReward::RewardPtr;

    explicit RewardPackageView(UIReward& page) : page_(page) {}
    RewardPackageView(const RewardPackageView&) = delete;
    RewardPackageView& operator=(const RewardPackageView&) = delete;

    void ShowPackageItem(const RewardPtr& reward);
    // The entrance animation of the package view.
    void ShowPackageOptions();
    // Mounts the component on the preview hero and shows the first attribute it changes.
    void SetHeroAttributeShow(AUnitComponent* aCannonComponent);

    // The current attributes of a unit that the hero comparison reads.
    struct HeroAttributes {
        std::int32_t hp = 0;
        std::int32_t moveSpeed = 0;
        std::int32_t atk = 0;
        std::int32_t atkCount = 0;
        float rangeValue = 0.f;
        float rangeMin = 0.f;
        float rangeMax = 0.f;
        float atkCD = 0.f;
        static HeroAttributes Read(const IUnitReadout& unit);
    };
    // The one row the comparison shows: the child of heroAttrTF and its two labels;
    // an empty row name when no shown attribute changed.
    struct HeroAttributeRow {
        std::string row;
        std::string value;
        std::string toValue;
    };
    // The first changed attribute between `before` and `after`; `seconds` follows the
    // attack interval values.
    static HeroAttributeRow CompareHeroAttributes(const HeroAttributes& before, const HeroAttributes& after,
                                                  const std::string& seconds);
    // The level a magic card offers: one above the run's for a kind-2 magic (1 when the
    // run holds none), else 0; a level the magic table lacks falls back to the nearest
    // level it has.
    static std::int32_t OfferedMagicLevel(std::int32_t magicId);

    // Fills the description lines of a component card from language ids.
    void SetDaily(engine::GameObject* rewardGo, const std::vector<std::int32_t>& dailyIds);
    // The hero's sheet (the tips button of the hero component view).
    void OnHeroTips();
    // The refresh of the shown package by a rewarded video, and the new roll once the
    // video was watched.
    void OnRefreshByVideo();
    void RefreshShownOffer();
    // Releases the rendered hero model and recycles the preview hero.
    void ReleaseHeroPreview();
    // The rendered hero model, the preview hero and the parts built for it, released.
    void ReleaseHeroPreviewAndParts();

private:
    void BuildUnitCard(IUnit* unit);
    void BuildUnitComponentCard(AUnitComponent* component);
    void BuildBenchComponentCard(AUnitComponent* component);
    void BuildMagicCard(std::int32_t magicId);
    void BuildHeroComponentView();
    // A card cloned from `prefab` under its parent, toggle off, kept in packageItems.
    engine::GameObject* ClonePackageCard(engine::GameObject* prefab);
    // The chosen card and its confirm step; `group` keeps it on.
    void SelectPackageCard(engine::GameObject* card, engine::ToggleGroup* group, Action confirm);
    void SelectHeroComponent(engine::GameObject* item, AUnitComponent* component);
    // A component card's click (selection, then `confirm` on the confirm step) and its
    // give-up, for the components of line-up units and those of the bench alike.
    using ComponentConfirm = void (RewardPackageView::*)(RewardPtr, AUnitComponent*, engine::GameObject*);
    void WireComponentCard(engine::GameObject* card, AUnitComponent* component, ComponentConfirm confirm);
    // Shows the give-up button and its stars when the shown offer can be given up: the
    // way on from a package whose chosen card cannot be taken.
    void OfferGiveUp();
    // The ending every finished confirm and give-up shares.
    void FinishPackageOffer(const RewardPtr& reward);
    void ConfirmUnitCard(RewardPtr reward, IUnit* unit, engine::GameObject* card);
    void ConfirmUnitComponentCard(RewardPtr reward, AUnitComponent* component, engine::GameObject* card);
    void GrantUnitComponentCard(RewardPtr reward, AUnitComponent* component, engine::GameObject* card);
    void ConfirmBenchComponentCard(RewardPtr reward, AUnitComponent* component, engine::GameObject* card);
    void ConfirmMagicCard(RewardPtr reward, std::int32_t magicId, std::int32_t level, engine::GameObject* card);
    void ConfirmHeroComponent(RewardPtr reward, AUnitComponent* component);
    void GiveUpComponentCard(RewardPtr reward, AUnitComponent* component, engine::GameObject* card);
    void GiveUpHeroComponent(RewardPtr reward, AUnitComponent* component);
    // Takes the component out of the offer and hands it back to its pool.
    static void TakeComponent(const RewardPtr& reward, AUnitComponent* component);

    UIReward& page_;
};

} // namespace KV
