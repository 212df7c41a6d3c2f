#include <gtest/gtest.h>

#include "battle/map/MapFixture.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

// An edit over the map of package 1: kept pieces (4, 6) of type 30 with plus unit 8001
// and (2, 3) of type 5, and the plus unit 20002 of the refused second piece on (2, 3);
// pieces may go on rows 2..20.
class MapDataModifyTest : public testing_support::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        host->save.MapGroup = 0;
        host->save.MapNodeID = 1;
        ASSERT_EQ(Link(), true);
        before = *map().Layout().CurViewMap;
    }
    struct Drag {
        bool refresh = false, available = false, created = false;
    };
    Drag Hold(int x, int y, std::int32_t type) {
        Drag d;
        map().CreateOrHandleModifyEva(x, y, type, false, d.refresh, d.available, d.created);
        return d;
    }
    struct Drop {
        bool result = false, available = false, tested = false;
    };
    Drop Put(bool needTest = true) {
        Drop d;
        d.result = map().AddModifyEvaItem(needTest, d.available, d.tested);
        return d;
    }
    // Pending pieces put straight in, as a controller puts a piece back.
    void Pending(int x, int y, std::int32_t type) {
        bool available = false;
        ASSERT_TRUE(map().AddModifyEva(MakeEvaPair(x, y, type), false, false, available));
    }
    std::int32_t Stars() {
        if (!store) {
            OpenStore();
            Singleton<RecordCentre>::Dock().Active();
            store = true;
        }
        return RecordCentre::CheckRecord(RecordType::BattleStar, host->battleType);
    }

    IntGrid before;
    bool store = false;
};

TEST_F(MapDataModifyTest, DragDropAndApply) {
    MapData& m = map();
    m.StartModify();
    EXPECT_TRUE(m.IsModifyOpen());
    EXPECT_TRUE(m.Layout().CurEvaList.empty());

    Drag d = Hold(8, 10, 2);
    EXPECT_TRUE(d.created && d.refresh && d.available);
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 10), 2);
    EXPECT_EQ(m.Layout().CurEvaList.size(), 2u);  // the kept pieces; the piece in hand is not listed

    d = Hold(8, 11, 3);
    EXPECT_TRUE(d.refresh && d.available && !d.created);
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 10), 1);
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 11), 3);
    d = Hold(8, 11, 3);  // the same cell and type: nothing to redraw
    EXPECT_FALSE(d.refresh);
    EXPECT_TRUE(d.available);

    Drop drop = Put();
    EXPECT_TRUE(drop.result && drop.available && drop.tested);
    EXPECT_EQ(m.Edit().EvaModifyList.size(), 1u);
    EXPECT_EQ(m.Layout().CurEvaList.size(), 3u);
    EXPECT_EQ(m.Edit().HoldEvaPair, nullptr);

    EvaPairPtr piece;
    EXPECT_FALSE(m.SelectModifyEvaItem(8, 10, piece));
    EXPECT_EQ(piece, nullptr);
    ASSERT_TRUE(m.SelectModifyEvaItem(8, 11, piece));
    EXPECT_TRUE(m.Edit().isInEvaPair(piece, 8, 11));
    EXPECT_FALSE(m.Edit().isInEvaPair(piece, 8, 12));

    engine::log::Capture log;
    testing_support::InfoLines info;
    EXPECT_TRUE(m.ApplyModify());
    EXPECT_TRUE(log.Contains("Map cells changed"));
    EXPECT_FALSE(m.IsModifyOpen());
    EXPECT_TRUE(m.Edit().EvaModifyList.empty());
    EXPECT_EQ(m.Layout().CurEvaList.size(), 3u);
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 11), 3);
    EXPECT_EQ((*m.Layout().CurViewMap)(4, 6), 3);
    EXPECT_EQ(m.Layout().CurEvaPlusUnits.size(), 2u);  // the kept plus units stay
}

