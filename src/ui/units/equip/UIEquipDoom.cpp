/*
 * Runs the equipment bag page as a state machine in which browsing, equipping, replacing,
 * composing and decomposing share one list. SetState arranges the panels, picks the filter and
 * calls UpdateBagController, which narrows and sorts the items of EquipSystem and hands
 * BagController the cell records, the state's click handler and RefreshViewCell. Clicks while
 * composing or decomposing gather items in SwapOperateWeapons, which the side panels and the final
 * buttons read. Equipping and replacing read their target from the page data, so that must be in
 * place before SetState. Click handlers that use the page test a weak_ptr to life_ first.
 */
#include "ui/units/equip/UIEquipDoom.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "battle/units/base/IUnitReadout.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GOPool.h"
#include "core/media/SpriteDictionary.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualList.h"
#include "progression/levels/EquipObj.h"
#include "progression/levels/EquipSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/units/equip/BagRowView.h"
#include "ui/units/hero/HeroSheet.h"
#include "ui/units/weapon/UIEquipInfo.h"

namespace KV {
namespace {

using PP = CallPageParts;
using State = UIEquipDoom::EquipDoomState;

constexpr const char* WrongUnitData = "the unit to mount on is not the right one";
constexpr const char* NoUnitData = "no unit to mount on";
constexpr const char* NoReplacedData = "no equipment to replace";

std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// Takes null, so callers can pass the result of a lookup straight in when a template may lack the
// object.
void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) { SetShown(go.get(), on); }

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Gives null for a missing parent or an index out of range, which lets lookups be chained without
// tests in between.
engine::GameObject* ChildAt(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

// The first click relay under `panel`, the panel's own one not counted.
engine::GameObject* FirstButton(engine::GameObject* panel) {
    if (!panel) return nullptr;
    // The panel's own trigger has to be passed over because a panel can be a click target itself,
    // as the decompose confirm panel is.
    for (UIBaseTrigger* trigger : panel->GetComponentsInChildren<UIBaseTrigger>(true))
        if (&trigger->gameObject() != panel) return &trigger->gameObject();
    return nullptr;
}

void OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> action) {
    if (go) UIBaseTrigger::Get(go)->onClick.Set(std::move(action));
}

std::string RecordName(RecordType type) { return RecordTypes::Name(type); }

// Yields of the items' level rows summed by item type code, in order of first
// appearance; `keep` says which amounts count.
std::vector<std::pair<std::int32_t, std::int64_t>> SumYields(const std::vector<UIEquipDoom::Item>& items,
                                                            bool (*keep)(std::int32_t)) {
    // A vector with a linear search, not a map, because a map would order the rows by code. Items
    // yielding (1, 10), (2, 5) and then (1, 3) give (1, 13), (2, 5). Totals are 64 bits wide, so
    // adding many 32-bit amounts does not overflow.
    std::vector<std::pair<std::int32_t, std::int64_t>> totals;
    for (const UIEquipDoom::Item& item : items) {
        if (!item) continue;
        const LevelVO& row = item->GetLevelData();
        // Types and amounts are paired by position; if one list is longer, its surplus entries are
        // ignored.
        const std::size_t n = std::min(row.DecomposeTypes.size(), row.DecomposeValues.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::int32_t value = row.DecomposeValues[i];
            if (!keep(value)) continue;
            const std::int32_t code = row.DecomposeTypes[i];
            auto it = std::find_if(totals.begin(), totals.end(), [code](const auto& t) { return t.first == code; });
            if (it == totals.end()) totals.emplace_back(code, value);
            else it->second += value;
        }
    }
    return totals;
}

// Copies of a yield row template under its parent, one per total.
void MakeYieldRows(engine::GameObject* templ, const std::vector<std::pair<std::int32_t, std::int64_t>>& totals,
                   std::vector<engine::Ref<engine::GameObject>>* made) {
    if (!templ) return;
    engine::Transform* parent = templ->transform().parent();
    for (const auto& [code, total] : totals) {
        engine::GameObject* row = engine::Object::Instantiate(*templ, parent, false);
        // Awake hides the template, so a copy has to be switched on by itself.
        row->SetActive(true);
        row->SetName(fmt::format("{0}", code));
        PP::SetSprite(row, "Face", "icon_" + RecordName(UIEquipDoom::ConvertRecordTypeFromConfig(code)));
        if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->SetText(fmt::format("{0}", total));
        // With `made` the caller keeps references for removing the rows later; with null it must
        // clear them by position, as DestroyAfterFirst does.
        if (made) made->emplace_back(row);
    }
}

// Removes every sibling except child 0, so the template has to be the first child of its parent.
// It goes from the back because removing a child shifts the indices of those behind it.
void DestroyAfterFirst(engine::GameObject* templ) {
    engine::Transform* parent = templ ? templ->transform().parent() : nullptr;
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 1; --i) engine::Object::DestroyImmediate(&parent->GetChild(i)->gameObject());
}

} // namespace

UIEquipDoom::UIEquipDoom()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// Stops the pending timer of the compose result, whose callback captures this page.
UIEquipDoom::~UIEquipDoom() { ComposeResultHandle.Cancel(); }

UIEquipDoom* UIEquipDoom::OpenShow() {
    UIEquipDoom* page = ShowPage<UIEquipDoom>();
    // If Active has already entered Show for a page without data, this call returns at once, since
    // SetState ignores a change to the current state.
    if (page) page->SetState(State::Show, false);
    return page;
}

