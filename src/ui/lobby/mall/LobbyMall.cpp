/*
 * Builds the shop's groups and rows from the recharge table, sells its coin and diamond packs, and
 * keeps the shop tab's dot and the level-box buttons current. InitMall feeds the mall records to
 * RefreshRechargeView, which finds or makes the type's group, takes a row through TakeRow and
 * fills it as a video row or a priced row. Click handlers carry a record ID, look the record up
 * afresh, and for a pack let Charge take the price before anything is credited. The group and row
 * maps live on the lobby page.
 */
#include "ui/lobby/mall/LobbyMall.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "progression/lobby/Gift.h"
#include "core/helpers/TimeHelper.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/mall/MallRowParts.h"
#include "contracts/IChestPage.h"
#include "contracts/Services.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/lobby/shell/UILobby.h"

namespace KV {

using namespace mall_parts;

namespace {

// The order here is the order in which ForEachMallRecord visits the types, and so the order in
// which InitMall first makes their groups. StageTreasure is not in the list; RefreshLevelBoxBtn
// reads it by itself.
constexpr RechargeType MallTypes[] = {RechargeType::Card, RechargeType::Frag,    RechargeType::Equip,
                                      RechargeType::Coin, RechargeType::Diamond, RechargeType::DailySell};

const char* TitleBarSprite(std::int32_t type) {
    switch (static_cast<RechargeType>(type)) {
        case RechargeType::Coin:
        case RechargeType::Diamond: return "shangdian-biaotilan02";
        case RechargeType::DailySell: return "shangdian-biaotilan03";
        default: return "shangdian-biaotilan01";
    }
}

} // namespace

LobbyMall::LobbyMall(UILobby& page) : page_(page) {}

engine::GameObject* LobbyMall::GroupTemplate() {
    // The template is looked up once and then kept. While the content strip or the path under it
    // is not there, the result is null and the next call looks again.
    if (!groupTemplate_)
        if (engine::Transform* content = page_.contentT.get())
            if (engine::Transform* group = content->Find("Shop/Viewport/Content/Group"))
                groupTemplate_ = &group->gameObject();
    return groupTemplate_.get();
}

std::int32_t LobbyMall::MaxMap() const { return Model::NormalSave().MaxMap; }

// The body of this template is in this source file, so a call from another file would not link. A
// new record list is fetched for each type with the present MaxMap, and null entries are skipped,
// so visitors may take a reference.
template <typename F>
void LobbyMall::ForEachMallRecord(F&& visit) const {
    const RechargeVODictionary& table = Singleton<RechargeVODictionary>::Dock();
    for (RechargeType type : MallTypes) {
        RechargeVODictionary::Records records;
        table.GetAllExecutableWorldMallByType(records, MaxMap(), type, -1);
        for (const RechargeVO* record : records)
            if (record) visit(*record);
    }
}

std::string LobbyMall::TypeName(std::int32_t type) {
    // These names become part of the group and row names, and TakeRow searches row names for
    // Empty, Spacial, AD and Normal. A type name must not contain any of these, with the same
    // capitals, or rows would be mistaken for another kind.
    switch (static_cast<RechargeType>(type)) {
        case RechargeType::Card: return "Card";
        case RechargeType::Frag: return "Frag";
        case RechargeType::Equip: return "Equip";
        case RechargeType::Coin: return "Coin";
        case RechargeType::Diamond: return "Diamond";
        case RechargeType::DailySell: return "DailySell";
        default: return {};
    }
}

std::int32_t LobbyMall::GroupTitle(std::int32_t type) {
    switch (static_cast<RechargeType>(type)) {
        case RechargeType::Card: return 900101;
        case RechargeType::Frag: return 900102;
        case RechargeType::Equip: return 900106;
        case RechargeType::Coin: return 900104;
        case RechargeType::Diamond: return 900103;
        case RechargeType::DailySell: return 900107;
        default: return -1;
    }
}

engine::GameObject* LobbyMall::Group(RechargeType type) const {
    auto it = page_.RechargeGroups.find(static_cast<std::int32_t>(type));
    return it == page_.RechargeGroups.end() ? nullptr : it->second.get();
}

engine::GameObject* LobbyMall::Row(const RechargeVO& record) const {
    // Orders start at 1 and map to index Order - 1, so order 3 reads rows[2]. The test for orders
    // below 1 keeps order 0 from reading rows[-1], and an order past the end gives null. The
    // result can also be an empty placeholder that TakeRow made for a gap.
    auto it = page_.RechargeViewGos.find(record.Type);
    if (it == page_.RechargeViewGos.end() || record.Order < 1) return nullptr;
    const auto& rows = it->second;
    return static_cast<std::size_t>(record.Order) <= rows.size() ? rows[record.Order - 1].get() : nullptr;
}

// ---- Building the groups ----

void LobbyMall::InitMall() {
    // The clocks go first, because filling a video row in its cool-down starts a new timer. The
    // daily sells are restructured before the rows are filled, because FillDailySellRow looks its
    // offer up among them. The daily group is placed last, once it exists.
    page_.ClearGiftClocks();
    Singleton<RechargeVODictionary>::Dock().RestructureDailySells();
    ForEachMallRecord([this](const RechargeVO& record) { RefreshRechargeView(record); });
    PlaceDailySellGroup();
}

engine::GameObject* LobbyMall::MakeGroup(std::int32_t type) {
    engine::GameObject* templ = GroupTemplate();
    engine::GameObject* group = GameObjectExtension::Clone(templ, true);
    if (!group) return nullptr;
    group->SetName(templ->name() + TypeName(type));
    SetSprite(Part(group, "TitleBg"), TitleBarSprite(type));
    SetShown(Part(group, "TitleBg/Info"), type == static_cast<std::int32_t>(RechargeType::DailySell));
    page_.RechargeGroups[type] = group;
    return group;
}

void LobbyMall::RefreshRechargeView(const RechargeVO& record) {
    if (!GroupTemplate()) {
        LobbyPages::SkipOnce("the mall (the page has no group template)");
        return;
    }
    engine::GameObject* group = Group(static_cast<RechargeType>(record.Type));
    if (!group) group = MakeGroup(record.Type);
    if (!group) return;
    if (auto* title = group->GetComponentInChildren<engine::RichText>(true)) title->SetText(Text(GroupTitle(record.Type)));
    page_.RechargeViewGos[record.Type];

    if (!MallPrice::HasKnownBits(record)) {
        engine::log::Warning("[UI] UILobby: mall offer {} has the payment bits {}; it gets no row", record.ID,
                             MallPrice::Bits(record));
        return;
    }
    const MallPayment kind = MallPrice::KindNow(record);
    // CostType[1] names the gift and CostType[2] the daily limit, so a video offer needs at least
    // three entries. RefreshAdRow indexes both without a test of its own and relies on this one.
    if (kind == MallPayment::AD && record.CostType.size() < 3) {
        engine::log::Warning("[UI] UILobby: video offer {} names no gift and no daily limit; it gets no row", record.ID);
        return;
    }
    if (record.Order < 1) {
        engine::log::Warning("[UI] UILobby: mall offer {} has the order {}; it gets no row", record.ID, record.Order);
        return;
    }
    engine::GameObject* row = TakeRow(record, kind, *group);
    if (!row) return;
    // The title bar and the five templates take the child places 0 to 5, so order 1 goes to place
    // 6 and order 3 to place 8.
    row->transform().SetSiblingIndex(record.Order + RowsStart);
    if (kind == MallPayment::AD) FillAdRow(record, *row);
    else FillPricedRow(record, kind, *row);
}

engine::GameObject* LobbyMall::TakeRow(const RechargeVO& record, MallPayment kind, engine::GameObject& group) {
    auto& rows = page_.RechargeViewGos[record.Type];
    if (rows.size() < static_cast<std::size_t>(record.Order)) rows.resize(static_cast<std::size_t>(record.Order));
    const bool daily = record.Type == static_cast<std::int32_t>(RechargeType::DailySell);
    if (engine::GameObject* old = rows[record.Order - 1].get()) {
        const std::string& name = old->name();
        auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
        // A row's kind is read from its name, which starts with the name of the template it was
        // cloned from, so renaming a template can break this test. A priced row whose offer now
        // asks for a video fails the last part and is replaced.
        const bool keep = !has("Empty") && (!daily || has("Spacial")) && has(kind == MallPayment::AD ? "AD" : "Normal");
        if (keep) return old;
        GameObjectExtension::Destroy(old);
        // The slot is emptied at once, so that it does not point at the destroyed row if no new
        // one can be made.
        rows[record.Order - 1] = {};
    }
    engine::Transform& parent = group.transform();
    auto make = [&](int templateChild, std::int32_t order) -> engine::GameObject* {
        if (templateChild >= parent.childCount()) {
            engine::log::Warning("[UI] UILobby: the mall group has no row template {}", templateChild);
            return nullptr;
        }
        engine::GameObject& templ = parent.GetChild(templateChild)->gameObject();
        engine::GameObject* made = GameObjectExtension::Clone(&templ, true);
        if (made) made->SetName(templ.name() + TypeName(record.Type) + std::to_string(order));
        return made;
    };
    // Gaps before this order get placeholders, so that child places and orders stay in step. If
    // order 3 comes first, placeholders go to places 6 and 7 and the row to place 8; the Empty
    // test above replaces them when orders 1 and 2 arrive. Without an empty template the loop
    // stops, but the row itself is still made.
    for (std::int32_t order = 1; order < record.Order; ++order) {
        if (rows[order - 1]) continue;
        engine::GameObject* empty = make(EmptyTemplate, order);
        if (!empty) break;
        empty->transform().SetSiblingIndex(order + RowsStart);
        rows[order - 1] = empty;
    }
    engine::GameObject* row =
        make(daily ? DailySellTemplate : kind == MallPayment::AD ? AdTemplate : PricedTemplate, record.Order);
    if (!row) return nullptr;
    if (daily && row->transform().childCount() > SoldOutChild)
        row->transform().GetChild(SoldOutChild)->gameObject().SetActive(false);
    rows[record.Order - 1] = row;
    return row;
}

// ---- Priced rows ----

void LobbyMall::ShowCost(const RechargeVO& record, MallPayment kind, engine::GameObject& row,
                         std::int32_t noKeyPrice) {
    SetSprite(Part(&row, "Expenditure/Cost/Icon"), "icon_" + RecordTypes::Name(MallPrice::Record(kind)));
    engine::GameObject* num = Part(&row, "Expenditure/Cost/Num");
    if (kind != MallPayment::Key) {
        SetText(num, fmt::format("{}", MallPrice::PriceIn(record, kind)));
        return;
    }
    const std::int32_t keys = RecordCentre::CheckRecord(RecordType::Key, 0);
    // Key offers show the keys held against the price: 3 keys for a price of 5 gives 3/5 in red, 5
    // keys gives 5/5 in the plain colour. noKeyPrice is used only when the record lists no price.
    const std::int32_t price = record.Price.empty() ? noKeyPrice : MallPrice::KeyPrice(record);
    const std::string cost = fmt::format("{}/{}", keys, price);
    SetText(num, keys < price ? fmt::format("<color=red>{}</color>", cost) : cost);
}

void LobbyMall::FillPricedRow(const RechargeVO& record, MallPayment kind, engine::GameObject& row) {
    const std::int32_t keys = RecordCentre::CheckRecord(RecordType::Key, 0);
    SetShown(Part(&row, "Dot"), kind == MallPayment::Key && keys >= MallPrice::KeyPrice(record));
    SetShown(Part(&row, "Discount"), false);
    ShowCost(record, kind, row, 10);

    std::string text;
    std::string picture = fmt::format("box_{}", record.Icon);
    const std::int32_t id = record.ID;
    UIBaseTrigger* trigger = UIBaseTrigger::Get(&row);
    // The click handlers hold a weak pointer and the record's ID, so they neither keep the mall
    // alive nor hold on to a record pointer. weak_from_this needs the mall to be owned by a
    // shared_ptr; otherwise the clicks would do nothing.
    std::weak_ptr<LobbyMall> self = weak_from_this();
    switch (static_cast<RechargeType>(record.Type)) {
        case RechargeType::Coin:
        case RechargeType::Diamond: {
            text = record.Amount.empty() ? std::string() : fmt::format("{}", record.Amount[0]);
            picture = record.Type == static_cast<std::int32_t>(RechargeType::Coin)
                          ? fmt::format("shangcheng-jinbi{}", record.Order)
                          : fmt::format("shangchengicon-zuanshi{}", record.Order);
            trigger->onClick.Set([self, id](engine::GameObject* go) {
                if (auto mall = self.lock()) mall->OnPackClick(id, go);
            });
            break;
        }
        case RechargeType::DailySell: {
            // FillDailySellRow sets the click handler itself and hands back only the text and
            // picture, which are written below as for the other types.
            const RowFace face = FillDailySellRow(record, row);
            text = face.text;
            picture = face.picture;
            break;
        }
        default:
            text = Text(record.Name);
            trigger->onClick.Set([self, id](engine::GameObject*) {
                auto mall = self.lock();
                const RechargeVO* vo = Singleton<RechargeVODictionary>::Dock().m_MapRechargeVO.Find(id);
                if (mall && vo) mall->OpenChest(*vo);
            });
            break;
    }
    SetText(Part(&row, "numBg/Num"), text);
    SetSprite(Part(&row, "Icon"), picture);
}

void LobbyMall::OnPackClick(std::int32_t recordId, engine::GameObject* row) {
    const RechargeVO* vo = Singleton<RechargeVODictionary>::Dock().m_MapRechargeVO.Find(recordId);
    if (!vo || vo->Amount.empty()) return;
    // Worked out again now: the amounts may have changed since the row was filled.
    const MallPayment kind = MallPrice::KindNow(*vo);
    // The price is taken before anything is given, so a refused charge ends the click with no
    // credit and no analytics event.
    if (!Charge(*vo, kind)) return;
    const RecordType gain = vo->Type == static_cast<std::int32_t>(RechargeType::Coin) ? RecordType::Coin
                                                                                       : RecordType::Diamond;
    page_.FlyEffect(gain, vo->Amount[0], row);
    Singleton<SDK>::Dock().Custom(CustomData::ExpendDiamond::MainKey, CustomData::ExpendDiamond::ClickCount,
                                  fmt::format("{}-{}", vo->ID, vo->Order));
}

bool LobbyMall::Charge(const RechargeVO& record, MallPayment kind) {
    // Video offers and offers without a payment have no record to take a price from. An offer with
    // no price in its kind is refused below as well, rather than sold for nothing.
    if (kind == MallPayment::AD || kind == MallPayment::None) return false;
    if (!MallPrice::Priced(record, kind)) {
        engine::log::Warning("[UI] UILobby: mall offer {} has no price in {}; not sold", record.ID,
                             RecordTypes::Name(MallPrice::Record(kind)));
        return false;
    }
    if (RecordCentre::ConsumeRecord(MallPrice::Record(kind), MallPrice::PriceIn(record, kind), 0)) return true;
    if (kind == MallPayment::Key) {
        engine::log::Info("[UI] UILobby: too few keys for mall offer {}", record.ID);
        return false;
    }
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>())
        popup->SetTips(kind == MallPayment::Diamond ? NoDiamondsTip : NoCoinsTip);
    return false;
}

