/*
 * Runs the daily gift popup: it lists the offers open to the player, shows which were taken today
 * and grants the one that is clicked. Awake finds the page's objects; each Active calls Init,
 * which loads the day's state from the save, rebuilds the gifts and has the sections sized a frame
 * later. A click leads to TakeGift, which grants the contents, marks the gift, saves, and calls
 * Init again, so the page is redrawn from the saved text. Clicks, timers and language events check
 * a weak reference before they touch the page.
 */
#include "ui/rewards/daily/UIDailyGift.h"

#include <algorithm>
#include <utility>

#include "core/collections/Delegate.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVO.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/text/ShownNumber.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/rewards/daily/DailyGiftCountdown.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/treasure/TreasureRoll.h"

namespace KV {
namespace {

using HarvestItem = Farming::HarvestItem;

// The Type values of a received entry. They tell what its Id holds: a RecordType, a unit id or a
// drop detail id, in this order. The same id number under two types therefore makes two entries.
constexpr std::int32_t RecordItem = 1;
constexpr std::int32_t UnitCardItem = 2;
constexpr std::int32_t DropDetailItem = 3;

// Null in gives null out, and SetShown and SetText below accept null, so lookups can be chained
// without a check at each step.
engine::Transform* Find(engine::GameObject* go, const char* path) { return go ? go->transform().Find(path) : nullptr; }

void SetShown(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

std::int32_t MaxMap() { return Model::SaveObject().MaxMap; }

// Finds the entry of this type and id or adds an empty one, so two coin contents in one gift end
// up in a single entry. The reference points into the vector: use it at once, as the next call may
// add an entry and move the others.
HarvestItem& Entry(std::vector<HarvestItem>& received, std::int32_t type, std::int32_t id) {
    for (HarvestItem& item : received)
        if (item.Type == type && item.Id == id) return item;
    return received.emplace_back(HarvestItem{type, id, 0});
}

// The icon of a content item by its kind; empty for a kind that shows none.
std::string ItemIcon(std::int32_t kind) {
    // Kinds 1 to 7 are also the ones GetGiftRechargeVO grants. Keep the two switches in step, or a
    // gift shows something it does not give or gives something it does not show.
    switch (kind) {
    case 1: return "icon_" + RecordTypes::Name(RecordType::Coin);
    case 2: return "icon_" + RecordTypes::Name(RecordType::Diamond);
    case 3: return "icon_Card";
    case 4: return "icon_" + RecordTypes::Name(RecordType::HeroFrag);
    case 5: return "icon_HeroFrag";
    case 6: return "icon_EquipFrag";
    case 7: return "icon_Equip";
    default: return {};
    }
}

// A lobby page that exists but is not activated counts as none, so the grants below skip its
// refresh.
UILobby* ActiveLobby() {
    UILobby* lobby = WQUIPage::GetPage<UILobby>();
    return lobby && lobby->isActivated ? lobby : nullptr;
}

} // namespace

UIDailyGift::UIDailyGift()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False),
      infoUIGos(std::make_unique<std::vector<engine::Ref<engine::GameObject>>>()) {}

// The running tweens and the waiting layout callback are held outside the page too, so they are
// stopped here rather than left to work on after it.
UIDailyGift::~UIDailyGift() {
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
    layoutHandle_.Cancel();
}

void UIDailyGift::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::Transform* bg = root ? root->Find("BG") : nullptr) {
        // The handler holds a weak pointer, so the background object does not keep the page alive.
        UIBaseTrigger::Get(&bg->gameObject())->onClick.Set([self = weak_from_this()](engine::GameObject*) {
            if (auto page = self.lock()) WQUIPage::ClosePage(page.get());
        });
    }
    panel = root ? root->Find("Panel") : nullptr;
    auto object = [this](const char* path) -> engine::GameObject* {
        engine::Transform* t = panel ? panel->Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    DailyGiftBref = object("DailyGift/View/Content/DailyGift/Content/Item");
    DailyGiftParentRect = panel ? panel->Find("DailyGift/View/Content/DailyGift") : nullptr;
    AdSignBref = object("DailyGift/View/Content/AdGift/Content/GiftItem/AD");
    AdGiftBref = object("DailyGift/View/Content/AdGift/Content/GiftItem/ADGift");
    AdGiftParentRect = panel ? panel->Find("DailyGift/View/Content/AdGift") : nullptr;
    // The row template stays hidden; Init activates the copies it makes from it.
    if (DailyGiftBref) DailyGiftBref->SetActive(false);
    ShowTitle();
    std::weak_ptr<char> alive = life_;
    // The event may fire after the page is gone. The weak copy of `life_` has expired by then, and
    // `this` is not touched.
    UILanguageChange::ChangeLanguageEvent().Add(Delegate<>([this, alive] {
        if (!alive.expired()) ShowTitle();
    }));
    // These lines are read once here and reused by each Init: the first two are countdown
    // templates for BindTake, the third is the text of the ad sign.
    buyText = Language(TakenText);
    getAgain = Language(TakenSpecialText);
    removeAdStr = Language(RemoveAdText) + "\n" + Language(RemoveAdText2);
}