UIEquipDoom* UIEquipDoom::OpenEquip(AUnit* hero, std::int32_t point, std::function<void()> equipped) {
    // EquipPageData reads the entries back with any_cast, which needs the exact types: an AUnit*
    // first, then an std::int32_t. Another integer type would be read as no point.
    UIEquipDoom* page = ShowPage<UIEquipDoom>(PageData(PageArray{hero, point}));
    if (!page) return nullptr;
    page->SetState(State::Equip, false);
    // SetState can close the page when the data is unusable. Storing the action then would leave
    // it behind on a closed page, after Hide had already reset it.
    if (page->isActivated) page->EquipHeroAction = std::move(equipped);
    return page;
}

UIEquipDoom* UIEquipDoom::OpenReplace(std::int32_t heroId, const Item& worn) {
    // ReplacePageData expects this order and these exact types: the hero's id as std::int32_t,
    // then the worn item as Item.
    UIEquipDoom* page = ShowPage<UIEquipDoom>(PageData(PageArray{heroId, worn}));
    if (page) page->SetState(State::Replace, false);
    return page;
}

void UIEquipDoom::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    std::weak_ptr<int> alive = life_;
    // Wraps a member function as a click handler. The weak_ptr is tested before `this` is used, so
    // a click arriving after the page is gone does nothing.
    auto guard = [this, alive](auto action) {
        return [this, alive, action](engine::GameObject* clicked) {
            if (!alive.expired()) (this->*action)(clicked);
        };
    };
    if (engine::GameObject* bg = PP::Child(*this, "BG"))
        UIBaseTrigger::Get(bg)->onSilenceClick.Set([this, alive](engine::GameObject*) {
            if (alive.expired()) return;
            Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel");
            Back();
        });

    BagRowView* row = go ? go->GetComponentInChildren<BagRowView>(true) : nullptr;
    // The row template leaves the page's tree for the pool's parent and from then on only serves
    // BagController as the model for its rows.
    if (row) row->gameObject().transform().SetParent(&GOPool::PoolParentTF(), false);
    bagScroller = go ? go->GetComponentInChildren<engine::VirtualList>(true) : nullptr;
    // A missing part is logged but does not stop the setup, which is why later code tests
    // bagScroller before using it.
    if (!row || !bagScroller) engine::log::Error("[UI] UIEquipDoom: the template lacks its list or its row template.");
    bagController = std::make_unique<BagController>(bagScroller.get(), row);
    if (engine::VirtualList* list = bagScroller.get()) bagTips = PP::Find(&list->gameObject(), "Tipes");

    SetShown(ChildAt(PP::Child(*this, "MainPanel/Panel/Bag"), 0), false);
    MainPanel = PP::Child(*this, "MainPanel");
    if (engine::GameObject* title = PP::Child(*this, "MainPanel/Panel/Title/Text"))
        titleTx = title->GetComponent<engine::Text>();
    OperateButtonPanel = PP::Child(*this, "MainPanel/OperateCommand");
    ComposeButton = PP::Child(*this, "MainPanel/OperateCommand/Compose");
    DecomposeButton = PP::Child(*this, "MainPanel/OperateCommand/Decompose");
    ComposeOperateStatePanel = PP::Child(*this, "MainPanel/Panel/ComposePanel");
    DecomposeOperateStatePanel = PP::Child(*this, "MainPanel/Panel/DecomposePanel");
    DecomposeTipsTF = PP::Child(*this, "MainPanel/Panel/DecomposePanel/Tips");
    weaponDecomposeItemBref = PP::Child(*this, "MainPanel/Panel/DecomposePanel/OperateStage/ELemenBref");
    DecomposeConfirmPanel = PP::Child(*this, "DecomposeConfirmPanel");
    weaponDecomposeConfirmItemBref = PP::Child(*this, "DecomposeConfirmPanel/DecomposePanel/OperateStage/ELemenBref");
    ComposeResultPanelTF = PP::Child(*this, "ComposeEffeclePanel");
    ComposeResultGlowTF = PP::Child(*this, "ComposeEffeclePanel/Glow");
    ComposeResultEquipTF = PP::Child(*this, "ComposeEffeclePanel/equitFace");
    ComposeResultEquipInformationTF = PP::Child(*this, "ComposeEffeclePanel/information");
    ComposeResultEquipAttributePref = PP::Child(*this, "ComposeEffeclePanel/information/Content/AttributeItem");
    ComposeResultEquipBufferPref = PP::Child(*this, "ComposeEffeclePanel/information/Content/Buffer");
    // Runs once all the references are found. The item templates in this list stay hidden for
    // good; only their copies are shown.
    for (auto* hidden : {&OperateButtonPanel, &ComposeOperateStatePanel, &DecomposeOperateStatePanel,
                         &weaponDecomposeItemBref, &DecomposeConfirmPanel, &weaponDecomposeConfirmItemBref,
                         &ComposeResultPanelTF, &ComposeResultEquipAttributePref, &ComposeResultEquipBufferPref})
        SetShown(*hidden, false);

    OnClick(FirstButton(ComposeOperateStatePanel.get()), guard(&UIEquipDoom::ComposeEquipment));
    OnClick(FirstButton(DecomposeOperateStatePanel.get()), guard(&UIEquipDoom::DecomposeEquipment));
    OnClick(FirstButton(DecomposeConfirmPanel.get()), guard(&UIEquipDoom::ConfirmDecompose));
    // A click on the confirm panel itself cancels, while the button inside it confirms.
    OnClick(DecomposeConfirmPanel.get(), guard(&UIEquipDoom::CloseDecomposeEquipmentConfirmPanel));
    // ShowComposeEffect takes this handler off while a fresh result is locked and its timer puts
    // an equal one back.
    OnClick(PP::Find(ComposeResultPanelTF.get(), "bg"), [this, alive](engine::GameObject*) {
        if (!alive.expired()) HideComposeEffect();
    });
    // The buttons pass true so that the state being left is remembered and Back can return to it.
    OnClick(ComposeButton.get(), [this, alive](engine::GameObject*) {
        if (!alive.expired()) SetState(State::Compose, true);
    });
    OnClick(DecomposeButton.get(), [this, alive](engine::GameObject*) {
        if (!alive.expired()) SetState(State::Decompose, true);
    });
}

