/*
 * Fills the shop's video rows, runs their cool-down clocks and pays out a watched video. A click
 * goes from OnAdClick through the SDK's success callback to OnAdWatched, which gives the reward,
 * records the use in the gift store and then calls RefreshGiftClocks to redraw the rows. The
 * gift's Count and NextTime are the state that the rows, the clocks and the clicks share.
 * RefreshAdRow expects a record with at least three CostType entries, which its callers check.
 */
#include <fmt/format.h>

#include <memory>

#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "progression/lobby/Gift.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/mall/LobbyMall.h"
#include "ui/lobby/mall/MallRowParts.h"
#include "ui/lobby/shell/UILobby.h"

// The mall's video rows: offers paid by watching a rewarded video, a few times a day
// with a cool-down between two videos, counted in the timed gifts of the gift store
// (CostType[1] the gift, CostType[2] the uses a day).

namespace KV {

using namespace mall_parts;

namespace {

// The analytics key of a video offer of the type.
const std::string& VideoKey(std::int32_t type) {
    switch (static_cast<RechargeType>(type)) {
        case RechargeType::Card: return CustomData::AdClick::MallBoxGetCard;
        case RechargeType::Frag: return CustomData::AdClick::MallBoxGetFragments;
        case RechargeType::Equip: return CustomData::AdClick::MallBoxGetEquipment;
        default: return CustomData::AdClick::MallCoin;
    }
}

void CloseWaiting() {
    // Closes the popup only while its page has a status, so it can be called whether or not the
    // waiting notice is still up.
    if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
}

engine::GameObject* FirstChild(engine::GameObject* go) {
    return go && go->transform().childCount() > 0 ? &go->transform().GetChild(0)->gameObject() : nullptr;
}

} // namespace

void LobbyMall::RefreshGiftClocks() {
    // The old timers go first: RefreshAdRow starts a new one for a row in its cool-down, and two
    // on one row would write over each other's text.
    page_.ClearGiftClocks();
    for (const RechargeVO* record : Singleton<RechargeVODictionary>::Dock().GetAllLobbyMallConfigs(MaxMap())) {
        if (!record || record->Type >= 100 || MallPrice::Bits(*record) != MallPrice::AD) continue;
        if (record->CostType.size() < 3) continue;
        if (engine::GameObject* row = Row(*record)) RefreshAdRow(*record, *row);
    }
}

void LobbyMall::RefreshAdRow(const RechargeVO& record, engine::GameObject& row) {
    const std::int32_t giftIndex = record.CostType[1];
    const std::int32_t limit = record.CostType[2];
    GiftStruct& gift = Singleton<Gift>::Dock().GetGiftInfoByIndex(giftIndex);
    engine::GameObject* clock = Part(&row, "Clock");
    SetShown(clock, gift.Count >= limit);
    SetShown(FirstChild(clock), gift.Count < limit);
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    // A NextTime of 0 becomes the present second, which the strict test below does not take for a
    // cool-down by itself.
    if (gift.NextTime == 0) gift.NextTime = now;
    gift.ReadDaily(VideoCoolDown);
    if (now < gift.NextTime) {
        SetShown(clock, true);
        page_.GiftHandles.emplace_back();
        std::weak_ptr<LobbyMall> self = weak_from_this();
        engine::Ref<engine::GameObject> rowRef(&row);
        const std::int64_t remaining = gift.NextTime - now;
        // The timer runs a copy of the callback each time: the count lives beside it.
        auto left = std::make_shared<std::int64_t>(remaining);
        // With 120 seconds left the callback runs 120 times, a second apart, showing 02:00 down to
        // 00:01. The last run brings the count to 0 and goes on to hide the clock and call
        // RefreshTreasureBox.
        qo_Timer::In(
            0.f,
            [self, rowRef, giftIndex, limit, left] {
                auto mall = self.lock();
                engine::GameObject* at = rowRef.get();
                if (!mall || !at) return;
                SetText(Part(at, "Clock/Text"), fmt::format("{:02}:{:02}", *left / 60, *left % 60));
                if (--*left > 0) return;
                // The gift is read again here, since its count may have changed while the clock
                // ran; the dot returns only if uses are left.
                const GiftStruct& used = Singleton<Gift>::Dock().GetGiftInfoByIndex(giftIndex);
                if (used.Count < limit) SetShown(Part(at, "Dot"), true);
                SetShown(Part(at, "Clock"), false);
                mall->RefreshTreasureBox();
            },
            static_cast<int>(remaining), 1.f, &page_.GiftHandles.back());
    }
    // With a limit of 5 and a Count of 2 this reads 3/5 after the text. The dot is worked out last
    // because it depends on whether the clock was shown above.
    SetText(Part(&row, "AdCont/Desc"), fmt::format("{} {}/{}", Text(UsesLeftText), limit - gift.Count, limit));
    SetShown(Part(&row, "Dot"), gift.Count < limit && !HudWidgets::Shown(clock));
}

void LobbyMall::FillAdRow(const RechargeVO& record, engine::GameObject& row) {
    RefreshAdRow(record, row);
    const bool coin = record.Type == static_cast<std::int32_t>(RechargeType::Coin);
    const bool diamond = record.Type == static_cast<std::int32_t>(RechargeType::Diamond);
    std::string text = Text(record.Name);
    std::string picture = fmt::format("box_{}", record.Icon);
    // Coin and diamond rows show an amount in place of a name: a coin offer of 500 at order 2
    // reads 500 with the picture shangcheng-jinbi2.
    if (coin || diamond) {
        text = record.Amount.empty() ? std::string() : fmt::format("{}", record.Amount[0]);
        picture = coin ? fmt::format("shangcheng-jinbi{}", record.Order)
                       : fmt::format("shangchengicon-zuanshi{}", record.Order);
    }
    SetText(Part(&row, "numBg/Num"), text);
    SetSprite(Part(&row, "Icon"), picture);
    std::weak_ptr<LobbyMall> self = weak_from_this();
    const std::int32_t id = record.ID;
    UIBaseTrigger::Get(&row)->onClick.Set([self, id](engine::GameObject* go) {
        if (auto mall = self.lock()) mall->OnAdClick(id, go);
    });
}

void LobbyMall::OnAdClick(std::int32_t recordId, engine::GameObject* row) {
    const RechargeVO* record = Singleton<RechargeVODictionary>::Dock().m_MapRechargeVO.Find(recordId);
    if (!record || !row || record->CostType.size() < 3) return;
    if (HudWidgets::Shown(Part(row, "Clock"))) return;
    const GiftStruct& gift = Singleton<Gift>::Dock().GetGiftInfoByIndex(record->CostType[1]);
    // The clock is hidden when a cool-down ends, even after the day's last use, so the limit needs
    // its own test here.
    if (gift.Count >= record->CostType[2]) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(NoMoreVideosTip);
        return;
    }
    // The waiting notice goes up before the video is asked for. Each callback closes it, also when
    // the video fails or the mall is gone, so it is not left over the lobby.
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowWaiting();
    const std::string key = VideoKey(record->Type);
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom(CustomData::AdClick::MainKey, CustomData::AdClick::ClickCount, key);
    std::weak_ptr<LobbyMall> self = weak_from_this();
    engine::Ref<engine::GameObject> rowRef(row);
    sdk.ShowAD(
        [self, recordId, rowRef, key](const std::string&, const std::string&, float) {
            if (auto mall = self.lock()) mall->OnAdWatched(recordId, rowRef, key);
            else CloseWaiting();
        },
        [recordId](const std::string&, const std::string& reason) {
            CloseWaiting();
            engine::log::Info("[UI] UILobby: the video of mall offer {} did not play: {}", recordId, reason);
        });
}