void UIDailyGift::ShowTitle() {
    engine::Transform* ch = panel ? panel->Find("Title/ch") : nullptr;
    engine::Transform* en = panel ? panel->Find("Title/en") : nullptr;
    switch (LanguageVODictionary::Area) {
    case LanguageArea::SimpleChinese:
    case LanguageArea::TraditionalChinese:
        SetShown(ch, true);
        SetShown(en, false);
        break;
    case LanguageArea::English:
        SetShown(en, true);
        SetShown(ch, false);
        break;
    // Any other language area leaves both titles as they were.
    default: break;
    }
}

void UIDailyGift::Active() {
    WQUIPage::Active();
    if (panel) {
        // Starting again from zero makes the panel grow on each activation, not just the first
        // one.
        panel->SetLocalScale(engine::Vector3(0.f));
        Keep(engine::Tweens::Scale(*panel, 1.f, GrowTime));
    }
    Init();
}

// Destroys the rows and drops their list, which Init makes anew. The ad gift's item copies are not
// touched here; the next Init removes them.
void UIDailyGift::Hide() {
    DestroyRows();
    infoUIGos.reset();
    WQUIPage::Hide();
}

void UIDailyGift::DestroyRows() {
    // The list is null between Hide and the next Init.
    if (!infoUIGos) return;
    for (auto& row : *infoUIGos)
        if (row) GameObjectExtension::Destroy(row.get());
    infoUIGos->clear();
}

// Loads the state from the save and keeps it only if it was started on the current day. In the
// other cases, which are an empty text, an unreadable one or an earlier day, an empty state starts
// now and is saved at once.
void UIDailyGift::RefreshRechargeDailyState() {
    const SaveObject& save = Model::SaveObject();
    const std::string& text = save.RechargeDaily;
    std::optional<DailyGiftState> read = DailyGiftState::Read(text);
    // An empty text is the normal case of a save without a state, so only a text that fails to
    // parse is logged.
    if (!read && !text.empty())
        engine::log::Warning("[UI] UIDailyGift: the daily gift state \"{}\" cannot be read; no gift counts as taken today",
                             text);
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    // Compares calendar days, not elapsed time: a state started at 23:59 is already replaced two
    // minutes later.
    if (read && TimeHelper::IsSameDay(TimeHelper::SecondsToTicks(read->DailyRefreshTime), TimeHelper::NowTicks())) {
        state = std::move(*read);
        return;
    }
    state = DailyGiftState{};
    state.DailyRefreshTime = now;
    SaveRechargeDailyState();
}

void UIDailyGift::SaveRechargeDailyState() {
    SaveObject& save = Model::SaveObject();
    save.RechargeDaily = state.Write();
    save.Save();
}