void UIEquipDoom::Active() {
    WQUIPage::Active();
    if (engine::GameObject* main = MainPanel.get()) {
        // Starts from zero on each activation so that the panel grows to full size over TweenTime.
        main->transform().SetLocalScale(engine::Vector3(0.f));
        engine::Tweens::Scale(main->transform(), 1.f, TweenTime);
    }
    // A show without page data is the lobby's: the bag browses.
    if (CurWeaponDoomState == State::None && !m_data.has_value()) SetState(State::Show, false);
}

std::string UIEquipDoom::ViewName() const {
    switch (CurWeaponDoomState) {
    case State::Show: return "Show";
    case State::Equip: return "Equip";
    case State::Replace: return "Replace";
    case State::Compose: return "Compose";
    case State::Decompose: return "Decompose";
    case State::None: break;
    }
    return {};
}

void UIEquipDoom::Hide() {
    ComposeResultHandle.Cancel();
    // With its timer gone the result's backdrop would never take a click again: a
    // result still up would cover the bag on its next opening.
    HideComposeEffect();
    // Leaving through None also drops the picks, the filter and the equip action, so none of them
    // reaches the next opening.
    SetState(State::None, false);
    // A later opening starts afresh: back must not return to the states of this one.
    OperateHistoryQueue.clear();
    // Has to follow SetState, which has just loaded the list again for None; clearing first would
    // leave those records in place.
    if (bagController) bagController->Clear();
    if (UILobby* lobby = GetPage<UILobby>()) lobby->RefreshLevelUp();
    WQUIPage::Hide();
}

// The history is used as a stack. Pressing compose while browsing pushes Show; the first Back pops
// it and enters Show again, the second finds nothing left and closes the page.
void UIEquipDoom::Back() {
    if (OperateHistoryQueue.empty()) {
        ClosePage(this);
        return;
    }
    const State state = OperateHistoryQueue.back();
    OperateHistoryQueue.pop_back();
    // Passes false, since caching the state being left would make the next Back return to it and
    // bounce between the two.
    SetState(state, false);
}

// Enters a state: panels first, then the picks are dropped, the state is stored and the list is
// built. The order matters, because the list code reads both the panels' visibility and the page
// data. Asking for the current state does nothing, not even a reload; UpdateBagController is the
// way to reload.
void UIEquipDoom::SetState(EquipDoomState equipDoomState, bool needCache) {
    if (equipDoomState == CurWeaponDoomState) return;
    if (engine::VirtualList* list = bagScroller.get()) list->gameObject().SetActive(true);
    // The arrangement shared by the states without a side panel. Compose and Decompose set theirs
    // up themselves, and leave the list's tip to UpdateBagController.
    auto commonHide = [this](std::int32_t title, bool operate) {
        SetShown(ComposeOperateStatePanel, false);
        SetShown(DecomposeOperateStatePanel, false);
        SetShown(DecomposeConfirmPanel, false);
        SetShown(bagTips, false);
        if (engine::Text* text = titleTx.get()) text->SetText(Text(title));
        SetShown(OperateButtonPanel, operate);
        SetShown(ComposeButton, operate);
    };
    engine::GameObject* composeDot = PP::Find(ComposeButton.get(), "Dot");
    // Stays empty for None, which has no items to mark.
    Filter filter;
    switch (equipDoomState) {
    case State::None:
        commonHide(HiddenTitle, false);
        SetShown(DecomposeButton, false);
        // Drops a callback that was never used, because the page closed without an item being put
        // on.
        EquipHeroAction = nullptr;
        break;
    case State::Show:
        commonHide(ShowTitle, true);
        SetShown(DecomposeButton, true);
        filter = [this](const EquipObj& item) { return ActiveFitForShow(item); };
        break;
    case State::Equip:
        commonHide(EquipTitle, true);
        SetShown(DecomposeButton, false);
        SetShown(composeDot, false);
        filter = [this](const EquipObj& item) { return ActiveFitForEquip(item); };
        break;
    case State::Replace:
        commonHide(EquipTitle, false);
        SetShown(DecomposeButton, false);
        filter = [this](const EquipObj& item) { return ActiveFitForReplace(item); };
        break;
    case State::Compose:
        SetShown(ComposeOperateStatePanel, true);
        SetShown(DecomposeOperateStatePanel, false);
        SetShown(DecomposeConfirmPanel, false);
        if (engine::Text* text = titleTx.get()) text->SetText(Text(ComposeTitle));
        SetShown(OperateButtonPanel, false);
        SetShown(ComposeButton, false);
        SetShown(composeDot, false);
        SetShown(DecomposeButton, true);
        filter = [this](const EquipObj& item) { return ActiveFitForCompose(item); };
        break;
    case State::Decompose:
        SetShown(DecomposeOperateStatePanel, true);
        SetShown(ComposeOperateStatePanel, false);
        SetShown(DecomposeConfirmPanel, false);
        if (engine::Text* text = titleTx.get()) text->SetText(Text(DecomposeTitle));
        SetShown(OperateButtonPanel, false);
        SetShown(ComposeButton, true);
        SetShown(composeDot, false);
        SetShown(DecomposeButton, false);
        filter = [this](const EquipObj& item) { return ActiveFitForDecompose(item); };
        break;
    }
    // CurWeaponDoomState is still the old state here, so the refresh inside empties the panel that
    // is being left.
    ClearTempData();
    if (needCache) OperateHistoryQueue.push_back(CurWeaponDoomState);
    // Stored before the list is built: if UpdateBagController closes the page, Hide sets the state
    // to None, and the test after the call notices the difference.
    CurWeaponDoomState = equipDoomState;
    UpdateBagController(equipDoomState, filter);
    // Page data the state cannot use closed the page while the list was built.
    if (CurWeaponDoomState != equipDoomState) return;
    // Kept for later reloads in the same state. It is set only now because ClearTempData reset it
    // above.
    CurActiveFitCondition = filter;
    // A second refresh, this time for the new state: it shows the empty slots of Compose or the
    // hint of Decompose.
    RefreshStateAndSwapOperateWeapons();
}

