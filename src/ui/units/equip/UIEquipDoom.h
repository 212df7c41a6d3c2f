#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"
#include "ui/units/equip/BagController.h"

namespace engine {
class GameObject;
class Text;
class VirtualList;
} // namespace engine

namespace KV {

class AUnit;
struct EquipObj;
enum class RecordType : std::int32_t;

// The equipment bag: a popup with a scrolling grid of every item the player owns, four
// to a row. Its state decides which items are listed, which of them are active (the
// others are masked), what a click on an item does, the title and the buttons. A
// history of states lets back return from compose or decompose to the state left.
//
// Openers show the page with its page data and enter a state from the start callback:
//   Show    no page data (a show without page data enters Show by itself)
//   Equip   PageArray{AUnit* hero, std::int32_t point}
//   Replace PageArray{std::int32_t heroId, std::shared_ptr<EquipObj> worn}
// The static Open… helpers do exactly that.
class UIEquipDoom : public TWQUIPage<UIEquipDoom> {
public:
    enum class EquipDoomState : std::int32_t { None = 0, Show = 1, Equip = 2, Replace = 3, Compose = 4, Decompose = 5 };

    using Item = std::shared_ptr<EquipObj>;
    using Filter = BagController::Filter;
    // The object array an opener hands over as page data.
    using PageArray = std::vector<std::any>;

    static constexpr float TweenTime = 0.3f;
    static constexpr float ComposeResultLock = 1.2f;
    static constexpr std::int32_t HiddenTitle = 11111111;
    static constexpr std::int32_t ShowTitle = 900227;
    static constexpr std::int32_t EquipTitle = 900231;
    static constexpr std::int32_t ComposeTitle = 900232;
    static constexpr std::int32_t NoComposeTip = 900234;
    static constexpr std::int32_t DecomposeTitle = 900239;
    static constexpr std::int32_t NoDecomposeTip = 900241;
    static constexpr std::size_t ComposeCount = 3;
    static constexpr std::int32_t TopQuality = 4;
    static inline const std::array<std::string, 5> compColors = {"white", "green", "#1E63B9", "#B026C9", "#DB6626"};

    UIEquipDoom();
    ~UIEquipDoom() override;

    // The bag in its browsing state.
    static UIEquipDoom* OpenShow();
    // The bag on a hero's equip point; `equipped` runs once after an item was put on.
    static UIEquipDoom* OpenEquip(AUnit* hero, std::int32_t point, std::function<void()> equipped = {});
    // The bag listing what may replace the item the hero wears.
    static UIEquipDoom* OpenReplace(std::int32_t heroId, const Item& worn);

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;
    // The bag's state: "Show", "Equip", "Replace", "Compose" or "Decompose".
    std::string ViewName() const override;

    // Enters a state; `needCache` pushes the state being left onto the history.
    void SetState(EquipDoomState equipDoomState, bool needCache);
    // The back action: the state on top of the history, or the page closed.
    void Back();
    BagController::ClickDelegate GetClickEvent(EquipDoomState state);

    bool ActiveFitForShow(const EquipObj& item);
    bool ActiveFitForEquip(const EquipObj& item);
    bool ActiveFitForReplace(const EquipObj& item);
    bool ActiveFitForCompose(const EquipObj& item);
    bool ActiveFitForDecompose(const EquipObj& item);

    // Rebuilds the list for a state and hands it to the data source.
    void UpdateBagController(EquipDoomState state, Filter filter);
    // Draws one cell of the grid (the data source's refresh delegate).
    void RefreshViewCell(BagEquipCellData* eData, engine::GameObject* go);
    void ClearTempData();
    void RefreshStateAndSwapOperateWeapons();
    static RecordType ConvertRecordTypeFromConfig(std::int32_t type);
    // Shows the cell's "Mask" when `flag`, else moves the cell to the end of its siblings.
    static void ActiveFitEquipUIGO(engine::GameObject* go, bool flag);

    // Click handlers of the states.
    void ClickToShowInfoDataClick(BagEquipCellData* eData, engine::GameObject* go);
    void ClickToEquipDataClick(BagEquipCellData* eData, engine::GameObject* go);
    void ClickToReplaceDataClick(BagEquipCellData* eData, engine::GameObject* go);
    void ClickToSelectToComposeDataClick(BagEquipCellData* eData, engine::GameObject* go);
    void ClickToSelectToDecomposeDataClick(BagEquipCellData* eData, engine::GameObject* go);

    // Compose and decompose.
    void RefreshComposeView();
    void ComposeEquipment(engine::GameObject* go);
    void ShowComposeEffect(const Item& oldObj, const Item& newObj);
    void HideComposeEffect();
    void DecomposeEquipment(engine::GameObject* go);
    void OpenDecomposeEquipmentConfirmPanel();
    void CloseDecomposeEquipmentConfirmPanel(engine::GameObject* go);
    void ConfirmDecompose(engine::GameObject* go);

    EquipDoomState CurWeaponDoomState = EquipDoomState::None;
    Filter CurActiveFitCondition;
    std::vector<EquipDoomState> OperateHistoryQueue;
    std::function<void()> EquipHeroAction;
    std::vector<Item> SwapOperateWeapons;
    std::unique_ptr<BagController> bagController;

    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::VirtualList> bagScroller;
    engine::Ref<engine::GameObject> bagTips;
    engine::Ref<engine::Text> titleTx;
    engine::Ref<engine::GameObject> OperateButtonPanel, ComposeButton, DecomposeButton;
    engine::Ref<engine::GameObject> ComposeOperateStatePanel, DecomposeOperateStatePanel, DecomposeTipsTF;
    engine::Ref<engine::GameObject> weaponDecomposeItemBref;
    engine::Ref<engine::GameObject> DecomposeConfirmPanel, weaponDecomposeConfirmItemBref;
    engine::Ref<engine::GameObject> ComposeResultPanelTF, ComposeResultGlowTF, ComposeResultEquipTF,
        ComposeResultEquipInformationTF;
    engine::Ref<engine::GameObject> ComposeResultEquipAttributePref, ComposeResultEquipBufferPref;
    std::vector<engine::Ref<engine::GameObject>> TempGameObjects, EquipEffectGOes;
    qo_Timer::Handle ComposeResultHandle;

private:
    // The hero and the point of the Equip page data; false when it is no object array.
    bool EquipPageData(AUnit*& hero, std::int32_t& point) const;
    // The hero and the worn item of the Replace page data (an object array or the weapon
    // popup's replacement data); false for anything else.
    bool ReplacePageData(std::int32_t& heroId, Item& worn) const;
    void ShowListTip(bool show, std::int32_t textId);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
