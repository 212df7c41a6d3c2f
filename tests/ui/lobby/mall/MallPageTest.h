#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ASDKAdapter.h"
#include "platform/SDK.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/levels/ProgressionTables.h"
#include "progression/lobby/Gift.h"
#include "support/RecordingSdk.h"
#include "support/lobby/LobbyPage.h"
#include "support/ui/WidgetProbe.h"
#include "ui/widgets/HudWidgets.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/mall/LobbyMall.h"
#include "support/NullServices.h"

namespace mall_test {

using RecordingVideos = testing_support::RecordingSdk;

// The lobby page over the packaged tables with the unit and equipment tables, the
// level and equipment stores running, videos that complete at once and the chest page
// stood in for by a list of the records it was asked to open. The normal save has
// reached world 2 and plays world 1.
class MallPageTest : public testing_support::LobbyPageTest {
protected:
    void SetUp() override {
        LobbyPageTest::SetUp();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::EquipVODictionary>::Dock();
        Frames(2);
        KV::Singleton<KV::LevelSystem>::Dock().Active();
        KV::Singleton<KV::EquipSystem>::Dock().Active();
        // The daily card offers pick among the level entries, as in the game.
        testing_support::TestProgressionTables().levelUpList = [](std::int32_t type) {
            return KV::ProgressionTables().GetLevelUpList(type);
        };
        auto adapter = std::make_unique<RecordingVideos>();
        videos = adapter.get();
        KV::SingletonHub::Instance().Register(typeid(KV::SDK), std::make_unique<KV::SDK>(std::move(adapter)));
        Normal().MaxMap = 2;
        Normal().MapID = 1;
    }

    KV::LobbyMall& Mall() const { return *lobby->mall; }
    static const KV::RechargeVO& Record(std::int32_t id) {
        const KV::RechargeVO* vo = KV::Singleton<KV::RechargeVODictionary>::Dock().m_MapRechargeVO.Find(id);
        EXPECT_NE(vo, nullptr) << id;
        return *vo;
    }
    engine::GameObject* Row(KV::RechargeType type, int order) const {
        auto& rows = lobby->RechargeViewGos[static_cast<std::int32_t>(type)];
        return order >= 1 && static_cast<std::size_t>(order) <= rows.size() ? rows[order - 1].get() : nullptr;
    }
    engine::GameObject* Group(KV::RechargeType type) const { return Mall().Group(type); }

    // A part of a row by its path (a failure when it is missing), whether it is switched
    // on itself, its text and its sprite's name.
    static engine::GameObject* Part(engine::GameObject* row, const std::string& path) {
        return testing_support::At(row, path);
    }
    static bool Shown(engine::GameObject* row, const std::string& path) {
        return KV::HudWidgets::Shown(Part(row, path));
    }
    static std::string TextOf(engine::GameObject* row, const std::string& path) {
        return testing_support::TextOf(Part(row, path));
    }
    static std::string SpriteOf(engine::GameObject* row, const std::string& path) {
        return testing_support::SpriteOf(Part(row, path));
    }
    static bool Grey(engine::GameObject* go) {
        return go && KV::HudWidgets::IsGrey(go->GetComponent<engine::Image>());
    }
    static void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        KV::UIBaseTrigger::Get(go)->onClick.Invoke(go);
    }
    static void Hold(KV::RecordType type, int amount) { KV::RecordCentre::SetRecord(type, amount, 0); }
    static int Held(KV::RecordType type) { return KV::RecordCentre::CheckRecord(type, 0); }
    static KV::GiftStruct& GiftOf(std::int32_t index) {
        return KV::Singleton<KV::Gift>::Dock().GetGiftInfoByIndex(index);
    }
    bool Sent(const std::string& event) const {
        return std::find(videos->events.begin(), videos->events.end(), event) != videos->events.end();
    }

    // The chest records the mall opened on the chest page.
    static const std::vector<std::int32_t>& Chests() { return testing_support::InstalledNullChestPage()->opened; }

    RecordingVideos* videos = nullptr;
};

} // namespace mall_test