// Picks the handler when the list is loaded, so cells keep the one of the state they were loaded
// for. None yields an empty function, which BagRowView tests for before calling.
BagController::ClickDelegate UIEquipDoom::GetClickEvent(EquipDoomState state) {
    using Handler = void (UIEquipDoom::*)(BagEquipCellData*, engine::GameObject*);
    Handler handler = nullptr;
    switch (state) {
    case State::Show: handler = &UIEquipDoom::ClickToShowInfoDataClick; break;
    case State::Equip: handler = &UIEquipDoom::ClickToEquipDataClick; break;
    case State::Replace: handler = &UIEquipDoom::ClickToReplaceDataClick; break;
    case State::Compose: handler = &UIEquipDoom::ClickToSelectToComposeDataClick; break;
    case State::Decompose: handler = &UIEquipDoom::ClickToSelectToDecomposeDataClick; break;
    case State::None: return {};
    }
    std::weak_ptr<int> alive = life_;
    return [this, alive, handler](BagEquipCellData* data, engine::GameObject* cell) {
        if (!alive.expired()) (this->*handler)(data, cell);
    };
}

bool UIEquipDoom::ActiveFitForShow(const EquipObj&) { return true; }

// Types are bit masks: a hero with 6 and an item with 2 share a bit and fit, while 6 and 1 give 0
// and do not. The equip point has to be equal as well. Without a hero nothing fits.
bool UIEquipDoom::ActiveFitForEquip(const EquipObj& item) {
    AUnit* hero = nullptr;
    std::int32_t point = 0;
    if (!EquipPageData(hero, point) || !hero) return false;
    const EquipVO* vo = item.GetVO();
    return vo && (IUnitReadout::Of(hero)->ReadRecord().EquipType & vo->EquipType) != 0 && vo->EquipPoint == point;
}

bool UIEquipDoom::ActiveFitForReplace(const EquipObj& item) {
    std::int32_t heroId = 0;
    Item worn;
    if (!ReplacePageData(heroId, worn) || !worn) return false;
    // A unit record with ID 0 counts as no hero, and then no item is active.
    if (Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId).ID == 0) return false;
    const EquipVO* vo = item.GetVO();
    const EquipVO* wornVo = worn->GetVO();
    return vo && wornVo && (vo->EquipType & wornVo->EquipType) != 0 && vo->EquipPoint == wornVo->EquipPoint;
}

// Before the first pick, every item below TopQuality is active. After it, only items with the same
// id and quality as that pick are, so the flags have to be recomputed whenever the picks change.
bool UIEquipDoom::ActiveFitForCompose(const EquipObj& item) {
    if (item.Quality == TopQuality) return false;
    if (SwapOperateWeapons.empty() || !SwapOperateWeapons.front()) return true;
    const EquipObj& first = *SwapOperateWeapons.front();
    return item.EquipID == first.EquipID && item.Quality == first.Quality;
}

bool UIEquipDoom::ActiveFitForDecompose(const EquipObj& item) { return !item.isEquipped(); }