// Copies the item template once for each content triple of the offer and sets its icon and count.
// `made`, when given, collects the copies so that the caller can destroy them later; the template
// itself stays hidden.
void UIDailyGift::FillItems(engine::GameObject* itemTemplate, const RechargeVO& offer,
                            std::vector<engine::Ref<engine::GameObject>>* made) {
    if (!itemTemplate) return;
    itemTemplate->SetActive(false);
    if (offer.Amount.size() % 3 != 0)
        engine::log::Warning("[UI] UIDailyGift: gift {} holds {} contents, not whole (kind, count, offer) triples; "
                             "the last {} are not shown",
                             offer.ID, offer.Amount.size(), offer.Amount.size() % 3);
    // The bound `i + 2` stops before an incomplete triple: with 7 numbers the loop runs for i = 0
    // and i = 3, and the seventh is left out.
    for (std::size_t i = 0; i + 2 < offer.Amount.size(); i += 3) {
        const std::int32_t kind = offer.Amount[i];
        const std::int32_t count = offer.Amount[i + 1];
        // A kind that grants nothing shows nothing: a row never shows what Take does not give.
        const std::string icon = ItemIcon(kind);
        if (icon.empty()) {
            engine::log::Warning("[UI] UIDailyGift: gift {} names the content kind {}, which grants nothing; it is "
                                 "not shown",
                                 offer.ID, kind);
            continue;
        }
        engine::GameObject* item = GameObjectExtension::Clone(itemTemplate, true);
        if (!item) continue;
        item->SetActive(true);
        if (made) made->push_back(item);
        engine::Transform& t = item->transform();
        // The item's children are addressed by order: the first carries the icon, the second the
        // count.
        if (t.childCount() > 0)
            if (auto* image = t.GetChild(0)->gameObject().GetComponent<engine::Image>())
                image->SetSprite(SpriteDictionary::GetUISprite(icon));
        if (t.childCount() > 1) SetText(t.GetChild(1), ShownNumber::Count(count));
    }
}

// Shows either the button or the countdown, depending on whether the gift is in today's state.
// `state` must be loaded before this call, which is why Init refreshes it first.
void UIDailyGift::BindTake(engine::GameObject* owner, const RechargeVO& offer, const std::string& countdown) {
    // The mark uses RechargeID, while the click handler below finds the record by ID; the two are
    // separate keys of an offer.
    const bool taken = state.Taken(offer.RechargeID);
    engine::Transform* downTime = Find(owner, "DownTime");
    engine::Transform* button = Find(owner, "Button");
    SetShown(downTime, taken);
    SetShown(button, !taken);
    if (taken) {
        SetText(downTime, DailyGiftCountdown::ToMidnight(countdown));
        return;
    }
    if (!button) return;
    // The handler keeps the id and looks the record up again at the click, so it holds no
    // reference to `offer`.
    const std::int32_t id = offer.ID;
    UIBaseTrigger::Get(&button->gameObject())->onClick.Set([this, alive = std::weak_ptr<char>(life_), id](engine::GameObject*) {
        if (alive.expired()) return;
        if (const RechargeVO* vo = Singleton<RechargeVODictionary>::Dock().m_MapRechargeVO.Find(id)) TakeGift(*vo);
    });
}

