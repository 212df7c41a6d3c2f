#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../hero/HeroPanelTest.h"
#include "engine/ui/VirtualList.h"
#include "ui/units/equip/BagRowView.h"
#include "ui/units/equip/EquipBagRegistration.h"
#include "ui/units/equip/UIEquipDoom.h"

namespace equip_bag_test {

using namespace KV;
using Item = EquipSystem::Item;
using State = UIEquipDoom::EquipDoomState;
using Ids = std::vector<std::uint64_t>;
using hero_panel_test::kHero;
using namespace testing_support::probe;

// The equipment bag over the packaged content and the real equipment store, next to
// the hero panel of the unit popup (whose hero sheet opens the bag). Items are made in
// the store; equipment records and level rows of the tests' own ids are added.
class EquipBagTest : public hero_panel_test::HeroPanelTest {
protected:
    void SetUp() override {
        HeroPanelTest::SetUp();
        RegisterEquipBagPages();
        ASSERT_TRUE(Equips().AllWeapons().empty());
    }
    void TearDown() override {
        if (UIEquipDoom* page = WQUIPage::GetPage<UIEquipDoom>(); page && page->isActivated) WQUIPage::ClosePage(page);
        HeroPanelTest::TearDown();
    }

    static EquipSystem& Equips() { return Singleton<EquipSystem>::Dock(); }
    // An equipment record (id, quality) of the kind bits and the point, on a level group.
    static void AddEquip(std::int32_t id, std::int32_t quality, std::int32_t type, std::int32_t point,
                         std::int32_t group = 0, std::int32_t icon = 11) {
        EquipVO vo;
        vo.EquipID = id;
        vo.Quality = quality;
        vo.EquipType = type;
        vo.EquipPoint = point;
        vo.LevelGroup = group;
        vo.Icon = icon;
        Singleton<EquipVODictionary>::Dock().m_MapBuffVO[id][quality] = vo;
    }
    // A level row of the group whose decompose yields are the (item type, amount) pairs.
    static LevelVO YieldRow(std::int32_t group, std::int32_t level, std::vector<std::pair<std::int32_t, std::int32_t>> yields) {
        LevelVO row = LevelRow(group, level);
        for (const auto& [type, amount] : yields) {
            row.DecomposeTypes.push_back(type);
            row.DecomposeValues.push_back(amount);
        }
        return row;
    }
    static Item Push(std::int32_t id, std::int32_t quality, std::int32_t level) {
        return Equips().PushNewWeapon(id, quality, level);
    }

    UIEquipDoom* Bag() const { return WQUIPage::GetPage<UIEquipDoom>(); }
    bool BagOpen() const { return Bag() && Bag()->isActivated; }
    UIEquipDoom* OpenShow() {
        UIEquipDoom* page = UIEquipDoom::OpenShow();
        Frames(2);
        return page;
    }
    // The listed items' unique ids, in list order.
    Ids Listed() const {
        Ids ids;
        for (const auto& record : Bag()->bagController->data()) ids.push_back(record->EquipInstanceID);
        return ids;
    }
    static Ids IdsOf(const std::vector<Item>& items) {
        Ids ids;
        for (const Item& item : items) ids.push_back(item->InstanceID);
        return ids;
    }
    // The cell object showing the item, when its row is in sight.
    engine::GameObject* CellOf(const Item& item) const {
        BagEquipCellData key;
        key.EquipInstanceID = item->InstanceID;
        for (engine::VirtualListCell* view : Bag()->bagScroller->ActiveCellViews())
            if (auto* row = dynamic_cast<BagRowView*>(view))
                if (engine::GameObject* cell = row->GetCellByData(key)) return cell;
        return nullptr;
    }
    void ClickItem(const Item& item) {
        engine::GameObject* cell = CellOf(item);
        ASSERT_NE(cell, nullptr) << "item " << item->InstanceID << " is not in sight";
        Click(At(cell, "Content/Face"));
    }
    bool Masked(const Item& item) const {
        engine::GameObject* cell = CellOf(item);
        EXPECT_NE(cell, nullptr);
        engine::Transform* mask = cell ? cell->transform().Find("Content/Mask") : nullptr;
        return mask && mask->gameObject().activeSelf();
    }
    bool Selected(const Item& item) const {
        engine::GameObject* cell = CellOf(item);
        engine::Transform* sign = cell ? cell->transform().Find("Content/SelectedSign") : nullptr;
        return sign && sign->gameObject().activeSelf();
    }
    std::string Title() const { return Bag()->titleTx ? Bag()->titleTx->text() : std::string("<no title>"); }
    engine::GameObject* Part(const std::string& path) { return At(Bag()->gameObject(), path); }
    void Back() { Click(Part("BG")); }
    static std::string Language(std::int32_t id) {
        return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }
    // The store's saved equipment rows: item id -> [equipment id, quality, level, heroes].
    static std::map<std::string, std::vector<std::string>> SavedItems() {
        Flush();
        std::map<std::string, std::vector<std::string>> items;
        for (const auto& row : Singleton<DataBase>::Dock().SelectFullTableData("Equip")) {
            std::vector<std::string> cells;
            for (std::size_t i = 2; i < row.size(); ++i) cells.push_back(row[i].AsText());
            items[row[1].AsText()] = cells;
        }
        return items;
    }
    // The saved amount of a record (tag 0), or -1 when it has no row.
    static std::int64_t SavedRecord(RecordType type) {
        Flush();
        DbRows rows = Singleton<DataBase>::Dock().SelectData("Record", {"Count"},
                                                              {"recordType", std::to_string(static_cast<int>(type))});
        return rows.empty() ? -1 : rows[0][0].integer;
    }
};

} // namespace equip_bag_test