// Rebuilds the whole list for a state. The new records all start unselected, so callers that had
// picks must empty SwapOperateWeapons first, or picks and marks would disagree. Page data of the
// wrong kind closes the page, and then nothing is loaded.
void UIEquipDoom::UpdateBagController(EquipDoomState state, Filter filter) {
    const EquipSystem& equips = Singleton<EquipSystem>::Dock();
    std::vector<Item> items = equips.AllWeapons();
    auto removeIf = [&items](auto pred) { items.erase(std::remove_if(items.begin(), items.end(), pred), items.end()); };
    switch (state) {
    case State::Equip: {
        AUnit* hero = nullptr;
        std::int32_t point = 0;
        if (!EquipPageData(hero, point)) {
            engine::log::Warning("[UI] UIEquipDoom: {}", WrongUnitData);
            ClosePage(this);
            return;
        }
        removeIf([hero, point](const Item& item) {
            // With no hero in the page data every item is removed, so the page stays open with an
            // empty list.
            const EquipVO* vo = item ? item->GetVO() : nullptr;
            // The items the hero can put on (EquipHero's test): a kind it shares.
            return !vo || !hero || (vo->EquipType & IUnitReadout::Of(hero)->ReadRecord().EquipType) == 0 ||
                   vo->EquipPoint != point;
        });
        break;
    }
    case State::Replace: {
        std::int32_t heroId = 0;
        Item worn;
        if (!ReplacePageData(heroId, worn)) {
            engine::log::Warning("[UI] UIEquipDoom: {}", WrongUnitData);
            ClosePage(this);
            return;
        }
        const EquipVO* wornVo = worn ? worn->GetVO() : nullptr;
        removeIf([&worn, wornVo](const Item& item) {
            const EquipVO* vo = item ? item->GetVO() : nullptr;
            // The worn item is left out because it cannot replace itself. If there is no worn
            // item, or it has no record, the list ends up empty.
            return !vo || !wornVo || item == worn || vo->EquipType != wornVo->EquipType ||
                   vo->EquipPoint != wornVo->EquipPoint;
        });
        break;
    }
    case State::Compose: {
        // Counts items per id and quality so that only groups big enough to merge are listed. If
        // ComposeCount is 3, three items of id 10 and quality 1 stay, while two of id 10 and
        // quality 2 go. Groups of TopQuality can stay too, but ActiveFitForCompose keeps them
        // inactive.
        std::map<std::pair<std::int32_t, std::int32_t>, int> counts;
        for (const Item& item : items)
            if (item) ++counts[{item->EquipID, item->Quality}];
        removeIf([&counts](const Item& item) {
            return !item || counts[{item->EquipID, item->Quality}] < static_cast<int>(ComposeCount);
        });
        // Called for an empty and a filled list alike, so that a tip from an earlier load is taken
        // down again.
        ShowListTip(items.empty(), NoComposeTip);
        break;
    }
    case State::Decompose:
        removeIf([](const Item& item) { return !item || item->isEquipped(); });
        ShowListTip(items.empty(), NoDecomposeTip);
        break;
    case State::None:
    case State::Show: break;
    }
    // Highest id first, then quality, then level: (20, 1, 5) comes before (10, 3, 9). The stable
    // sort leaves items equal in all three in the order EquipSystem gave them, so they do not jump
    // about between reloads.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a->EquipID != b->EquipID) return a->EquipID > b->EquipID;
        if (a->Quality != b->Quality) return a->Quality > b->Quality;
        return a->Level > b->Level;
    });
    std::vector<BagEquipCellData> cells;
    cells.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        BagEquipCellData cell;
        // The position is taken after sorting, so it matches the record's place in the list.
        cell.Index = static_cast<int>(i);
        cell.EquipInstanceID = items[i]->InstanceID;
        cells.push_back(cell);
    }
    // The dot depends on the items left after narrowing, and is touched only while the compose
    // button and its panel are switched on. SetState must therefore have arranged them before this
    // call.
    if (Shown(OperateButtonPanel) && Shown(ComposeButton))
        SetShown(PP::Find(ComposeButton.get(), "Dot"), EquipSystem::CanCompose(items));
    if (!bagController) return;
    std::weak_ptr<int> alive = life_;
    bagController->LoadData(
        cells, GetClickEvent(state),
        [this, alive](BagEquipCellData* data, engine::GameObject* cell) {
            if (!alive.expired()) RefreshViewCell(data, cell);
        },
        std::move(filter));
}

// Draws one cell, also for null data. The item is looked up by its id on each draw, so a record
// whose item no longer exists is blanked instead of showing old content. Only the content is
// hidden; the cell object keeps its place in the row.
void UIEquipDoom::RefreshViewCell(BagEquipCellData* eData, engine::GameObject* go) {
    engine::GameObject* content = ChildAt(go, 0);
    if (!content) return;
    const Item item = eData ? Singleton<EquipSystem>::Dock().GetWeapon(eData->EquipInstanceID) : nullptr;
    if (!eData || !item) {
        content->SetActive(false);
        return;
    }
    content->SetActive(true);
    const EquipVO* vo = item->GetVO();
    if (engine::GameObject* lv = PP::Find(content, "BG/Lv"))
        if (auto* label = lv->GetComponentInChildren<engine::Text>(true)) label->SetText(fmt::format("Lv {0}", item->Level));
    PP::SetSprite(content, "Face", fmt::format("equip_{0}", vo ? vo->Icon : 0));
    // BagController sets the flag from the state's filter; the mask is its visible side.
    SetShown(PP::Find(content, "Mask"), !eData->IsActivated);
    SetShown(PP::Find(content, "SelectedSign"), eData->IsSelected);
    if (engine::GameObject* sign = PP::Find(content, "EquipSign")) {
        const EquipVO* top = Singleton<EquipVODictionary>::Dock().GetMaxGradeWeaponVO(item->EquipID);
        PP::SetSprite(sign, ".", fmt::format("heroTag_{0}", top ? top->EquipType : 0));
        if (auto* image = sign->GetComponent<engine::Image>())
            image->SetMaterial(eData->IsSelected ? Source::Public::UIGrayMaterial() : nullptr);
    }
    PP::SetSprite(content, "BG", HeroSheet::QualityFrame(item->Quality));
    SetShown(PP::Find(content, "Dot"), false);
}

// Refreshes right after emptying the picks, so the current state's panel stops showing them. In
// states without a side panel that refresh does nothing.
void UIEquipDoom::ClearTempData() {
    SwapOperateWeapons.clear();
    RefreshStateAndSwapOperateWeapons();
    CurActiveFitCondition = nullptr;
}

void UIEquipDoom::RefreshStateAndSwapOperateWeapons() {
    if (CurWeaponDoomState == State::Compose) {
        RefreshComposeView();
        return;
    }
    if (CurWeaponDoomState != State::Decompose) return;
    // The yield rows are rebuilt from scratch on each change. A reference can be empty by now, so
    // each is tested before its object is destroyed.
    for (auto& row : TempGameObjects)
        if (engine::GameObject* go = row.get()) engine::Object::DestroyImmediate(go);
    TempGameObjects.clear();
    engine::GameObject* stage = PP::Find(DecomposeOperateStatePanel.get(), "OperateStage");
    engine::GameObject* button = PP::Find(DecomposeOperateStatePanel.get(), "Decompose");
    // Without picks only the hint is visible; with at least one, the yields and the button take
    // its place.
    const bool none = SwapOperateWeapons.empty();
    SetShown(DecomposeTipsTF, none);
    SetShown(stage, !none);
    SetShown(button, !none);
    if (none) return;
    MakeYieldRows(weaponDecomposeItemBref.get(), SumYields(SwapOperateWeapons, [](std::int32_t v) { return v > 0; }),
                  &TempGameObjects);
}

