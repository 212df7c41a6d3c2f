#include "FieldTest.h"
#include "data/tables/map/MapVODictionary.h"

namespace testing_support {
namespace {

using KV::PresetUnits;
using KV::RecordCentre;
using KV::RecordType;

// Tile types 6 and 7 stand for camp 1300, 9 and 10 for wall 1200, 20 for the terrain
// piece 1700 and 21 for the camp (not a piece); a second record set gives 6 and 7 a
// foundation of their own, so they preset nothing.
class PresetUnitsTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Tiles(-1);
        KV::Singleton<RecordCentre>::Dock().Active();
    }
    static void Tiles(std::int32_t foundation) {
        auto& tiles = KV::Singleton<KV::MapVODictionary>::Dock().m_MapMapTile;
        KV::doubles::FixtureTables::Unit(1700, KV::UnitVO::FunctionTerrainPiece).Subclass = 2;
        for (auto [type, unit] : {std::pair{6, 1300}, {7, 1300}, {9, 1200}, {10, 1200}, {20, 1700}, {21, 1300}}) {
            KV::MapTileVO& tile = tiles[type];
            tile.TileType = type;
            tile.Unit = unit;
            tile.Foundation = type < 9 ? foundation : 0;
        }
    }
    PresetUnits& presets() { return field.field.presets; }
    KV::FieldUnits& units() { return field.field.units; }
};

TEST_F(PresetUnitsTest, BasesStonesAndBornAreasFromTheUnitText) {
    const std::string text =
        "U|6>2>1>0|7>5>20>0|7>9>20>0|8>3>16>1|8>10>16>2|9>6>10>0|10>1>12>0|11>4>4>0|6>bad>1>0|20>3>12>0|21>4>12>0";
    ASSERT_TRUE(presets().BuildPreUnitPlansFromSaveString(text));
    ASSERT_EQ(presets().BornSelfBasePlans().size(), 1u);
    EXPECT_EQ(presets().BornSelfBasePlans()[0].unitId, 1300);
    EXPECT_EQ(presets().BornSelfBasePlans()[0].save, "props,hp:500,ix:2,iz:1");  // full life
    EXPECT_EQ(presets().BornEnemyBasePlans().size(), 2u);
    ASSERT_EQ(presets().BornStonePlans().size(), 2u);
    EXPECT_EQ(presets().BornStonePlans()[1].anchor, PresetUnits::Cell(1, 12));
    EXPECT_EQ(units().Born().Areas(), (std::map<std::int32_t, KV::BornAreas::Cell>{{1, {3, 16}}, {2, {10, 16}}}));
    // A tile naming a terrain piece plans an environment piece; one naming another kind nothing.
    ASSERT_EQ(presets().BornEvaPlusPlans().size(), 1u);
    EXPECT_EQ(presets().BornEvaPlusPlans()[0].unitId, 1700);
    EXPECT_EQ(presets().BornEvaPlusPlans()[0].anchor, PresetUnits::Cell(3, 12));

    // Reading the same text again gives the same plans; an empty text keeps them.
    ASSERT_TRUE(presets().BuildPreUnitPlansFromSaveString(text));
    EXPECT_EQ(presets().BornEnemyBasePlans().size(), 2u);
    EXPECT_FALSE(presets().BuildPreUnitPlansFromSaveString(""));
    EXPECT_EQ(presets().BornStonePlans().size(), 2u);

    // Built after the path graph: stones, enemy bases counted in the record, own bases on their cells.
    RecordCentre::SetRecord(RecordType::BattleEnemyHp, 7, 1);
    presets().BuildStones();
    presets().BuildEnemyBases();
    presets().BuildSelfBases();
    EXPECT_EQ(units().walls().size(), 2u);
    EXPECT_EQ(units().enemyBases().size(), 2u);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1), 2);
    ASSERT_EQ(units().bases().size(), 1u);
    EXPECT_EQ(units().BuildingPositions().at(units().walls()[0]), KV::IBattleManager::Cell(6, 10));

    // Base and stone tiles that have a foundation of their own preset no base; stones still come.
    Tiles(0);
    ASSERT_TRUE(presets().BuildPreUnitPlansFromSaveString(text));
    EXPECT_TRUE(presets().BornSelfBasePlans().empty());
    EXPECT_TRUE(presets().BornEnemyBasePlans().empty());
    EXPECT_EQ(presets().BornStonePlans().size(), 2u);
    presets().BuildEnemyBases();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1), 0);
}

TEST_F(PresetUnitsTest, FootprintsOfThePlannedUnits) {
    // A camp 2 x 2 at (2, 1), a wall 3 x 1 at (6, 10), a camp half off the grid at (13, 5).
    ASSERT_TRUE(presets().BuildPreUnitPlansFromSaveString("U|6>2>1>0|9>6>10>0|7>13>5>0|7>-1>5>0"));
    const auto grid = presets().GetPreSetUnitDelayArea(14, 24);
    ASSERT_EQ(grid.size(), 14u);
    std::int32_t covered = 0;
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t z = 0; z < grid[x].size(); ++z) covered += grid[x][z];
    EXPECT_EQ(covered, 4 + 3);
    EXPECT_TRUE(grid[3][2]);
    EXPECT_TRUE(grid[8][10]);
    EXPECT_FALSE(grid[13][5]);
}

TEST_F(PresetUnitsTest, CampsFromTheTileText) {
    EXPECT_FALSE(presets().BuildCampsFromSaveString(""));
    ASSERT_TRUE(presets().BuildCampsFromSaveString("T|1300>props,hp:500,ix:4,iz:2|x>props|1300>props,hp:500,ix:8,iz:2"));
    EXPECT_EQ(units().bases().size(), 2u);
    EXPECT_EQ(controller.handles.size(), 2u);
}

} // namespace
} // namespace testing_support
