/*
 * Checks how the bag's list cuts records into rows of four and draws only the rows in sight. The
 * tests open the bag page, then load its controller with their own cells, click handler and
 * filter, while drawing still goes through the page's RefreshViewCell. Results are read from the
 * controller's records, which exist for every item, and from the row views, which exist only while
 * in sight.
 */
#include <cstdint>
#include <vector>

#include "EquipBagTest.h"

using namespace KV;
using namespace equip_bag_test;

namespace {

class BagListTest : public EquipBagTest {
protected:
    // Makes records for the first n items, numbered by position; n must not exceed the number of
    // items.
    static std::vector<BagEquipCellData> Cells(const std::vector<Item>& items, std::size_t n) {
        std::vector<BagEquipCellData> cells;
        for (std::size_t i = 0; i < n; ++i) {
            BagEquipCellData cell;
            cell.Index = static_cast<int>(i);
            cell.EquipInstanceID = items[i]->InstanceID;
            cells.push_back(cell);
        }
        return cells;
    }
    BagController::RefreshDelegate Draw() {
        UIEquipDoom* bag = Bag();
        return [bag](BagEquipCellData* data, engine::GameObject* cell) { bag->RefreshViewCell(data, cell); };
    }
    engine::VirtualList& List() { return *Bag()->bagScroller; }
    // Null when the row has no view, which the tests use to tell that it is out of sight.
    BagRowView* Row(int index) { return dynamic_cast<BagRowView*>(List().GetCellViewAtDataIndex(index)); }
    // Looks at the cell's first child and not at the cell, because an unused cell in a row stays
    // and only its content is hidden. Reads the child's own flag, whatever its parents' state.
    static bool ContentShown(engine::GameObject* cell) {
        return cell && cell->transform().GetChild(0)->gameObject().activeSelf();
    }
};

// Records are cut into rows of four; cells past the end hide their content; without a
// filter every record stays inactive.
TEST_F(BagListTest, RecordsAreCutIntoRowsOfFour) {
    AddEquip(4, 1, 1, 1);
    std::vector<Item> items;
    for (int i = 0; i < 5; ++i) items.push_back(Push(4, 1, i + 1));
    OpenShow();
    // Going from 5 records down to 1 matters: the first row had four cells filled and must now
    // hide three of them.
    const std::vector<std::pair<std::size_t, int>> cases = {{0, 0}, {4, 1}, {5, 2}, {1, 1}};
    for (const auto& [records, rows] : cases) {
        Bag()->bagController->LoadData(Cells(items, records), {}, Draw(), nullptr);
        Frames(1);
        EXPECT_EQ(List().NumberOfCells(), rows) << records;
        for (const auto& record : Bag()->bagController->data()) EXPECT_FALSE(record->IsActivated) << records;
        ASSERT_EQ(List().ActiveCellViews().size(), static_cast<std::size_t>(rows)) << records;
        if (rows == 0) continue;
        BagRowView* last = Row(rows - 1);
        ASSERT_NE(last, nullptr) << records;
        // Cells used in the last row: 5 records in 2 rows leave 5 - 4 = 1, and 4 records in 1 row
        // fill all 4.
        const int filled = static_cast<int>(records) - (rows - 1) * 4;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ContentShown(&last->gameObject().transform().GetChild(k)->gameObject()), k < filled)
                << records << " records, cell " << k;
    }
}

// Forty items: rows out of sight have no view; a flag change there is only stored and
// is drawn when the row comes into sight, and a recycled row hands its clicks to the
// record it shows now.
TEST_F(BagListTest, RowsOutOfSightTakeTheirFlagsWhenTheyComeIntoSight) {
    AddEquip(4, 1, 1, 1);
    std::vector<Item> items;
    for (int i = 0; i < 40; ++i) items.push_back(Push(4, 1, 40 - i));  // list order: level 40 first
    OpenShow();
    // The checks below find rows and cells by index in items, so the page's order has to match it
    // first.
    ASSERT_EQ(Listed(), IdsOf(items));
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(Row(2)->gameObject().name(), "Cell 8 to 11");
    ASSERT_EQ(Row(9), nullptr) << "the last row is out of sight";

    std::vector<std::uint64_t> clicked;
    Bag()->bagController->LoadData(
        Cells(items, items.size()),
        [&clicked](BagEquipCellData* data, engine::GameObject*) { clicked.push_back(data ? data->EquipInstanceID : 0); },
        Draw(), [](const EquipObj& item) { return item.Level != 1; });
    Frames(1);
    // Only the last item has level 1, so the filter turns off that record alone. Its flag is
    // already set here although its row has no view.
    EXPECT_FALSE(Bag()->bagController->data().back()->IsActivated);
    EXPECT_TRUE(Bag()->bagController->data().front()->IsActivated);
    EXPECT_FALSE(Masked(items.front()));

    List().SetScrollPosition(List().ScrollSize());
    Frames(2);
    ASSERT_NE(Row(9), nullptr);
    EXPECT_EQ(Row(9)->gameObject().name(), "Cell 36 to 39");
    EXPECT_TRUE(Masked(items.back()));
    EXPECT_FALSE(Masked(items[36]));
    // The masked item is clicked too: its click must still reach the handler, with the record the
    // row shows after scrolling.
    ClickItem(items.back());
    ClickItem(items[37]);
    EXPECT_EQ(clicked, IdsOf({items.back(), items[37]}));
}

} // namespace
