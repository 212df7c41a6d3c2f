#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Services.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/DbConnection.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVO.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ASDKAdapter.h"
#include "platform/SDK.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "support/RecordingSdk.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/WidgetProbe.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/RewardPagesRegistration.h"
#include "ui/rewards/daily/DailyGiftPagesRegistration.h"
#include "ui/rewards/daily/UIDailyGift.h"
#include "ui/rewards/treasure/ChestPage.h"
#include "ui/rewards/treasure/TreasurePagesRegistration.h"
#include "ui/rewards/treasure/UITreasure.h"

namespace treasure_test {

using namespace testing_support::probe;

using testing_support::RecordingSdk;

// The reward pages over the packaged tables with the level and equipment stores
// running, a recording SDK and a seeded random source. The normal save has reached
// world 2 and plays world 1.
class RewardGiftTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::EquipVODictionary>::Dock();
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        KV::Singleton<KV::LevelVODictionary>::Dock();
        Frames(2);
        KV::Singleton<KV::LevelSystem>::Dock().Active();
        KV::Singleton<KV::EquipSystem>::Dock().Active();
        auto adapter = std::make_unique<RecordingSdk>();
        sdk = adapter.get();
        KV::SingletonHub::Instance().Register(typeid(KV::SDK), std::make_unique<KV::SDK>(std::move(adapter)));
        KV::RegisterRewardPages();
        KV::RegisterTreasurePages();
        KV::Services::Install<KV::IChestPage>(std::make_unique<KV::ChestPage>());
        KV::RegisterDailyGiftPages();
        KV::RandomHelper::Seed(7);
        Normal().MaxMap = 2;
        Normal().MapID = 1;
    }
    static KV::SaveObject& Normal() { return KV::Model::NormalSave(); }

    static void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        KV::UIBaseTrigger::Get(go)->onClick.Invoke(go);
    }
    // A connection of its own to the store's file, after every queued write.
    std::unique_ptr<KV::DbConnection> Stored() const {
        Flush();
        std::string error;
        auto c = KV::DbConnection::Open(DbFile().string(), error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // The record count as it reached the file.
    std::int64_t StoredRecord(KV::RecordType type) const {
        KV::DbRows rows = Stored()->Query("select Count from Record where recordType = " +
                                          std::to_string(static_cast<int>(type)));
        return rows.rows.empty() ? 0 : rows.rows[0][0].integer;
    }
    // A unit's unit-level cards as they reached the file.
    std::int64_t StoredCards(std::int32_t unit) const {
        KV::DbRows rows = Stored()->Query("select Card from LevelUp where UnitId = " + std::to_string(unit) +
                                          " and Type = 0");
        return rows.rows.empty() ? 0 : rows.rows[0][0].integer;
    }

    // Every unit's unit-level cards as they reached the file.
    std::int64_t StoredCardsOfAllUnits() const {
        KV::DbRows rows = Stored()->Query("select coalesce(sum(Card), 0) from LevelUp where Type = 0");
        return rows.rows.empty() ? 0 : rows.rows[0][0].integer;
    }

    RecordingSdk* sdk = nullptr;
};

// A chest offer of the content rule `amount`, paid by the cost bits `bits`.
inline KV::RechargeVO Chest(std::int32_t type, std::int32_t bits, std::vector<float> prices,
                            std::vector<std::int32_t> amount, std::int32_t id = 900) {
    KV::RechargeVO vo;
    vo.ID = id;
    vo.RechargeID = id;
    vo.Type = type;
    vo.CostType = {bits};
    vo.Price = std::move(prices);
    vo.Amount = std::move(amount);
    vo.Icon = 1;
    vo.World = 1;
    vo.Order = 1;
    return vo;
}

// The chest page opened as the mall or the settlement opens it.
class TreasureTest : public RewardGiftTest {
protected:
    KV::UITreasure* Open(const KV::RechargeVO& chest, std::function<void()> onClose = {}, bool settlement = false) {
        KV::ChestPage chestPage;
        if (settlement) chestPage.OpenStageTreasure(chest, std::move(onClose));
        else chestPage.OpenTreasure(chest);
        KV::UITreasure* page = KV::WQUIPage::GetPage<KV::UITreasure>();
        EXPECT_TRUE(page && page->isActivated);
        return page;
    }
    // The chest lands and the price shows.
    void Land() { Seconds(0.5f); }
    // The page's panel "Treasure", whose taps open the cases, and a part of it.
    static engine::GameObject* Panel() {
        KV::UITreasure* page = KV::WQUIPage::GetPage<KV::UITreasure>();
        return page && page->treasureT ? &page->treasureT->gameObject() : nullptr;
    }
    static engine::GameObject* Part(const std::string& path) { return At(Panel(), path); }
    // The cards shown under "Reward" (the template excluded), by name text and count.
    std::vector<engine::GameObject*> Cards() const {
        std::vector<engine::GameObject*> cards;
        engine::GameObject* reward = Part("Reward");
        for (std::size_t i = 1; reward && i < static_cast<std::size_t>(reward->transform().childCount()); ++i)
            if (engine::GameObject& card = reward->transform().GetChild(i)->gameObject(); card.activeSelf())
                cards.push_back(&card);
        return cards;
    }
    // Taps the panel until no case is left, letting each case play out.
    void OpenAllCases() {
        for (int i = 0; i < 40 && KV::WQUIPage::GetPage<KV::UITreasure>()->TreasureInCase &&
                        !KV::WQUIPage::GetPage<KV::UITreasure>()->TreasureInCase->empty();
             ++i) {
            Tap(Panel());
            Seconds(0.5f);
        }
        Seconds(0.5f);
    }
};

} // namespace treasure_test
