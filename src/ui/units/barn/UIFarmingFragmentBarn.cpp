/*
 * Shows what the idle farm has produced and has it paid out. Active writes the clock, builds the
 * rows and grows the panel; a one-second timer then drives Tick, which rebuilds the rows when the
 * farm asks for it and stops once the farm is no longer producing. RefreshContents turns barn
 * items into rows cloned from two hidden templates, folding drops of the same reward into one row.
 * Harvest and a click on the background both end in CloseThis, whose closing_ flag blocks further
 * clicks until the next Active. Times and barn items come from Farming; the page holds just
 * widgets, tweens and the timer handle.
 */
#include "ui/units/barn/UIFarmingFragmentBarn.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "data/store/RecordType.h"
#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"

namespace KV {
namespace {

using PP = CallPageParts;

constexpr engine::Vector4 Red{1.f, 0.f, 0.f, 1.f};
constexpr const char* CancelSound = "SE_UI_Cancel";

std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

void ShowAt(engine::GameObject* parent, std::string_view path, bool on) {
    if (engine::GameObject* go = PP::Find(parent, path)) go->SetActive(on);
}

engine::Text* TextAt(const WQUIPage& page, std::string_view path) {
    engine::GameObject* go = PP::Child(page, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// The reward types that get a row; AddDropRow ignores the others. SameRow, AmountOf and DropFace
// switch on the same numbers, so a type added here needs its identity, amount and face settled
// there too.
bool IsShownReward(std::int32_t rewardType) {
    switch (rewardType) {
        case 12: case 13: case 14: case 15: case 17: case 18: return true;
        default: return false;
    }
}

// Drops of one row: the same reward type, for unit fragments the same unit, for
// equipment the same item and quality.
bool SameRow(const DropDetailVO& a, const DropDetailVO& b) {
    // Types 12 to 15 carry just an amount, so an equal type is enough to merge them. For 17
    // RewardValue2 is the amount and must not be compared, while for 18 it is the quality and must
    // be.
    if (a.RewardType != b.RewardType) return false;
    if (a.RewardType == 17) return a.RewardValue == b.RewardValue;
    if (a.RewardType == 18) return a.RewardValue == b.RewardValue && a.RewardValue2 == b.RewardValue2;
    return true;
}

// What one drop is worth, before it is multiplied by the barn item's Value. Type 18 uses both
// value fields to identify the equipment, so each such drop counts as 1. The 64-bit return type
// also makes the multiplication in AddDropRow 64-bit.
std::int64_t AmountOf(const DropDetailVO& detail) {
    if (detail.RewardType == 17) return detail.RewardValue2;
    if (detail.RewardType == 18) return 1;
    return detail.RewardValue;
}

// The face is chosen by reward type: a type 17 drop with RewardValue 12 gives "fragments-12".
// Equipment that isn't in the table gets an empty name instead of a failed lookup being
// dereferenced.
std::string DropFace(const DropDetailVO& detail) {
    switch (detail.RewardType) {
        case 12: return "icon_" + RecordTypes::Name(RecordType::EquipFrag0);
        case 13: return "icon_" + RecordTypes::Name(RecordType::EquipFrag1);
        case 14: return "icon_" + RecordTypes::Name(RecordType::EquipFrag2);
        case 15: return "icon_" + RecordTypes::Name(RecordType::HeroFrag);
        case 17: return fmt::format("fragments-{0}", detail.RewardValue);
        case 18: {
            const EquipVO* equip =
                Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(detail.RewardValue, detail.RewardValue2);
            return equip ? fmt::format("equip_{0}", equip->Icon) : std::string();
        }
        default: return {};
    }
}

} // namespace

UIFarmingFragmentBarn::UIFarmingFragmentBarn()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// The timer's callback holds a raw this, so the timer is cancelled before the members go.
UIFarmingFragmentBarn::~UIFarmingFragmentBarn() {
    KillTweens();
    timeCounter.Cancel();
}

void UIFarmingFragmentBarn::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    // The click handlers hold the page weakly: a click after the page is gone does nothing, and
    // the locked pointer keeps the page alive while CloseThis or Harvest runs.
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    if (engine::GameObject* bg = PP::Child(*this, "BG"))
        UIBaseTrigger::Get(bg)->onSilenceClick.Set([self](engine::GameObject*) {
            auto page = self.lock();
            if (!page) return;
            Singleton<AudioSystem>::Dock().PlayAudio(CancelSound);
            static_cast<UIFarmingFragmentBarn&>(*page).CloseThis();
        });
    if (engine::GameObject* button = PP::Child(*this, "Panel/Submit/Button"))
        UIBaseTrigger::Get(button)->onClick.Set([self](engine::GameObject* b) {
            if (auto page = self.lock()) static_cast<UIFarmingFragmentBarn&>(*page).Harvest(b);
        });
    TitleTF = PP::Child(*this, "Panel/Title");
    CountingTF = PP::Child(*this, "Panel/Count");
    PanelTF = PP::Child(*this, "Panel");
    WealthItemPref = PP::Child(*this, "Panel/Panel/DeployInfo/View/Content/WealthItem");
    UnitFragmentItemPref = PP::Child(*this, "Panel/Panel/DeployInfo/View/Content/UnitFragmentItem");
    // These two objects are templates for cloning, so they stay hidden and don't appear as empty
    // rows.
    for (const auto* pref : {&WealthItemPref, &UnitFragmentItemPref})
        if (engine::GameObject* g = pref->get()) g->SetActive(false);
    SubmitButton = PP::Child(*this, "Panel/Submit");
    SubmitTimeGo = PP::Child(*this, "Panel/SubmitTime");
    if (engine::GameObject* clock = SubmitTimeGo.get()) SubmitTimeText = clock->GetComponentInChildren<engine::Text>(true);
    PassTimeText = TextAt(*this, "Panel/Count/PassTime");
    MaxTimeText = TextAt(*this, "Panel/Count/MaxTime");
    coinOutputH = TextAt(*this, "Panel/Coin/Num/Text");
    cardOutputH = TextAt(*this, "Panel/Card/Num/Text");
    // The pass time's original colour is remembered before anything turns it red;
    // SetClockColour(col) later restores it on both clock texts.
    if (engine::Text* pass = PassTimeText.get()) col = pass->color();
}

void UIFarmingFragmentBarn::Active() {
    WQUIPage::Active();
    // CloseThis leaves the flag set, so without this reset a page shown again would ignore the
    // harvest button and the background.
    closing_ = false;
    RefreshTimeCount();
    RefreshContents();
    KillTweens();
    // All three parts start at zero so that the growth below is visible. The title grows from 0 to
    // 0.2 s, the count and the panel from 0.1 to 0.3 s.
    for (const auto* part : {&TitleTF, &CountingTF, &PanelTF})
        if (engine::GameObject* g = part->get()) g->transform().SetLocalScale(engine::Vector3(0.f));
    if (engine::GameObject* title = TitleTF.get()) tweens_.push_back(engine::Tweens::Scale(title->transform(), 1.f, TweenTime));
    for (const auto* part : {&CountingTF, &PanelTF})
        if (engine::GameObject* g = part->get()) {
            engine::TweenPtr grow = engine::Tweens::Scale(g->transform(), 1.f, TweenTime);
            grow->SetDelay(TweenDelay);
            tweens_.push_back(grow);
        }
    const Farming& farm = Singleton<Farming>::Dock();
    // The hourly outputs are written on opening and not by Tick, so a rate that changes while the
    // page is up shows at the next Active.
    if (engine::Text* coin = coinOutputH.get()) coin->SetText(fmt::format("+{0}/H", farm.CoinGetPerHour));
    if (engine::Text* card = cardOutputH.get()) card->SetText(fmt::format("+{0}/H", farm.CardGetPerHour));
}

void UIFarmingFragmentBarn::Hide() {
    ClearContents();
    // A hidden page still exists, so life_ wouldn't stop the ticks; without the cancel they would
    // go on writing to it and rebuilding the rows just cleared.
    timeCounter.Cancel();
    timeCounter = qo_Timer::Handle();
    KillTweens();
    WQUIPage::Hide();
}

void UIFarmingFragmentBarn::KillTweens() {
    for (const engine::TweenPtr& t : tweens_)
        if (t) t->Kill();
    tweens_.clear();
}

void UIFarmingFragmentBarn::WritePassTime() {
    const std::int32_t passed = Singleton<Farming>::Dock().TimeFromLastHarvest();
    // A time that can't be formatted is shown as zero instead of leaving the previous text.
    if (engine::Text* pass = PassTimeText.get()) pass->SetText(TimeHelper::SecondsToMinus(passed).value_or("00:00"));
}

void UIFarmingFragmentBarn::SetClockColour(const engine::Vector4& colour) {
    for (const auto* text : {&PassTimeText, &MaxTimeText})
        if (engine::Text* t = text->get()) t->SetColor(colour);
}

void UIFarmingFragmentBarn::RefreshTimeCount() {
    WritePassTime();
    if (engine::Text* max = MaxTimeText.get())
        max->SetText("/" + TimeHelper::SecondsToHours(Farming::MaxFarmingTime).value_or(""));
    // Any earlier timer goes first, so that calling this twice doesn't leave two timers ticking.
    timeCounter.Cancel();
    timeCounter = qo_Timer::Handle();
    // Passed time is in whole seconds, so the farm counts as full from MaxFarmingTime itself
    // onwards. The clock then stays red and no timer is started, as there is nothing left to
    // count.
    if (Singleton<Farming>::Dock().TimeFromLastHarvest() > Farming::MaxFarmingTime - 1) {
        SetClockColour(Red);
        return;
    }
    SetClockColour(col);
    // The timer's lambda uses this, and the weak copy of life_ tells it whether the page still
    // exists.
    std::weak_ptr<int> alive = life_;
    qo_Timer::In(
        1.f,
        [this, alive] {
            if (!alive.expired()) Tick();
        },
        Farming::MaxFarmingTime, 1.f, &timeCounter);
}

void UIFarmingFragmentBarn::Tick() {
    Farming& farm = Singleton<Farming>::Dock();
    WritePassTime();
    if (farm.NeedRefresh()) RefreshContents();
    // Must follow RefreshContents, whose ClearContents hides the countdown. Past the first
    // interval the difference is zero or negative, which keeps the countdown hidden.
    ShowCountdown(Farming::SingleHarvestCoinTimeInterval - farm.TimeFromLastHarvest());
    if (!farm.isInFarming()) {
        SetClockColour(Red);
        // Production has ended, so the timer is dropped; RefreshTimeCount starts a new one when
        // the page is next activated.
        timeCounter.Cancel();
        timeCounter = qo_Timer::Handle();
    }
}

void UIFarmingFragmentBarn::ShowCountdown(std::int32_t remaining) {
    engine::GameObject* clock = SubmitTimeGo.get();
    if (remaining <= 0) {
        if (clock) clock->SetActive(false);
        return;
    }
    if (clock) clock->SetActive(true);
    // Minutes are rounded down but never shown as 0: 3599 seconds give 59, 119 give 1, and 30 also
    // give 1.
    const std::int32_t minutes = remaining < 60 ? 1 : remaining / 60;
    if (engine::Text* text = SubmitTimeText.get()) text->SetText(fmt::format("{0}", minutes) + Text(CountdownSuffix));
}

void UIFarmingFragmentBarn::RefreshContents() {
    engine::log::Info("refersh");
    // Rows are rebuilt from nothing, so the old ones must go first or each refresh would add
    // duplicates. This also hides the countdown, which the first-step branch below shows again.
    ClearContents();
    Farming& farm = Singleton<Farming>::Dock();
    const std::vector<Farming::HarvestItem>& barn = farm.CheckHarvestBarn();
    engine::GameObject* submit = SubmitButton.get();
    // Before the first interval is over the countdown takes the button's place. Afterwards a
    // button that is already active is left alone, so a refresh during ticking doesn't reset its
    // scale.
    if (farm.isInFarmingFirstStep()) {
        if (submit) submit->SetActive(false);
        ShowCountdown(Farming::SingleHarvestCoinTimeInterval - farm.TimeFromLastHarvest());
    } else if (submit && !submit->activeSelf()) {
        submit->SetActive(true);
        submit->transform().SetLocalScale(engine::Vector3(0.f));
        tweens_.push_back(engine::Tweens::Scale(submit->transform(), 1.f, TweenTime));
    }
    // A working copy, because AddDropRow erases the items it merges and the farm's own barn must
    // stay as it is until Submit.
    std::deque<Farming::HarvestItem> queue(barn.begin(), barn.end());
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    while (!queue.empty()) {
        // Copied, not referenced, because pop_front destroys the element while the item is still
        // needed below.
        const Farming::HarvestItem item = queue.front();
        queue.pop_front();
        if (item.Value <= 0) continue;
        // Type 2 is a unit's fragments, with the unit id in Id; type 1 is a record, with Id as its
        // RecordType. The rest are treated as drops and looked up in the drop tables.
        if (item.Type == 2) {
            engine::GameObject* pref = UnitFragmentItemPref.get();
            engine::GameObject* row = pref ? GameObjectExtension::Clone(pref, pref->transform().parent(), true) : nullptr;
            if (!row) continue;
            const UnitVO unit = units.GetUnitVOByID(item.Id);
            PP::SetText(row, "Name", Text(unit.Name));
            PP::SetSprite(row, "BG/Face", GetUnitUiSpriteIconName(unit));
            PP::SetText(row, "BG/count/Text", fmt::format("{0}", item.Value));
            ShowAt(row, "BG/Face/mark", unit.isHeroCreatureUnitVO());
            AllItems.emplace_back(row);
        } else if (item.Type == 1) {
            engine::GameObject* pref = WealthItemPref.get();
            engine::GameObject* row = pref ? GameObjectExtension::Clone(pref, pref->transform().parent(), true) : nullptr;
            if (!row) continue;
            const auto record = static_cast<RecordType>(item.Id);
            const std::int32_t title = RecordTypes::TitleText(record);
            // A record without a title text (0) shows its internal name instead.
            PP::SetText(row, "Name", title ? Text(title) : RecordTypes::Name(record));
            PP::SetSprite(row, "BG/Face", RecordFace);
            PP::SetText(row, "BG/count/Text", fmt::format("{0}", item.Value));
            AllItems.emplace_back(row);
        } else {
            AddDropRow(item, queue);
        }
    }
}

const DropDetailVO* UIFarmingFragmentBarn::DetailOf(const Farming::HarvestItem& item) {
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();
    // For example, type 3 with Id 25 is detail 25, while type -40 with Id 2 is entry 2 of group
    // 40. Type 0 belongs to neither and gives null, so such an item gets no row.
    if (item.Type == 3) return drops.GetDropDetailVOByID(item.Id);
    if (item.Type < 0) return drops.GetDropDetailVOByGroupAndIndex(-item.Type, item.Id);
    return nullptr;
}

// Builds one row for `first` and takes every later drop of the same row out of `queue`, so the
// caller's loop won't show it again. The row thus stands where its first drop was. Two type 17
// drops of one unit, each worth 10, with Values 2 and 3 give 20 + 30 and show "X50".
void UIFarmingFragmentBarn::AddDropRow(const Farming::HarvestItem& first, std::deque<Farming::HarvestItem>& queue) {
    const DropDetailVO* detail = DetailOf(first);
    if (!detail || !IsShownReward(detail->RewardType)) return;
    std::int64_t total = AmountOf(*detail) * first.Value;
    for (auto it = queue.begin(); it != queue.end();) {
        // Records and unit fragments have no drop detail; they stay in the queue for the caller.
        const DropDetailVO* other = (it->Type <= 0 || it->Type == 3) ? DetailOf(*it) : nullptr;
        if (other && SameRow(*detail, *other)) {
            // A matching item with no positive Value adds nothing but is still erased; a negative
            // one would otherwise lower the total.
            if (it->Value > 0) total += AmountOf(*other) * it->Value;
            // Erasing from a deque invalidates its iterators, so the walk goes on from the one
            // erase returns.
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    engine::GameObject* pref = UnitFragmentItemPref.get();
    engine::GameObject* row = pref ? GameObjectExtension::Clone(pref, pref->transform().parent(), true) : nullptr;
    if (!row) return;
    PP::SetSprite(row, "BG/Face", DropFace(*detail), true);
    PP::SetText(row, "BG/count/Text", fmt::format("X{0}", total));
    // The template is shared with the unit fragment rows, whose name and hero mark aren't filled
    // for drops and so are hidden.
    ShowAt(row, "Name", false);
    ShowAt(row, "BG/Face/mark", false);
    AllItems.emplace_back(row);
}

void UIFarmingFragmentBarn::Harvest(engine::GameObject*) {
    // Clicks can still arrive while the panel shrinks; without this check they would submit the
    // harvest again.
    if (closing_) return;
    Singleton<Farming>::Dock().Submit();
    // Comes after Submit so that the lobby redraws with the harvest paid out; an inactive lobby is
    // left alone.
    if (UILobby* lobby = GetPage<UILobby>(); lobby && lobby->isActive()) lobby->RefreshLevelUp2();
    CloseThis();
}

void UIFarmingFragmentBarn::CloseThis() {
    if (closing_) return;
    closing_ = true;
    // Growth that is still running would work against the shrink on the same panel.
    KillTweens();
    if (engine::GameObject* submit = SubmitButton.get(); submit && submit->activeSelf()) {
        tweens_.push_back(engine::Tweens::Scale(submit->transform(), 0.f, TweenTime));
        submit->SetActive(false);
    }
    engine::GameObject* panel = PanelTF.get();
    // With no panel there is no shrink to wait for, so the page closes at once.
    if (!panel) {
        ClosePage<UIFarmingFragmentBarn>();
        return;
    }
    engine::TweenPtr shrink = engine::Tweens::Scale(panel->transform(), 0.f, TweenTime);
    // Closing goes by page class, so the check keeps a late completion from closing the page after
    // this instance is gone.
    std::weak_ptr<int> alive = life_;
    shrink->OnComplete([alive] {
        if (!alive.expired()) ClosePage<UIFarmingFragmentBarn>();
    });
    tweens_.push_back(shrink);
}

// Shared by RefreshContents and Hide. It hides the countdown too, so a caller that wants it must
// call ShowCountdown afterwards.
void UIFarmingFragmentBarn::ClearContents() {
    for (const engine::Ref<engine::GameObject>& row : AllItems)
        if (engine::GameObject* go = row.get()) GameObjectExtension::Destroy(go);
    AllItems.clear();
    if (engine::GameObject* clock = SubmitTimeGo.get(); clock && clock->activeSelf()) clock->SetActive(false);
}

std::string UIFarmingFragmentBarn::GetUnitUiSpriteIconName(const UnitVO& unit) {
    return UnitPortrait::SpriteName(unit) + "_show";
}

} // namespace KV