void LobbyMall::OpenChest(const RechargeVO& record) {
    IChestPage& links = Services::Get<IChestPage>();
    links.OpenTreasure(record);
}

// ---- The shop tab's dot and the level boxes ----

void LobbyMall::RefreshTreasureBox() {
    int count = 0;
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    ForEachMallRecord([&](const RechargeVO& record) {
        engine::GameObject* row = Row(record);
        if (!row || !MallPrice::HasKnownBits(record)) return;
        const MallPayment kind = MallPrice::KindNow(record);
        if (kind == MallPayment::AD) {
            if (record.CostType.size() < 3) return;
            const GiftStruct& gift = Singleton<Gift>::Dock().GetGiftInfoByIndex(record.CostType[1]);
            if (gift.Count < record.CostType[2] && gift.NextTime < now) ++count;
            return;
        }
        if (kind == MallPayment::Key) {
            ShowCost(record, kind, *row, 1);
            ++count;
            return;
        }
        SetShown(Part(row, "Dot"), false);
        ShowCost(record, kind, *row, 1);
    });
    // The costs on the rows are refreshed even before the unlock stage is reached; only the tab's
    // dot waits for it. Returning before the loop would leave the key counts on the rows stale.
    if (MaxMap() < Define::Setting::DefaultUnlockMallStage) return;
    engine::Transform* menu = page_.menuT.get();
    if (menu && menu->childCount() > 0) SetShown(Part(&menu->GetChild(0)->gameObject(), "Dot"), count > 0);
}

