/*
 * Exercises the bag of units and components through pushes, pulls, saves and restarts. Ten
 * ordinary items fit, and one temporary item of either kind may come on top. The fakes record
 * hooks and recycling, which shows whether an item was taken in or given back. Each saved row
 * holds a type, an id and a text that starts with B| or, for the temporary item, T|. Init makes
 * the table and reads it, so it runs before a save or a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class BagTest : public testing_support::ModelTest {
protected:
    static Model::Bag& Bag() { return Model::BagObj(); }

    void FillUnits(int n) {
        // Each pass needs a new unit, because the bag refuses one it already holds.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Bag().PushUnit(&Unit(1010)));
    }
    std::vector<std::vector<std::string>> StoredRows() {
        // Saved rows may still be waiting to be written, so they are flushed first. Column 0 is
        // left out, which keeps the comparison free of row ids.
        Db().Flush();
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : Db().SelectFullTableData(Model::Bag::TableName))
            rows.push_back({row[1].AsText(), row[2].AsText(), row[3].AsText()});
        return rows;
    }
};

TEST_F(BagTest, TenItemsAndOneTemporaryItemAtMost) {
    auto& first = Unit(1010);
    ASSERT_TRUE(Bag().PushUnit(&first));
    EXPECT_EQ(first.hooks, 1);
    // A unit already in the bag is refused even when the temporary slot is asked for.
    EXPECT_FALSE(Bag().PushUnit(&first, true));
    FillUnits(7);
    ASSERT_TRUE(Bag().PushProp(&Prop(31)));
    EXPECT_EQ(Bag().Count(), 9);
    EXPECT_TRUE(Bag().isPushable(true));
    EXPECT_TRUE(Bag().isPushable(false));

    // This is the tenth item after 1 + 7 units and one component. From here on, only a push that
    // allows the temporary slot can succeed.
    ASSERT_TRUE(Bag().PushProp(&Prop(32)));
    EXPECT_TRUE(Bag().isPushable(true));
    EXPECT_FALSE(Bag().isPushable(false));

    auto& extra = Unit(2001);
    EXPECT_FALSE(Bag().PushUnit(&extra, false));
    // A refused push must leave the unit untouched, so that it can be offered again as it is a
    // moment later.
    EXPECT_EQ(extra.hooks, 0);
    EXPECT_TRUE(Bag().PushUnit(&extra, true));
    EXPECT_EQ(Bag().TempoUnit(), &extra);
    EXPECT_EQ(extra.hooks, 1);
    // Units and components share the one temporary slot, so with a unit in it neither kind gets
    // in.
    EXPECT_FALSE(Bag().PushProp(&Prop(31), true));
    EXPECT_FALSE(Bag().PushUnit(&Unit(1010), true));
    EXPECT_EQ(Bag().Count(), 11);
    EXPECT_FALSE(Bag().isPushable(true));
    EXPECT_FALSE(Bag().isPushable(false));
    EXPECT_TRUE(Bag().Have(Model::Bag::BagItemType::UnitComponent));
    EXPECT_FALSE(Bag().Have(static_cast<Model::Bag::BagItemType>(7)));
}

TEST_F(BagTest, PullingTheTemporaryItemsFreesTheSlot) {
    FillUnits(9);
    auto& prop = Prop(31);
    auto& unit = Unit(2001);
    ASSERT_TRUE(Bag().PushProp(&prop));
    ASSERT_TRUE(Bag().PushUnit(&unit, true));
    // Set by hand, so that both kinds have a temporary item and each pull has to clear its own
    // mark.
    Bag().SetPropTempo(&prop);

    Bag().PullProp(&prop);
    EXPECT_EQ(Bag().TempoUnitComponent(), nullptr);
    EXPECT_FALSE(Bag().Have(&prop));
    EXPECT_TRUE(recycledProps.empty());  // the caller mounts it

    Bag().PullUnit(&unit);
    EXPECT_EQ(Bag().TempoUnit(), nullptr);
    // Unlike the component, a pulled unit is recycled by the bag itself.
    EXPECT_EQ(recycledUnits, std::vector<IUnit*>{&unit});
    EXPECT_EQ(Bag().Count(), 9);
}

TEST_F(BagTest, SavesOneRowPerItemAndReadsThemBackAfterARestart) {
    Bag().Init();
    auto& first = Unit(1010);
    first.save = "2,31,32^SP,40";
    auto& second = Unit(2001);
    second.save = "props,hp:5|x,ix:1,iz:2";  // a save text with a bar of its own
    ASSERT_TRUE(Bag().PushUnit(&first));
    ASSERT_TRUE(Bag().PushUnit(&second));
    ASSERT_TRUE(Bag().PushProp(&Prop(31)));
    Bag().SetUnitTempo(&second);
    Bag().Save();
    EXPECT_EQ(StoredRows(), (std::vector<std::vector<std::string>>{
                                {"1", "1010", "B|2,31,32^SP,40"},
                                {"1", "2001", "T|props,hp:5|x,ix:1,iz:2"},
                                {"2", "31", "B|"},
                            }));

    Restart();
    Model::Bag& again = Model::BagObj();
    again.Init();
    ASSERT_EQ(again.OwnUnits().size(), 2u);
    ASSERT_EQ(again.OwnProps().size(), 1u);
    EXPECT_EQ(again.OwnUnits()[0]->ToSaveValue(), "2,31,32^SP,40");
    // Only the first bar separates the mark from the save text, so the second bar in this one
    // survives the round trip.
    EXPECT_EQ(again.OwnUnits()[1]->ToSaveValue(), "props,hp:5|x,ix:1,iz:2");
    EXPECT_EQ(again.OwnUnits()[1]->Side(), Combater::Player);
    EXPECT_EQ(again.TempoUnit(), again.OwnUnits()[1]);
    EXPECT_EQ(again.OwnProps()[0]->ID(), 31);
    // A unit built by Init is hooked once, as one pushed by hand is.
    EXPECT_EQ(units[0]->hooks, 1);

    again.Release();
    // Save replaces the stored rows instead of adding to them, so saving an empty bag leaves the
    // table empty.
    again.Save();
    EXPECT_TRUE(StoredRows().empty());
}

TEST_F(BagTest, LoadingMarksTheSavedTemporaryItemAndSkipsRowsItCannotUse) {
    Bag().Init();
    std::vector<DataBase::Row> rows;
    // Eleven usable rows, the third of them marked as temporary. Four unusable ones are put in at
    // index 4, after that mark, and must not shift or use up places.
    for (int i = 0; i < 11; ++i) rows.push_back({"1", "1010", i == 2 ? "T|3" : "B|" + std::to_string(i)});
    rows.insert(rows.begin() + 4, {{"1", "1010", "no bar"}, {"1", "4242", "B|"}, {"2", "99", "B|"}, {"3", "31", "B|"}});
    Db().InsertBatchValues(Model::Bag::TableName, rows);
    engine::log::Capture log;

    Bag().Init();
    EXPECT_EQ(Bag().Count(), 11);
    EXPECT_EQ(Bag().TempoUnit(), Bag().OwnUnits()[2]);
    // The last usable row is marked B and is the eleventh item. It still fits, because the third
    // holds the temporary slot and the other ten are ordinary.
    EXPECT_EQ(Bag().OwnUnits()[10]->ToSaveValue(), "10");
    EXPECT_TRUE(log.Contains("not a bag value"));
    EXPECT_TRUE(log.Contains("unit 4242, which has no record"));
    EXPECT_TRUE(log.Contains("component 99, which has no record"));
    EXPECT_TRUE(log.Contains("has the type 3, neither a unit (1) nor a component (2)"));
    // Every unit built was either taken in or handed back.
    EXPECT_EQ(units.size(), 11u);
}

// A full bag whose temporary item is a unit saves its units' rows first: the
// eleventh item read back is a component, which must not take a temporary slot too.
TEST_F(BagTest, ASavedTemporaryItemStaysTheOnlyOneWhateverKindIsReadLast) {
    Bag().Init();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Bag().PushUnit(&Unit(1010)));
    // Five units and five components fill the ten ordinary places, which sends the next unit to
    // the temporary slot.
    for (int id : {31, 32, 31, 32, 31}) ASSERT_TRUE(Bag().PushProp(&Prop(id)));
    auto& extra = Unit(2001);
    ASSERT_TRUE(Bag().PushUnit(&extra, true));
    ASSERT_EQ(Bag().TempoUnit(), &extra);
    Bag().Save();
    const auto saved = StoredRows();

    Restart();
    Model::Bag& again = Model::BagObj();
    again.Init();
    ASSERT_EQ(again.Count(), 11);
    ASSERT_NE(again.TempoUnit(), nullptr);
    EXPECT_EQ(again.TempoUnit()->VO().ID, 2001);
    EXPECT_EQ(again.TempoUnitComponent(), nullptr);
    again.Save();
    // Saving what was just read must give identical rows; a mark that had moved to the last
    // component would show here.
    EXPECT_EQ(StoredRows(), saved);
}

TEST_F(BagTest, ResetReleasesEverythingAndTheNextInitStartsEmpty) {
    Bag().Init();
    auto& unit = Unit(1010);
    auto& prop = Prop(31);
    Bag().PushUnit(&unit);
    Bag().PushProp(&prop);
    Bag().Save();

    Bag().Reset();
    EXPECT_EQ(Bag().Count(), 0);
    EXPECT_EQ(recycledUnits, std::vector<IUnit*>{&unit});
    // Reset recycles components too, whereas PullProp leaves a component to its caller.
    EXPECT_EQ(recycledProps, std::vector<IUnitComponent*>{&prop});
    // Reset drops the whole table, not just its rows, so Init has to run again before the bag can
    // use it.
    EXPECT_FALSE(Db().IsExitTable(Model::Bag::TableName));

    Bag().Init();
    EXPECT_TRUE(Db().IsExitTable(Model::Bag::TableName));
    EXPECT_TRUE(StoredRows().empty());
    EXPECT_EQ(Bag().Count(), 0);
}

} // namespace
