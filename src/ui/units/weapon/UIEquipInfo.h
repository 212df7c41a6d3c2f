#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace KV {

struct EquipObj;
enum class RecordType : std::int32_t;

// A popup on one equipment item: its frame, icon, name, quality and type, the
// attribute rows of its level with the value of the next one, and the fragments and
// coins the next level costs. Opened to view an item (from the bag's list), to replace
// a hero's worn item (from the hero sheet's filled slot) or to confirm a replacement
// (from the bag's list while it replaces).
class UIEquipInfo : public TWQUIPage<UIEquipInfo> {
public:
    using Item = std::shared_ptr<EquipObj>;

    // The ways the popup is opened.
    static constexpr std::int32_t StateView = 0;
    static constexpr std::int32_t StateReplaceFrom = 1;
    static constexpr std::int32_t StateReplaceTo = 2;
    static constexpr float TweenTime = 0.3f;

    // The page data of a replacement under way: the hero and the item it wears now.
    // The bag is opened with it to replace, and it hands it on to this popup when the
    // player picks the replacement.
    struct ReplaceData {
        std::int32_t heroId = 0;
        Item replaced;
    };

    UIEquipInfo();
    ~UIEquipInfo() override;

    // The popup shown on `item` to view it; `onClose` (optional) runs when it closes.
    static UIEquipInfo* OpenView(const Item& item, PageCallback onClose = {});
    // The popup on the hero's worn `item`, offering to replace it; `replaced` runs
    // once when the popup hides.
    static UIEquipInfo* OpenReplaceFrom(std::int32_t heroId, const Item& item, std::function<void()> replaced);
    // The popup on `candidate` offering to put it on the hero in place of `replaced`;
    // `onClose` (optional) runs when it closes.
    static UIEquipInfo* OpenReplaceTo(std::int32_t heroId, const Item& replaced, const Item& candidate,
                                      PageCallback onClose = {});

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;
    // "Item" (an item looked at), "Worn" (a hero's item, to raise or to replace) or
    // "Candidate" (an item to put on in place of a worn one).
    std::string ViewName() const override;

    // Shows `equipObj` in `state` (StateView, StateReplaceFrom, StateReplaceTo); with
    // `showUpLevelEffect` the rows play the level-up effect.
    void ShowWeapon(const Item& equipObj, std::int32_t state, bool showUpLevelEffect);
    void SetTitle(const EquipObj& equipObj, bool showIconLv);
    void SetAttributes(const EquipObj& equipObj, bool showUpLevelEffect);
    void SetExpendView(const EquipObj& equipObj);
    // The three buttons.
    void UpLevelEquipment(engine::GameObject* button);
    void ReplaceFrom(engine::GameObject* button);
    void ReplaceTo(engine::GameObject* button);
    void ClearTempGos();
    static RecordType ConvertRecordTypeFromConfig(std::int32_t type);

    // Runs once when the popup hides (set by the hero sheet).
    std::function<void()> ReplaceEndAction;

    Item CurShowEquipObj;
    std::int32_t CurShowState = StateView;

    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> titleIconTF, titleSummaryTF;
    engine::Ref<engine::GameObject> AttributesItemPref, SkillStateItemPref;
    engine::Ref<engine::Image> upgradeExpandFragmentsIconIm;
    engine::Ref<engine::Text> upgradeExFrNumTx, upgradeExEconomyNumTx;
    engine::Ref<engine::GameObject> upgradeExpandTF;
    engine::Ref<engine::Image> upgradeExEconomyIm;
    engine::Ref<engine::GameObject> replaceBtn, replaceSureBtn, upLevelBtn;
    std::vector<engine::Ref<engine::GameObject>> InfoGOs;
    static constexpr std::array<const char*, 5> compColors = {"white", "green", "#1E63B9", "#B026C9", "#DB6626"};

private:
    void KillTweens();
    // The hero and the worn item of a replacement under way, from the page data.
    std::optional<ReplaceData> Replacement() const;

    std::shared_ptr<engine::Sequence> rowsEffect_;
    engine::TweenPtr open_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