RecordType UIEquipDoom::ConvertRecordTypeFromConfig(std::int32_t type) {
    return EquipSystem::ConvertRecordTypeFromConfig(type);
}

void UIEquipDoom::ActiveFitEquipUIGO(engine::GameObject* go, bool flag) {
    if (!go) return;
    if (flag) SetShown(PP::Find(go, "Mask"), true);
    else go->transform().SetAsLastSibling();
}

void UIEquipDoom::ClickToShowInfoDataClick(BagEquipCellData* eData, engine::GameObject*) {
    const Item item = eData ? Singleton<EquipSystem>::Dock().GetWeapon(eData->EquipInstanceID) : nullptr;
    if (!item) return;
    std::weak_ptr<int> alive = life_;
    UIEquipInfo::OpenView(item, [this, alive](WQUIPage&) {
        // The info view may have changed the item, so the list is built anew, with sorting and
        // levels brought up to date. This is skipped if the bag was closed in the meantime.
        if (!alive.expired() && isActivated) UpdateBagController(CurWeaponDoomState, CurActiveFitCondition);
    });
}

// Puts the clicked item on the hero from the page data, reports it and closes the page. Missing
// data or data of the wrong kind closes the page with a warning; a missing hero or item just
// ignores the click.
void UIEquipDoom::ClickToEquipDataClick(BagEquipCellData* eData, engine::GameObject*) {
    if (!m_data.has_value()) {
        engine::log::Warning("[UI] UIEquipDoom: {}", NoUnitData);
        ClosePage(this);
        return;
    }
    const auto* array = std::any_cast<PageArray>(&m_data);
    if (!array) {
        engine::log::Warning("[UI] UIEquipDoom: {}", WrongUnitData);
        ClosePage(this);
        return;
    }
    const auto* heroSlot = array->empty() ? nullptr : std::any_cast<AUnit*>(&(*array)[0]);
    AUnit* hero = heroSlot ? *heroSlot : nullptr;
    const Item item = eData ? Singleton<EquipSystem>::Dock().GetWeapon(eData->EquipInstanceID) : nullptr;
    if (!hero || !item) return;
    Singleton<EquipSystem>::Dock().EquipHero(IUnitReadout::Of(hero)->ReadRecord().ID, item, true);
    if (EquipHeroAction) {
        // Moved out before the call so that it runs only once, even if it leads back into this
        // page. It has to run before ClosePage, because hiding the page resets EquipHeroAction.
        std::function<void()> action = std::move(EquipHeroAction);
        EquipHeroAction = nullptr;
        action();
    }
    ClosePage(this);
}

void UIEquipDoom::ClickToReplaceDataClick(BagEquipCellData* eData, engine::GameObject*) {
    if (!m_data.has_value()) {
        engine::log::Warning("[UI] UIEquipDoom: {}", NoReplacedData);
        ClosePage(this);
        return;
    }
    std::int32_t heroId = 0;
    Item worn;
    const Item item = eData ? Singleton<EquipSystem>::Dock().GetWeapon(eData->EquipInstanceID) : nullptr;
    if (!ReplacePageData(heroId, worn) || !worn || !item) return;
    std::weak_ptr<int> alive = life_;
    // The swap is left to the info view. Its callback closes the bag and then saves through the
    // singleton, without using the page after it has been closed.
    UIEquipInfo::OpenReplaceTo(heroId, worn, item, [this, alive](WQUIPage&) {
        if (alive.expired()) return;
        ClosePage(this);
        Singleton<EquipSystem>::Dock().Save();
    });
}

// Toggles a pick. The clicked cell needs no redraw here, since BagRowView redraws it after the
// click handler returns; other cells do.
void UIEquipDoom::ClickToSelectToComposeDataClick(BagEquipCellData* eData, engine::GameObject*) {
    if (!eData || !bagController) return;
    const Item item = Singleton<EquipSystem>::Dock().GetWeapon(eData->EquipInstanceID);
    if (!item) return;
    auto at = std::find(SwapOperateWeapons.begin(), SwapOperateWeapons.end(), item);
    if (at != SwapOperateWeapons.end()) {
        eData->IsSelected = false;
        SwapOperateWeapons.erase(at);
    } else {
        // With all places taken, the new item replaces the last pick. If ComposeCount is 3, picks
        // A, B, C and a click on D give A, B, D. The first pick stays, and with it the id and
        // quality the filter compares with.
        if (SwapOperateWeapons.size() >= ComposeCount) {
            const std::uint64_t third = SwapOperateWeapons[ComposeCount - 1]->InstanceID;
            auto sameItem = [third](const BagEquipCellData& d) { return d.EquipInstanceID == third; };
            if (BagEquipCellData* old = bagController->FindData(sameItem)) old->IsSelected = false;
            // Needed for the replaced item: ActiveFit redraws only cells whose active flag
            // changes, and losing its selection does not change that flag.
            bagController->RefreshData(sameItem);
            SwapOperateWeapons.erase(SwapOperateWeapons.begin() + static_cast<std::ptrdiff_t>(ComposeCount - 1));
        }
        eData->IsSelected = true;
        SwapOperateWeapons.push_back(item);
    }
    // Runs after the picks are final, because the filter reads the first of them. Taking back the
    // only pick makes every item below TopQuality active again.
    bagController->ActiveFit();
    RefreshComposeView();
}

