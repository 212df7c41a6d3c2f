/*
 * Fills the daily-sell rows, sells their goods, moves the group up or down the shop and counts
 * down to the next day. A row's offer comes from the recharge table by record ID; a click charges
 * the price, reports the sale to the table, credits the goods by kind and places the group again.
 * The countdown lowers toNextDaySeconds on the lobby page, and at its end OnNextDay restructures
 * the offers, refills the rows and starts the next countdown.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/widgets/DailySellClock.h"
#include "ui/lobby/mall/LobbyMall.h"
#include "ui/lobby/mall/MallRowParts.h"
#include "ui/lobby/shell/UILobby.h"

// The daily sells: the day's offers of the mall table, each sold once, the sold ones
// at the end of the shop, and the countdown to the next day's offers.

namespace KV {

using namespace mall_parts;

namespace {

// Goods kinds of a daily-sell offer that is not a unit offer.
constexpr std::int32_t UnitFragments = 17, Equipment = 18, SilverGoods = 19;

// The record a goods kind credits through the fly effect; None for the other kinds.
RecordType GoodsRecord(std::int32_t kind) {
    // Unit fragments and equipment give None here though they are known kinds: OnDailySellClick
    // hands them to the level and equipment systems instead.
    switch (kind) {
        case 12: return RecordType::EquipFrag0;
        case 13: return RecordType::EquipFrag1;
        case 14: return RecordType::EquipFrag2;
        case 15: return RecordType::HeroFrag;
        case SilverGoods: return RecordType::Silver;
        default: return RecordType::None;
    }
}

std::int32_t GoodsTitle(std::int32_t kind) {
    // Equipment has no title here, as its row takes the name of the offered item.
    switch (kind) {
        case 12: return 920105;
        case 13: return 920106;
        case 14: return 920107;
        case 15: return 920109;
        case UnitFragments: return 920108;
        case SilverGoods: return LobbyMall::SilverTitle;
        default: return -1;
    }
}

// A first amount other than 0 marks a unit offer, whose Key is a unit ID and not a goods kind.
// This must be tested before Key is compared with the kinds: unit 17 would otherwise pass for unit
// fragments.
bool UnitOffer(const RechargeVO& record) { return !record.Amount.empty() && record.Amount[0] != 0; }

// Values holds the count at 0, the unit or weapon ID at 1 and the quality at 2. A missing entry
// reads as 0, so an offer with no values has a count of 0 and is not for sale.
std::int32_t Value(const DailySellOffer& offer, std::size_t at) {
    return at < offer.Values.size() ? offer.Values[at] : 0;
}

const EquipVO* OfferedEquipment(const DailySellOffer& offer) {
    return Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(Value(offer, 1), Value(offer, 2));
}

// The picture of a unit offer's unit, as the lobby's previews show it.
std::string UnitShowSprite(std::int32_t unitId) {
    const std::string name = UnitPortrait::SpriteName(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId));
    return name.empty() ? name : name + "_show";
}

} // namespace

bool LobbyMall::ForSale(const DailySellOffer& offer) { return !offer.Bought && Value(offer, 0) > 0; }

LobbyMall::RowFace LobbyMall::FillDailySellRow(const RechargeVO& record, engine::GameObject& row) {
    RowFace face;
    const DailySellOffer* offer = Singleton<RechargeVODictionary>::Dock().GetDailySell(record.ID);
    // Without an offer the face stays empty, and FillPricedRow then writes an empty text and
    // picture name.
    if (!offer) {
        engine::log::Warning("[UI] UILobby: daily sell {} is not among today's offers", record.ID);
        return face;
    }
    // Set on every fill: a kept row may show an offer of another day.
    if (row.transform().childCount() > SoldOutChild)
        SetShown(&row.transform().GetChild(SoldOutChild)->gameObject(), !ForSale(*offer));
    // The count is shown without its sign: -3 reads X3, and ForSale has already marked that row as
    // sold out.
    SetText(Part(&row, "Count/Text"), fmt::format("X{}", std::abs(Value(*offer, 0))));
    if (UnitOffer(record)) {
        face.text = Text(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(offer->Key).Name);
        face.picture = UnitShowSprite(offer->Key);
    } else if (offer->Key == UnitFragments) {
        face.text = Text(GoodsTitle(offer->Key));
        face.picture = fmt::format("fragments-{}", Value(*offer, 1));
    } else if (offer->Key == Equipment) {
        const EquipVO* equip = OfferedEquipment(*offer);
        face.text = Text(equip ? equip->Name : -1);
        face.picture = equip ? fmt::format("equip_{}", equip->Icon) : std::string();
    } else if (GoodsRecord(offer->Key) != RecordType::None) {
        face.text = Text(GoodsTitle(offer->Key));
        face.picture = "icon_" + RecordTypes::Name(GoodsRecord(offer->Key));
    } else {
        face.text = Text(-1);
        face.picture = fmt::format("box_{}", record.Icon);
    }
    std::weak_ptr<LobbyMall> self = weak_from_this();
    const std::int32_t id = record.ID;
    UIBaseTrigger::Get(&row)->onClick.Set([self, id](engine::GameObject* go) {
        if (auto mall = self.lock()) mall->OnDailySellClick(id, go);
    });
    return face;
}

void LobbyMall::OnDailySellClick(std::int32_t recordId, engine::GameObject* row) {
    RechargeVODictionary& table = Singleton<RechargeVODictionary>::Dock();
    const RechargeVO* record = table.m_MapRechargeVO.Find(recordId);
    const DailySellOffer* held = table.GetDailySell(recordId);
    if (!record || !held || !row || !ForSale(*held)) return;
    // A copy is kept because held points into the table, whose entry may change in TickDailySells;
    // the goods below are credited from the copy.
    const DailySellOffer offer = *held;
    const bool unit = UnitOffer(*record);
    // Unknown kinds leave before Charge, so this method takes no price for them.
    if (!unit && offer.Key != UnitFragments && offer.Key != Equipment && GoodsRecord(offer.Key) == RecordType::None) {
        // Goods of no known kind: the chest page shows what the record holds.
        OpenChest(*record);
        return;
    }
    // The kind is worked out again now, as the row shows it after the last refresh.
    if (!Charge(*record, MallPrice::KindNow(*record))) return;
    // The sale is reported only after the charge went through, so a failed charge leaves the offer
    // for sale.
    table.TickDailySells(*record);

    const std::int32_t n = Value(offer, 0);
    if (unit) {
        LevelSystem& levels = Singleton<LevelSystem>::Dock();
        levels.ChangeCard(offer.Key, n, 0);
        levels.Save();
        page_.CardFly(n, row, UnitShowSprite(offer.Key));
        page_.RefreshLevelUpNode(offer.Key);
    } else if (offer.Key == UnitFragments) {
        LevelSystem& levels = Singleton<LevelSystem>::Dock();
        levels.ChangeCard(Value(offer, 1), n, 1);
        levels.Save();
        page_.CardFly(n, row, fmt::format("fragments-{}", Value(offer, 1)));
        page_.RefreshLevelUpNode(Value(offer, 1));
    } else if (offer.Key == Equipment) {
        EquipSystem& equipment = Singleton<EquipSystem>::Dock();
        // Values of 2, 31, 4 push weapon 31 of quality 4 twice, one call for each piece.
        for (std::int32_t i = 0; i < n; ++i) equipment.PushNewWeapon(Value(offer, 1), Value(offer, 2), 1);
        equipment.Save();
        const EquipVO* equip = OfferedEquipment(offer);
        page_.CardFly(n, row, equip ? fmt::format("equip_{}", equip->Icon) : std::string());
    } else {
        // GoodsRecord cannot give None here, since such kinds returned before the charge.
        page_.FlyEffect(GoodsRecord(offer.Key), n, row);
    }
    Singleton<SDK>::Dock().Custom(CustomData::ExpendDiamond::MainKey, CustomData::ExpendDiamond::ClickCount,
                                  fmt::format("{}-{}", record->ID, record->Order));
    if (row->transform().childCount() > SoldOutChild)
        SetShown(&row->transform().GetChild(SoldOutChild)->gameObject(), true);
    PlaceDailySellGroup();
}

void LobbyMall::PlaceDailySellGroup() {
    engine::GameObject* group = Group(RechargeType::DailySell);
    if (!group) return;
    // A missing offer list counts as nothing for sale, so the group goes to the end.
    bool anyForSale = false;
    if (const auto& offers = Singleton<RechargeVODictionary>::Dock().DailySells)
        for (const DailySellOffer& offer : *offers) anyForSale = anyForSale || ForSale(offer);
    if (anyForSale) group->transform().SetAsFirstSibling();
    else group->transform().SetAsLastSibling();
}

// ---- The countdown to the next day ----

void LobbyMall::SetDailySellCounting() {
    // An earlier countdown is cancelled first; two timers would both lower toNextDaySeconds and
    // the clock would run at double speed.
    qo_Timer::Cancel(&page_.dailySellCountingHandle);
    if (!Group(RechargeType::DailySell)) return;
    page_.toNextDaySeconds = TimeHelper::GetSecondsToNextDay(TimeHelper::NowTicks());
    const std::string format = Text(CountdownText);
    std::weak_ptr<LobbyMall> self = weak_from_this();
    // The tick lowers the count before showing it, and the first run has no delay. With 10 seconds
    // left there are 11 runs, a second apart, for 9 down to -1; the extra run makes the timer end
    // with the day and not a second early.
    qo_Timer::In(
        0.f,
        [self, format] {
            if (auto mall = self.lock()) mall->OnCountdownTick(format);
        },
        static_cast<int>(page_.toNextDaySeconds + 1), 1.f,
        [self] {
            if (auto mall = self.lock()) mall->OnNextDay();
        },
        &page_.dailySellCountingHandle);
}

void LobbyMall::ClearDailySellCounting() {
    qo_Timer::Cancel(&page_.dailySellCountingHandle);
    page_.toNextDaySeconds = 0;
}

void LobbyMall::OnCountdownTick(const std::string& format) {
    const std::int64_t left = --page_.toNextDaySeconds;
    // The last run gets -1 here and leaves the text at 0 seconds left.
    if (left < 0) return;
    SetText(Part(Group(RechargeType::DailySell), "TitleBg/Info"), DailySellClock::Text(format, left));
}

void LobbyMall::OnNextDay() {
    RechargeVODictionary& table = Singleton<RechargeVODictionary>::Dock();
    // The new offers must be in the table before the rows are refilled, since kept rows read their
    // goods and their sold-out mark from there.
    table.RestructureDailySells();
    RechargeVODictionary::Records records;
    table.GetAllExecutableWorldMallByType(records, MaxMap(), RechargeType::DailySell, -1);
    for (const RechargeVO* record : records)
        if (record) RefreshRechargeView(*record);
    if (engine::GameObject* group = Group(RechargeType::DailySell)) group->transform().SetAsFirstSibling();
    ClearDailySellCounting();
    SetDailySellCounting();
}

} // namespace KV