void LobbyMall::OnAdWatched(std::int32_t recordId, engine::Ref<engine::GameObject> row, const std::string& key) {
    CloseWaiting();
    const RechargeVO* record = Singleton<RechargeVODictionary>::Dock().m_MapRechargeVO.Find(recordId);
    if (!record || record->CostType.size() < 3) return;
    // The coins or diamonds of the video and the use they took are written together.
    DataBase::SavePoint point("mall video");
    switch (static_cast<RechargeType>(record->Type)) {
        case RechargeType::Coin:
            if (!record->Amount.empty()) page_.FlyEffect(RecordType::Coin, record->Amount[0], row.get());
            break;
        case RechargeType::Diamond:
            if (!record->Amount.empty()) page_.FlyEffect(RecordType::Diamond, record->Amount[0], row.get());
            break;
        default: OpenChest(*record); break;
    }
    Gift& gifts = Singleton<Gift>::Dock();
    GiftStruct& gift = gifts.GetGiftInfoByIndex(record->CostType[1]);
    // NextTime and Count must be set before the refreshes below, which read them. A video finished
    // at second 1000 gives a NextTime of 1120, and RefreshGiftClocks then starts the row's clock
    // at 02:00.
    gift.NextTime = TimeHelper::ClientNowSeconds() + VideoCoolDown;
    ++gift.Count;
    RefreshGiftClocks();
    SetShown(Part(row.get(), "Dot"), false);
    RefreshTreasureBox();
    Singleton<SDK>::Dock().Custom(CustomData::AdClick::MainKey, CustomData::AdClick::SuccessLookAd, key);
    // The save point lives to the end of the method, so this save falls inside its scope together
    // with the reward.
    gifts.Save();
}

} // namespace KV