TEST_F(MapDataModifyTest, RefusedPlaces) {
    MapData& m = map();
    host->units = {MapUnitPlacement{77, {9, 12}, IntGrid(1, 1, 1), "Tower"}};
    m.StartModify();

    // Outside the rows and columns open to pieces.
    for (auto [x, y] : {std::pair{3, 1}, std::pair{3, 21}, std::pair{-1, 5}, std::pair{14, 5}}) {
        EXPECT_FALSE(Hold(x, y, 2).available) << x << "," << y;
        EXPECT_FALSE(m.Edit().HoldEvaAvailable);
        ASSERT_TRUE(m.ClearHoldEvaPair());
    }
    EXPECT_TRUE(Hold(13, 20, 2).available);
    ASSERT_TRUE(m.ClearHoldEvaPair());
    EXPECT_FALSE(m.ClearHoldEvaPair());  // nothing in hand

    // A new piece is not tested against pieces or units while it is dragged; its drop is.
    for (auto [x, y] : {std::pair{2, 3}, std::pair{9, 12}}) {
        EXPECT_TRUE(Hold(x, y, 2).available);
        const Drop drop = Put();
        EXPECT_FALSE(drop.result);
        EXPECT_FALSE(drop.available);
        EXPECT_TRUE(m.Edit().EvaModifyList.empty());
    }
    // Moved onto a kept piece the piece in hand is unavailable, also when it stays there.
    Hold(8, 8, 2);
    EXPECT_FALSE(Hold(4, 6, 2).available);
    const Drag still = Hold(4, 6, 2);
    EXPECT_FALSE(still.refresh);
    EXPECT_FALSE(still.available);
    ASSERT_TRUE(m.ClearHoldEvaPair());

    // Without the path test a drop never keeps the piece.
    Hold(8, 8, 2);
    const Drop untested = Put(false);
    EXPECT_TRUE(untested.result);
    EXPECT_TRUE(m.Edit().EvaModifyList.empty());
}

TEST_F(MapDataModifyTest, PlusUnitsOfThePieceInHand) {
    MapData& m = map();
    m.StartModify();
    Hold(8, 10, 4);  // appearance 2 with unit 20002
    ASSERT_TRUE(m.Edit().EvaPlusModifyLists.contains(m.Edit().HoldEvaPair));
    EXPECT_EQ(*m.Edit().EvaPlusModifyLists.get(m.Edit().HoldEvaPair), 20002);
    EXPECT_TRUE(m.Layout().CurEvaPlusUnits.contains(m.Edit().HoldEvaPair));
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 10), 2);
    EXPECT_FALSE(Hold(2, 3, 4).available);  // onto a kept piece
    EXPECT_FALSE(m.Edit().EvaPlusModifyLists.contains(m.Edit().HoldEvaPair));
    EXPECT_FALSE(m.Layout().CurEvaPlusUnits.contains(m.Edit().HoldEvaPair));
    EXPECT_TRUE(Hold(8, 12, 4).available);
    EXPECT_TRUE(m.Edit().EvaPlusModifyLists.contains(m.Edit().HoldEvaPair));
}

TEST_F(MapDataModifyTest, ADropThatClosesThePathIsRefused) {
    MapData& m = map();
    ASSERT_EQ(Stars(), 0);
    m.StartModify();
    for (int x = 0; x < 10; ++x) Pending(x, 10, 2);  // columns 10..13 stay open
    // Its unit walls columns 11-12 of rows 10-11: one-column gaps at 10 and 13 are left.
    Hold(11, 10, 4);
    const Drop drop = Put();
    EXPECT_TRUE(drop.result);
    EXPECT_FALSE(drop.available);
    EXPECT_FALSE(drop.tested);
    EXPECT_EQ(m.Edit().EvaModifyList.size(), 10u);
    EXPECT_FALSE(m.Edit().EvaPlusModifyLists.contains(m.Edit().EvaModifyList.back()));
    // The same piece without its unit leaves a two-column gap.
    Hold(11, 10, 3);
    EXPECT_TRUE(Put().available);
    EXPECT_EQ(m.Edit().EvaModifyList.size(), 11u);

    // A piece in hand and one thrown away are not refunded; a tile type without a price is
    // skipped with a log line.
    Pending(0, 15, 4);
    Hold(5, 18, 2);
    m.CancelModify();
    EXPECT_EQ(Stars(), 10 * 5 + 7);
    EXPECT_FALSE(m.IsModifyOpen());
    EXPECT_EQ(*m.Layout().CurViewMap, before);
    EXPECT_EQ(m.Layout().CurEvaList.size(), 2u);
    EXPECT_EQ(m.Layout().CurEvaPlusUnits.size(), 2u);
    EXPECT_EQ(m.Edit().HoldEvaPair, nullptr);
    EXPECT_TRUE(m.Edit().EvaModifyList.empty());
}

