// The map's preset units in a challenge battle: the "U" text the map service writes when
// the map is linked builds the third-side stones, the enemy bases and the player's bases
// when the troops are deployed, and a map without units leaves nothing of the map before.
#include <gtest/gtest.h>

#include "data/store/RecordCentre.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

using KV::RecordCentre;
using KV::RecordType;

class PresetsTest : public testing_support::ChallengeFieldTest {};

TEST_F(PresetsTest, ThePresetTextBuildsStonesEnemyBasesAndSelfBases) {
    KV::ChallengeBattleManager& manager = Deploy(31);
    EXPECT_EQ(Battle().MapPreUnits().rfind("U|", 0), 0u) << Battle().MapPreUnits();

    struct Expected {
        const KV::IBattleManager::IdList& list;
        std::int32_t unitId;
        KV::Combater side;
        std::vector<glm::ivec2> cells;
    };
    const Expected expected[] = {
        {manager.walls(), 2200, KV::Combater::Third, {{4, 17}, {9, 17}}},
        {manager.enemyBases(), 2003, KV::Combater::Enemy, {{6, 22}}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.unitId);
        ASSERT_EQ(e.list.size(), e.cells.size());
        for (std::size_t i = 0; i < e.cells.size(); ++i) {
            KV::AUnit* unit = Unit(e.list[i]);
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->VO().ID, e.unitId);
            EXPECT_EQ(unit->Side(), e.side);
            // On the grid at its cell, its footprint closed to building.
            EXPECT_EQ(CellOf(e.list[i]), e.cells[i]);
            EXPECT_FALSE(
                manager.IsBuildAvailableWithNoDeny(manager.LocationPosition(e.cells[i].x, e.cells[i].y), {{1}}));
        }
    }
    // The player's base is built with full life from its record and its cell from the
    // text, where the camp then places itself.
    ASSERT_EQ(manager.bases().size(), 1u);
    EXPECT_EQ(Unit(manager.bases()[0])->VO().ID, 2002);
    EXPECT_EQ(Unit(manager.bases()[0])->Side(), KV::Combater::Player);
    ASSERT_EQ(manager.Field().presets.BornSelfBasePlans().size(), 1u);
    EXPECT_EQ(manager.Field().presets.BornSelfBasePlans()[0].save, "props,hp:500,ix:6,iz:1");
    // Each enemy base counts one point of enemy life under the challenge tag only.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, Tag), 1);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1), 0);
    // The born areas are read; the terrain pieces of tile 23 are no presets here.
    const auto& areas = manager.Field().units.Born().Areas();
    EXPECT_EQ(areas, (std::map<std::int32_t, glm::ivec2>{{1, {2, 22}}, {2, {11, 22}}}));
    EXPECT_TRUE(manager.Field().presets.BornEvaPlusPlans().empty());
}

TEST_F(PresetsTest, AMapWithoutUnitsKeepsNoPlanOfTheMapBefore) {
    KV::ChallengeBattleManager& manager = Deploy(33);
    EXPECT_EQ(manager.enemyBases().size(), 2u);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, Tag), 2);
    manager.Capitulate();
    clock.Step(2);

    // The next fight's map has no units: no plan of the elite map is left to build.
    InfoLines info;
    engine::log::Capture log;
    DeployAgain(manager, 34);
    EXPECT_EQ(Battle().MapPreUnits(), "");
    EXPECT_EQ(log.Count("No PreBuildUnit"), 1);
    EXPECT_TRUE(manager.enemyBases().empty());
    EXPECT_TRUE(manager.walls().empty());
    EXPECT_TRUE(manager.bases().empty());
    EXPECT_TRUE(manager.Field().presets.BornEnemyBasePlans().empty());
    EXPECT_TRUE(manager.Field().units.Born().Areas().empty());
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, Tag), 0);
}

} // namespace