void UIEquipDoom::ClickToSelectToDecomposeDataClick(BagEquipCellData* eData, engine::GameObject*) {
    if (!eData) return;
    const Item item = Singleton<EquipSystem>::Dock().GetWeapon(eData->EquipInstanceID);
    if (!item) return;
    auto at = std::find(SwapOperateWeapons.begin(), SwapOperateWeapons.end(), item);
    // An item not yet among the picks is added, one already there is removed. There is no upper
    // limit, unlike when composing.
    const bool selected = at == SwapOperateWeapons.end();
    if (selected) SwapOperateWeapons.push_back(item);
    else SwapOperateWeapons.erase(at);
    eData->IsSelected = selected;
    RefreshStateAndSwapOperateWeapons();
}

// Fills the slots in the order of the picks. When an earlier pick is taken back, the later ones
// move up one slot, since SwapOperateWeapons closes the gap.
void UIEquipDoom::RefreshComposeView() {
    engine::GameObject* panel = ComposeOperateStatePanel.get();
    engine::GameObject* stage = PP::Find(panel, "OperateStage");
    if (!stage) return;
    const EquipVODictionary& records = Singleton<EquipVODictionary>::Dock();
    const int slots = stage->transform().childCount();
    for (int k = 0; k < slots; ++k) {
        engine::GameObject* selected = PP::Find(ChildAt(stage, k), "SelectedEquip");
        if (!selected) continue;
        const Item item = k < static_cast<int>(SwapOperateWeapons.size()) ? SwapOperateWeapons[static_cast<std::size_t>(k)]
                                                                            : nullptr;
        selected->SetActive(item != nullptr);
        if (!item) continue;
        const EquipVO* vo = item->GetVO();
        PP::SetSprite(selected, "Face", fmt::format("equip_{0}", vo ? vo->Icon : 0));
        PP::SetSprite(selected, "BG", HeroSheet::QualityFrame(item->Quality));
        // An empty handler: a click on a filled slot's background does nothing.
        OnClick(PP::Find(selected, "BG"), [](engine::GameObject*) {});
        PP::SetText(selected, "Lv", fmt::format("LV.{0}", item->Level));
        const EquipVO* own = records.GetBuffInfoByWeaponIDQuality(item->EquipID, item->Quality);
        PP::SetSprite(selected, "tag", fmt::format("heroTag_{0}", own ? own->EquipType : 0));
    }
    // The number of slots in the template decides when the compose button replaces the hint: with
    // 3 slots, two picks still show the hint and three show the button.
    const bool full = static_cast<int>(SwapOperateWeapons.size()) >= slots;
    SetShown(PP::Find(panel, "Tipes"), !full);
    SetShown(PP::Find(panel, "Compose"), full);
}

void UIEquipDoom::ComposeEquipment(engine::GameObject*) {
    if (SwapOperateWeapons.size() < ComposeCount) return;
    // The first item is kept for the result panel, which compares it with the new one after the
    // merge.
    const Item oldItem = SwapOperateWeapons.front();
    const std::vector<Item> merged = SwapOperateWeapons;
    // Emptied before merging, so the page does not hold or show items that the merge uses up. The
    // copy in `merged` keeps them for the call.
    SwapOperateWeapons.clear();
    RefreshComposeView();
    const Item made = Singleton<EquipSystem>::Dock().CombineEquip(merged);
    // If the merge yields nothing, no result is shown, but the list is still rebuilt and the picks
    // stay cleared.
    if (made) ShowComposeEffect(oldItem, made);
    UpdateBagController(CurWeaponDoomState, CurActiveFitCondition);
}