// A dropped piece has the way across the field searched with it in place: the way goes
// round the piece where it went straight up before, and each search is told with the
// piece's tile type and whether a way was left. A drop refused before any search, or
// dropped without the test, tells nothing.
TEST_F(MapDataModifyTest, ADroppedPieceHasTheWaySearchedRoundIt) {
    MapData& m = map();
    std::vector<std::pair<std::int32_t, bool>> told;
    m.Edit().PieceDropSearched.Add([&told](std::int32_t type, bool wayLeft) { told.emplace_back(type, wayLeft); });
    // Whether the walker's way, anchored at (x, y) over 2 x 2 cells of the weight map,
    // covers map cell (5, 12) (weight row 12 + 5).
    auto crosses = [&m](int x, int y) {
        const auto way = m.Paths().GetOriginalPath(2, m.Paths().startTestPoint, m.Paths().endTestPoint);
        if (!way) return false;
        for (const Location& l : *way)
            if (l.x <= x && x <= l.x + 1 && l.y <= y + m.Paths().newWeightMapBorder && y + m.Paths().newWeightMapBorder <= l.y + 1)
                return true;
        return false;
    };
    m.StartModify();
    IntGrid open = *m.Layout().CurViewMap;
    ASSERT_TRUE(m.Paths().TestPathAvailable(open, {}, 2, m.Paths().startTestPoint, m.Paths().endTestPoint));
    EXPECT_TRUE(crosses(5, 12));  // straight up column 5

    Hold(5, 12, 2);
    ASSERT_TRUE(Put().available);
    EXPECT_FALSE(crosses(5, 12));
    EXPECT_TRUE(m.Paths().GetOriginalPath(2, m.Paths().startTestPoint, m.Paths().endTestPoint));
    EXPECT_EQ(told, (std::vector<std::pair<std::int32_t, bool>>{{2, true}}));

    // Row 10 walled but for columns 11..13; a piece on 12 leaves two one-column gaps.
    for (int x = 0; x <= 10; ++x) Pending(x, 10, 2);
    Hold(12, 10, 2);
    const Drop sealing = Put();
    EXPECT_FALSE(sealing.available);
    EXPECT_FALSE(sealing.tested);
    EXPECT_EQ(m.Edit().EvaModifyList.size(), 12u);  // the first piece and the wall, not this one
    EXPECT_EQ(told.back(), std::make_pair(2, false));

    const std::size_t searches = told.size();
    Hold(2, 3, 2);  // onto a kept piece
    EXPECT_FALSE(Put().result);
    Hold(8, 16, 2);
    Put(false);
    EXPECT_EQ(told.size(), searches);
}