void LobbyMall::RefreshLevelBoxBtn() {
    if (!page_.SilverBoxBtn) page_.SilverBoxBtn = page_.worldLevelBoxBtn;
    const RechargeVO* vo = Singleton<RechargeVODictionary>::Dock().GetRechargeVo(Model::NormalSave().MapID,
                                                                                 RechargeType::StageTreasure, 1);
    const std::int32_t silver = RecordCentre::CheckRecord(RecordType::Silver, 0);
    const bool priced = vo && !vo->Price.empty();
    if (!priced)
        engine::log::Warning("[UI] UILobby: world {} has no priced stage treasure; the level boxes stay shut",
                             Model::NormalSave().MapID);
    // The 0 is only for display: any silver count would reach it, which is why open also asks for
    // priced. With 15 silver and a price of 20 the boxes show 15/20, greyed and disabled; at 20
    // silver they are enabled.
    const std::int32_t price = priced ? static_cast<std::int32_t>(vo->Price[0]) : 0;
    const bool open = priced && silver >= price;
    for (engine::GameObject* box : {page_.worldLevelBoxBtn.get(), page_.challengeLevelBoxBtn.get()}) {
        if (!box) continue;
        SetText(Part(box, "Image/Text"), fmt::format("{}/{}", silver, price));
        SetShown(Part(box, "Dot"), open);
        UIBaseTrigger::Get(box)->SetEnabled(open);
        SetGrey(box, !open);
        SetGrey(Part(box, "Image/ICon"), !open);
    }
}

} // namespace KV