void UIEquipDoom::ShowComposeEffect(const Item& oldObj, const Item& newObj) {
    // Rows of the previous result are removed here and not when the panel is hidden, so hiding
    // stays a mere switch.
    for (auto& row : EquipEffectGOes)
        if (engine::GameObject* go = row.get()) engine::Object::DestroyImmediate(go);
    EquipEffectGOes.clear();
    engine::GameObject* panel = ComposeResultPanelTF.get();
    if (!panel || !oldObj || !newObj) return;
    panel->SetActive(true);
    // The result stays up for a moment before a click on its backdrop may hide it.
    if (engine::GameObject* bg = PP::Find(panel, "bg")) UIBaseTrigger::Get(bg)->onClick.Clear();
    std::weak_ptr<int> alive = life_;
    // A timer left from an earlier result would unlock this one too soon.
    ComposeResultHandle.Cancel();
    qo_Timer::In(
        ComposeResultLock,
        [this, alive] {
            if (alive.expired()) return;
            OnClick(PP::Find(ComposeResultPanelTF.get(), "bg"), [this, alive](engine::GameObject*) {
                if (!alive.expired()) HideComposeEffect();
            });
        },
        &ComposeResultHandle);
    if (engine::GameObject* face = ComposeResultEquipTF.get()) {
        // The background is numbered one above the quality: quality 3 uses "equitBg_04".
        PP::SetSprite(face, ".", fmt::format("equitBg_0{0}", newObj->Quality + 1));
        const EquipVO* vo = oldObj->GetVO();
        PP::SetSprite(face, "Face", fmt::format("equip_{0}", vo ? vo->Icon : 0));
    }
    const LevelVO& oldRow = oldObj->GetLevelData();
    const LevelVO& newRow = newObj->GetLevelData();
    engine::GameObject* attributeTempl = ComposeResultEquipAttributePref.get();
    engine::GameObject* bufferTempl = ComposeResultEquipBufferPref.get();
    // Effects of the old and the new level row are paired by position. An old effect without a
    // counterpart has no next value, and effects found only in the new row are not listed.
    for (std::size_t i = 0; i < oldRow.Function.size(); ++i) {
        const BuffGroup& group = oldRow.Function[i];
        const BuffGroup* next = i < newRow.Function.size() ? &newRow.Function[i] : nullptr;
        const std::string describe = group.Describe != 0 ? Text(group.Describe) : std::string();
        engine::GameObject* row = nullptr;
        // A text with a "#" marks an effect shown as old and new value; one without it, or with no
        // text at all, gets a row with the new effect's description.
        if (describe.find('#') != std::string::npos) {
            if (!attributeTempl) continue;
            row = engine::Object::Instantiate(*attributeTempl, attributeTempl->transform().parent(), false);
            // The name is the part before the "+", so "Power+#" gives "Power". Without a "+" find
            // returns npos, and substr then keeps the whole text.
            PP::SetText(row, "name", describe.substr(0, describe.find('+')));
            // The number shown is the second value of the group; with fewer than two values the
            // field is emptied.
            PP::SetText(row, "value/cur", group.Values.size() > 1 ? fmt::format("{0}", group.Values[1]) : std::string());
            const bool hasNext = next != nullptr;
            SetShown(PP::Find(row, "value/arrow"), hasNext);
            SetShown(PP::Find(row, "value/next"), hasNext);
            if (hasNext && next->Values.size() > 1) PP::SetText(row, "value/next", fmt::format("{0}", next->Values[1]));
        } else {
            if (!bufferTempl) continue;
            row = engine::Object::Instantiate(*bufferTempl, bufferTempl->transform().parent(), false);
            PP::SetText(row, "value/cur", next && next->Describe != 0 ? Text(next->Describe) : std::string());
        }
        row->SetActive(true);
        EquipEffectGOes.emplace_back(row);
    }
}

void UIEquipDoom::HideComposeEffect() { SetShown(ComposeResultPanelTF, false); }

void UIEquipDoom::DecomposeEquipment(engine::GameObject*) {
    if (!SwapOperateWeapons.empty()) OpenDecomposeEquipmentConfirmPanel();
}

void UIEquipDoom::OpenDecomposeEquipmentConfirmPanel() {
    SetShown(DecomposeConfirmPanel, true);
    // Clears rows left from an earlier opening, which would otherwise pile up, as these rows are
    // not kept in TempGameObjects.
    DestroyAfterFirst(weaponDecomposeConfirmItemBref.get());
    // Only what will be granted is listed: negative amounts are refused when paying.
    MakeYieldRows(weaponDecomposeConfirmItemBref.get(),
                  SumYields(SwapOperateWeapons, [](std::int32_t v) { return v > 0; }), nullptr);
}

// Closes the question only. The picks stay, so the user returns to the same selection.
void UIEquipDoom::CloseDecomposeEquipmentConfirmPanel(engine::GameObject*) {
    DestroyAfterFirst(weaponDecomposeConfirmItemBref.get());
    SetShown(DecomposeConfirmPanel, false);
}

void UIEquipDoom::ConfirmDecompose(engine::GameObject*) {
    // The items are copied and the picks dropped before decomposing, so the panel no longer refers
    // to items that are about to go. The list is reloaded last, when EquipSystem has already
    // finished.
    const std::vector<Item> items = SwapOperateWeapons;
    SwapOperateWeapons.clear();
    RefreshStateAndSwapOperateWeapons();
    Singleton<EquipSystem>::Dock().DecomposeAndSave(items);
    CloseDecomposeEquipmentConfirmPanel(nullptr);
    UpdateBagController(CurWeaponDoomState, CurActiveFitCondition);
}

void UIEquipDoom::ShowListTip(bool show, std::int32_t textId) {
    engine::GameObject* tip = bagTips.get();
    if (!tip) return;
    tip->SetActive(show);
    if (show) PP::SetText(tip, ".", Text(textId));
}

// Returns false only when the page data is not a PageArray, leaving both outputs untouched. An
// entry that is missing or of another type still gives true, with a null hero or point 0, so
// callers must test the hero themselves.
bool UIEquipDoom::EquipPageData(AUnit*& hero, std::int32_t& point) const {
    const auto* array = std::any_cast<PageArray>(&m_data);
    if (!array) return false;
    hero = nullptr;
    point = 0;
    if (!array->empty())
        if (const auto* unit = std::any_cast<AUnit*>(&(*array)[0])) hero = *unit;
    if (array->size() > 1)
        if (const auto* p = std::any_cast<std::int32_t>(&(*array)[1])) point = *p;
    return true;
}

// Accepts two forms of page data: the info view's ReplaceData, or the array made by OpenReplace.
// Both outputs are reset first, so even on false they hold 0 and null. True does not promise a
// worn item; callers test it.
bool UIEquipDoom::ReplacePageData(std::int32_t& heroId, Item& worn) const {
    heroId = 0;
    worn = nullptr;
    if (const auto* replace = std::any_cast<UIEquipInfo::ReplaceData>(&m_data)) {
        heroId = replace->heroId;
        worn = replace->replaced;
        return true;
    }
    const auto* array = std::any_cast<PageArray>(&m_data);
    if (!array) return false;
    if (!array->empty())
        if (const auto* id = std::any_cast<std::int32_t>(&(*array)[0])) heroId = *id;
    if (array->size() > 1)
        if (const auto* item = std::any_cast<Item>(&(*array)[1])) worn = *item;
    return true;
}

} // namespace KV
