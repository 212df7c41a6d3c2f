#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/weapon/UIEquipInfo.h"
#include "ui/units/weapon/WeaponPagesRegistration.h"

namespace equip_info_test {

using namespace testing_support::probe;

using namespace KV;

// The packaged hero (takes weapons and armour) and the packaged equipment: 1 a weapon
// of equip point 1, 2 an armour of point 2, 3 an item of point 3; each in qualities 1
// to 4.
constexpr std::int32_t kHero = 110;
// The level group the tests give equipment 1 and 2: levels 1 to 3, costs paid in
// fragments of the item's point.
constexpr std::int32_t kGroup = 99300;

// The weapon popup over the packaged content with the English texts, the real
// equipment and record stores in a fresh data folder. Level rows of kGroup (levels 1,
// 2, 3 costing 2/100, 3/150 and nothing; "+#" rows of value 7, 9, 12, then a skill-state
// row) stand in for the packaged ones, which cost coins only. The furthest world is 2
// (item levels up to 5).
class EquipInfoTest : public testing_support::LobbyScreenTest {
protected:
    static constexpr std::int32_t kPlus = 930210;      // "Deploy permissions +#"
    static constexpr std::int32_t kClock = 900122;     // "New deals in #h #m #s"
    static constexpr std::int32_t kSkillText = 942800; // "Line-up"

    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        RegisterWeaponPages();
        Singleton<UnitVODictionary>::Dock();
        Singleton<LevelUpVODictionary>::Dock();
        Singleton<LevelVODictionary>::Dock();
        Singleton<WorldVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Frames(2);
        Model::NormalSave().MaxMap = 2;
        Singleton<LevelSystem>::Dock().Active();
        AddLevelRows({Row(1, 13, 2, 100, {Plus(7), Skill()}), Row(2, 13, 3, 150, {Plus(9), Skill()}),
                      Row(3, 0, 0, 0, {Plus(12), Skill()})});
        for (std::int32_t equip : {1, 2})
            for (auto& [quality, vo] : Singleton<EquipVODictionary>::Dock().m_MapBuffVO[equip]) vo.LevelGroup = kGroup;
        Singleton<EquipSystem>::Dock();
        Frames(1);
    }
    void TearDown() override {
        WQUIPage::ClosePage<UIEquipInfo>();
        LobbyScreenTest::TearDown();
    }

    static BuffGroup Plus(std::int32_t value) {
        BuffGroup g;
        g.Values = {1, value};
        g.Describe = kPlus;
        return g;
    }
    static BuffGroup Skill() {
        BuffGroup g;
        g.Type = 1;
        g.Values = {310002};
        g.Describe = kSkillText;
        g.Extra = 1;
        return g;
    }
    static LevelVO Row(std::int32_t level, std::int32_t cardType, std::int32_t card, std::int32_t coin,
                       std::vector<BuffGroup> functions) {
        LevelVO row;
        row.LevelGroup = kGroup;
        row.Level = level;
        row.CardType = cardType;
        row.Card = card;
        row.Coin = coin;
        row.Function = std::move(functions);
        return row;
    }
    static void AddLevelRows(std::vector<LevelVO> rows) {
        LevelVODictionary& levels = Singleton<LevelVODictionary>::Dock();
        std::vector<LevelVO> records = levels.m_MapLevelVO.Records();
        std::int32_t id = 990000;
        for (LevelVO& row : rows) {
            row.ID = ++id;
            records.push_back(std::move(row));
        }
        levels.m_MapLevelVO = FileOrderMap<LevelVO>(std::move(records));
    }
    static EquipSystem& Equips() { return Singleton<EquipSystem>::Dock(); }
    // A new item, saved.
    static EquipSystem::Item Make(std::int32_t equip, std::int32_t quality, std::int32_t level) {
        EquipSystem::Item item = Equips().PushNewWeapon(equip, quality, level);
        Equips().Save();
        return item;
    }
    static void Wallet(std::int32_t fragments, std::int32_t coin) {
        RecordCentre::SetRecord(RecordType::EquipFrag1, fragments, 0);
        RecordCentre::SetRecord(RecordType::Coin, coin, 0);
        RecordCentre::Save();
    }
    static std::int32_t Held(RecordType type) { return RecordCentre::CheckRecord(type, 0); }

    // The stored cells of a table's rows (after the row id).
    static std::vector<std::vector<std::string>> Rows(const std::string& table) {
        Flush();
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : Singleton<DataBase>::Dock().SelectFullTableData(table)) {
            std::vector<std::string> cells;
            for (std::size_t i = 1; i < row.size(); ++i) cells.push_back(row[i].AsText());
            rows.push_back(std::move(cells));
        }
        return rows;
    }
    // The stored level of an item ("" when it has no row).
    static std::string StoredLevel(const EquipSystem::Item& item) {
        for (const auto& row : Rows("Equip"))
            if (row[0] == std::to_string(item->InstanceID)) return row[3];
        return {};
    }
    // The stored wearers of an item.
    static std::string StoredHeroes(const EquipSystem::Item& item) {
        for (const auto& row : Rows("Equip"))
            if (row[0] == std::to_string(item->InstanceID)) return row[4];
        return "<none>";
    }
    static std::string StoredRecord(RecordType type) {
        for (const auto& row : Rows("Record"))
            if (row[0] == std::to_string(static_cast<int>(type))) return row[1];
        return {};
    }

    UIEquipInfo& View(const EquipSystem::Item& item) {
        UIEquipInfo* page = UIEquipInfo::OpenView(item);
        EXPECT_NE(page, nullptr);
        Seconds(0.5f);
        return *page;
    }
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Away(1);
        testing_support::SingleClick(*UIBaseTrigger::Get(go));
        Frames(1);
    }
    static bool Grey(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->material() && image->material()->name() == "UIGray";
    }
    static bool IsOpen() { return WQUIPage::GetPageStatus<UIEquipInfo>(); }
};

} // namespace equip_info_test