// Rebuilds the whole page from the save and the tables. It runs on every activation and after
// every taken gift, so it first removes what the previous run made.
void UIDailyGift::Init() {
    RefreshRechargeDailyState();
    DestroyRows();
    infoUIGos = std::make_unique<std::vector<engine::Ref<engine::GameObject>>>();
    const RechargeVODictionary& recharges = Singleton<RechargeVODictionary>::Dock();
    RechargeVODictionary::Records offers;
    // The furthest world reached limits which offers are listed, so the rows can change as the
    // player advances.
    recharges.GetAllExecutableWorldMallByType(offers, MaxMap(), RechargeType::DailyGift, -1);
    // The stable sort leaves offers with equal Order in the sequence the table returned them.
    std::stable_sort(offers.begin(), offers.end(), [](const RechargeVO* a, const RechargeVO* b) { return a->Order < b->Order; });
    for (const RechargeVO* offer : offers) {
        engine::GameObject* row = DailyGiftBref ? GameObjectExtension::Clone(DailyGiftBref.get(), true) : nullptr;
        // Without a template or a copy there is no row to fill, so the loop ends; the ad gift
        // below is still handled.
        if (!row) break;
        row->SetActive(true);
        infoUIGos->push_back(row);
        SetText(Find(row, "Name"), Language(offer->Name));
        engine::Transform* item = Find(row, "Content/Item");
        FillItems(item ? &item->gameObject() : nullptr, *offer, nullptr);
        BindTake(row, *offer, buyText);
    }

    // The ad gift is filled in place instead of being copied as a row, so its old items must be
    // removed one by one, or each Init would add another set.
    for (auto it = adGiftGoes.rbegin(); it != adGiftGoes.rend(); ++it)
        if (*it) GameObjectExtension::Destroy(it->get());
    adGiftGoes.clear();
    if (const RechargeVO* special = recharges.GetRechargeVo(MaxMap(), static_cast<RechargeType>(AntiADGift), -1)) {
        engine::Transform* item = Find(AdGiftBref.get(), "Content/Item");
        FillItems(item ? &item->gameObject() : nullptr, *special, &adGiftGoes);
        BindTake(AdGiftBref.get(), *special, getAgain);
        SetText(Find(AdSignBref.get(), "Discrib"), removeAdStr);
    } else {
        // With no ad gift on offer, both its button and its countdown are hidden, so neither is
        // left over from an earlier fill.
        SetShown(Find(AdGiftBref.get(), "Button"), false);
        SetShown(Find(AdGiftBref.get(), "DownTime"), false);
    }
    FitSections();
}

// Gives each section the height of its first child and then scrolls the list from ScrollStart to
// 1. The work waits for the next frame, so the heights are read after Init has finished changing
// the rows.
void UIDailyGift::FitSections() {
    // Two fills in quick succession leave one pending callback, the later one.
    layoutHandle_.Cancel();
    qo_Timer::NextFrameExecute(qo_Timer::Callback([self = weak_from_this()] {
                                   auto page = self.lock();
                                   if (!page) return;
                                   auto& gift = static_cast<UIDailyGift&>(*page);
                                   for (engine::Transform* section : {gift.DailyGiftParentRect.get(), gift.AdGiftParentRect.get()}) {
                                       auto* rect = dynamic_cast<engine::RectTransform*>(section);
                                       if (!rect || rect->childCount() == 0) continue;
                                       // Only the height follows the child; the section keeps its
                                       // own width.
                                       if (auto* first = dynamic_cast<engine::RectTransform*>(rect->GetChild(0)))
                                           rect->SetSizeDelta({rect->sizeDelta().x, first->rect().height});
                                   }
                                   engine::Transform* view = gift.panel ? gift.panel->Find("DailyGift") : nullptr;
                                   auto* scroll = view ? view->gameObject().GetComponent<engine::ScrollRect>() : nullptr;
                                   if (!scroll) return;
                                   scroll->SetVerticalNormalizedPosition(ScrollStart);
                                   auto tween = engine::Tweens::Float(ScrollStart, 1.f, ScrollTime,
                                                                      [ref = engine::Ref<engine::ScrollRect>(scroll)](float v) {
                                                                          // The tween can outlast the scroll view, so it holds
                                                                          // a Ref and checks it on each step.
                                                                          if (ref) ref->SetVerticalNormalizedPosition(v);
                                                                      });
                                   tween->SetEase(engine::Ease::Linear);
                                   gift.Keep(tween);
                               }),
                               &layoutHandle_);
}

// Grants one gift, marks it as taken and saves the stores it touched, then redraws the page.
void UIDailyGift::TakeGift(const RechargeVO& recharge) {
    {
        // The gift's contents and its mark for today reach the store together.
        DataBase::SavePoint point("daily gift", [](bool written) {
            if (!written)
                engine::log::Warning("[UI] UIDailyGift: a daily gift was not written; it is written with the next save");
        });
        // Changes the levels, equipment and records in memory; the four save calls below then pass
        // them on, the day's mark last.
        GetGiftRechargeVO(recharge);
        state.Take(recharge.RechargeID, TimeHelper::ClientNowSeconds());
        Singleton<LevelSystem>::Dock().Save();
        Singleton<EquipSystem>::Dock().Save();
        RecordCentre::Save();
        SaveRechargeDailyState();
    }
    // Must come after SaveRechargeDailyState: Init replaces `state` with what it reads from the
    // save text, so an unsaved mark would be lost and the button would return. The block above
    // also closes the save point first.
    Init();
}