TEST_F(MapDataModifyTest, RefundsOnCancelAndOnAFailedApply) {
    MapData& m = map();
    ASSERT_EQ(Stars(), 0);
    {
        engine::log::Capture log;
        m.StartModify();
        Pending(8, 8, 2);
        Pending(9, 8, 4);  // no price in the node's rewards
        m.CancelModify();
        EXPECT_EQ(Stars(), 5);
        EXPECT_TRUE(log.Contains("has no record of tile type 4"));
        m.CancelModify();  // closed already: nothing
        EXPECT_EQ(Stars(), 5);
    }
    // A live unit on a pending piece makes the apply fail: the edit rolls back and refunds.
    m.StartModify();
    Pending(9, 12, 3);
    host->units = {MapUnitPlacement{77, {9, 12}, IntGrid(1, 1, 1), "Tower"}};
    EXPECT_TRUE(m.ApplyModify());
    EXPECT_EQ(Stars(), 12);
    EXPECT_FALSE(m.IsModifyOpen());
    EXPECT_EQ(*m.Layout().CurViewMap, before);

    // Without a current node nothing can be priced.
    host->rewardGroup.reset();
    engine::log::Capture log;
    m.StartModify();
    Pending(8, 8, 2);
    m.CancelModify();
    EXPECT_EQ(Stars(), 12);
    EXPECT_TRUE(log.Contains("not refunded"));
}

TEST_F(MapDataModifyTest, AnApplyWithNothingPendingClosesTheEdit) {
    MapData& m = map();
    m.StartModify();
    EXPECT_FALSE(m.ApplyModify());
    EXPECT_FALSE(m.IsModifyOpen());
    EXPECT_EQ(m.Layout().CurEvaList.size(), 2u);
    EXPECT_EQ(*m.Layout().CurViewMap, before);
    // The next edit still knows the kept pieces.
    m.StartModify();
    EXPECT_EQ(m.Edit().OldEvaList->size(), 2u);
    Hold(8, 8, 2);
    Put();
    EXPECT_TRUE(m.ApplyModify());
    EXPECT_EQ(m.Layout().CurEvaList.size(), 3u);
    // A second StartModify on an open edit keeps it as it is.
    m.StartModify();
    Pending(8, 9, 2);
    m.StartModify();
    EXPECT_EQ(m.Edit().EvaModifyList.size(), 1u);
    EXPECT_EQ(m.Edit().OldEvaList->size(), 3u);
}

TEST_F(MapDataModifyTest, ErasersFreeTheirCellsWhenApplied) {
    MapData& m = map();
    m.StartModify();
    Hold(8, 8, 1);
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 8), MapData::EraserCell);
    ASSERT_TRUE(Put().available);
    EXPECT_TRUE(m.ApplyModify());
    EXPECT_EQ((*m.Layout().CurViewMap)(8, 8), 1);
    EXPECT_EQ(m.Layout().CurEvaList.size(), 2u);  // an eraser is not kept
}

TEST_F(MapDataModifyTest, PiecesInTheirNeighbours) {
    MapData& m = map();
    const IntGrid wide(2, 3, 1);  // covers x..x+1, y..y+2
    auto conflict = [&](int x1, int y1, int x2, int y2) {
        return m.Edit().isEvaConflict(MakeEvaPair(x1, y1, 0), MakeEvaPair(x2, y2, 0), &wide, &wide);
    };
    EXPECT_TRUE(conflict(3, 4, 3, 4));
    EXPECT_TRUE(conflict(3, 4, 4, 6));
    EXPECT_TRUE(conflict(4, 6, 3, 4));
    EXPECT_TRUE(conflict(4, 2, 3, 4));
    EXPECT_FALSE(conflict(3, 4, 5, 4));
    EXPECT_FALSE(conflict(3, 4, 3, 7));
    EXPECT_FALSE(conflict(3, 7, 4, 4));
    EXPECT_FALSE(m.Edit().isEvaConflict(nullptr, MakeEvaPair(3, 4, 2)));
    EXPECT_TRUE(m.Edit().isEvaConflict(MakeEvaPair(3, 4, 2), MakeEvaPair(3, 4, 5)));
    EXPECT_TRUE(m.Edit().isEvaConflict(MakeEvaPair(3, 4, 2), MakeEvaPair(3, 4, 30)));  // by its appearance
    EXPECT_FALSE(m.Edit().isEvaConflict(MakeEvaPair(3, 4, 2), MakeEvaPair(3, 4, 9)));  // no shape for type 9
}

} // namespace