// Walks the same triples as FillItems, grants each by its kind and collects what was given for the
// popup. Kinds 1 and 2 use the count; kinds 3 to 7 ignore it and roll the offer named by the third
// number.
void UIDailyGift::GetGiftRechargeVO(const RechargeVO& recharge) {
    std::vector<HarvestItem> received;
    const RechargeVODictionary& recharges = Singleton<RechargeVODictionary>::Dock();
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();
    for (std::size_t i = 0; i + 2 < recharge.Amount.size(); i += 3) {
        const std::int32_t kind = recharge.Amount[i], count = recharge.Amount[i + 1], referenced = recharge.Amount[i + 2];
        switch (kind) {
        case 1:
        case 2: {
            const RecordType type = kind == 1 ? RecordType::Coin : RecordType::Diamond;
            Entry(received, RecordItem, static_cast<std::int32_t>(type)).Push(count);
            RecordCentre::GetRecord(type, count, 0);
            break;
        }
        case 3: {
            const RechargeVO* offer = recharges.GetRechargeVoByRechargeID(referenced, MaxMap(), -1);
            // A missing offer skips this content only; the loop goes on with the next triple.
            if (!offer) {
                engine::log::Warning("[UI] UIDailyGift: gift {} names offer {}, which is missing; its cards are not given",
                                     recharge.ID, referenced);
                break;
            }
            for (const auto& [unit, cards] : TreasureRoll::RollUnitCards(*offer)) {
                Singleton<LevelSystem>::Dock().ChangeCard(unit, cards, LevelStruct::UnitLevel);
                Entry(received, UnitCardItem, unit).Push(cards);
                // The lobby is refreshed after the cards are added, so its node can show the new
                // number.
                if (UILobby* lobby = ActiveLobby()) lobby->RefreshLevelUpNode(unit);
            }
            break;
        }
        // These four kinds differ in their icon, not in how they are granted: each rolls drops
        // from the offer it names.
        case 4:
        case 5:
        case 6:
        case 7: {
            const RechargeVO* offer = recharges.GetRechargeVoByRechargeID(referenced, MaxMap(), -1);
            if (!offer) {
                engine::log::Warning("[UI] UIDailyGift: gift {} names offer {}, which is missing; its drops are not given",
                                     recharge.ID, referenced);
                break;
            }
            for (std::int32_t detailId : TreasureRoll::RollDrops(*offer)) {
                const DropDetailVO* detail = drops.GetDropDetailVOByID(detailId);
                if (!detail) continue;
                // A detail rolled twice is pushed twice onto the same entry, so the popup lists it
                // once.
                Entry(received, DropDetailItem, detailId).Push(1);
                TreasureRoll::GrantDrop(*detail);
                UILobby* lobby = ActiveLobby();
                if (lobby && detail->RewardType == 15) lobby->RefreshHeroLevelView();
                if (lobby && detail->RewardType == 17) lobby->RefreshLevelUpNode(detail->RewardValue);
            }
            break;
        }
        default: break;
        }
        // Stands inside the loop, and `received` grows over the whole gift: for coins followed by
        // diamonds the popup first gets the coins, then both. Nothing is shown while the list is
        // empty.
        if (!received.empty())
            if (UIDailyGiftGet* popup = WQUIPage::ShowPage<UIDailyGiftGet>()) popup->ShowGetItems(received);
    }
}

// Holds the tween so that the destructor can kill it. Finished ones are dropped first, which keeps
// the list from growing each time the page opens.
void UIDailyGift::Keep(std::shared_ptr<engine::Tween> tween) {
    std::erase_if(tweens_, [](const std::shared_ptr<engine::Tween>& t) { return !t || !t->IsActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace KV
