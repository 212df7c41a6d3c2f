// The monster plan of a challenge fight: drawn by weight for a freshly chosen map and
// kept in the save, so that a continued battle rebuilds the same plan; its
// sub-schedules queue by group number, and a deployment starts the first one only.
#include <gtest/gtest.h>

#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

class WavesTest : public testing_support::ChallengeFieldTest {};

TEST_F(WavesTest, TheSeededPlanRestoredFromItsIndexEqualsTheDrawnOne) {
    for (std::uint32_t seed : {1u, 2u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        KV::RandomHelper::Seed(seed);
        KV::ChallengeBattleManager& drawn = Deploy(31);
        const auto plan = Keys(drawn.curPlanMonsterObjs());
        ASSERT_FALSE(plan.empty());
        const std::string index = Save().MonsterSelectedIndex;
        const std::int32_t group = Save().MonsterGroupID;
        EXPECT_TRUE(group == 31 || group == 32) << group;
        // Three parts, one per candidate list; the third list is empty in group 301.
        EXPECT_EQ(std::count(index.begin(), index.end(), '|'), 2) << index;
        EXPECT_EQ(index.back(), '|') << index;

        // The battle flow is left and entered again: the saved map is linked and the
        // plan is rebuilt from the stored positions, whatever the random draws now.
        LeaveAndReenter();
        KV::RandomHelper::Seed(seed + 1000);
        KV::ChallengeBattleManager& restored = StartBattle();
        DeployAgain(restored, Save().MapGroup);
        EXPECT_EQ(Keys(restored.curPlanMonsterObjs()), plan) << index;
        EXPECT_EQ(Save().MonsterSelectedIndex, index);
        EXPECT_EQ(Save().MonsterGroupID, group);
        LeaveAndReenter();
        Save().MapGroup = 0;
    }
}

TEST_F(WavesTest, TheFirstSubScheduleSpawnsAndGroupsOutOfSequenceAreNotQueued) {
    // Level 2: group 1 at points 1 and 3 and a group 5, which is not in sequence.
    InfoLines info;
    engine::log::Capture log;
    KV::ChallengeBattleManager& manager = Deploy(31, 2);
    const auto& waves = manager.Field().waves;
    ASSERT_EQ(Keys(manager.curPlanMonsterObjs()).size(), 3u);
    EXPECT_TRUE(waves.plans().empty()) << "group 1 started, group 5 was never queued";
    EXPECT_EQ(waves.curSchedule().monsters.size(), 2u);
    EXPECT_EQ(log.Count("group number 5"), 1);
    EXPECT_EQ(waves.monsterPointsPlans(), (std::map<std::int32_t, std::int32_t>{{1, 1}, {3, 1}}));
}

TEST_F(WavesTest, OneSubScheduleStartsAndTheLaterOnesStayQueuedAndCounted) {
    // A run whose first fight's draw plans all three wave groups.
    Battle().SetRunSeed(1);
    KV::ChallengeBattleManager& manager = Deploy(31, 1);
    const auto& waves = manager.Field().waves;
    // Group 301 plans entries of wave groups 1 to 3: group 1 started, the rest queued.
    ASSERT_FALSE(waves.plans().empty());
    for (const KV::MonsterObj& m : waves.curSchedule().monsters) EXPECT_EQ(m.Group, 1);
    std::int32_t started = 0, queued = 0;
    for (const KV::MonsterObj& m : waves.curSchedule().monsters)
        started += static_cast<std::int32_t>(m.WaitTime.size());
    for (const auto& plan : waves.plans())
        for (const KV::MonsterObj& m : plan.monsters) queued += static_cast<std::int32_t>(m.WaitTime.size());
    std::int32_t counted = 0;
    for (const auto& [point, count] : waves.monsterPointsPlans()) counted += count;
    EXPECT_EQ(counted, started + queued);
    EXPECT_EQ(static_cast<std::int32_t>(waves.BatchEnemyHandles().size()), started);
}

TEST_F(WavesTest, BadMonsterDataGivesAPlanWithoutTheBadPart) {
    struct Case {
        const char* name;
        std::int32_t mapGroup, level;
        std::size_t planned;
        const char* logged;
    };
    const Case cases[] = {
        // List 3016's weights are all 0: the draw from it ends, list 3012 still gives one.
        {"all-zero weights", 31, 3, 1, "no entry with a positive weight"},
        // The map names monster group 309, which the tables do not hold: no plan.
        {"missing group", 35, 1, 0, "No monster data for the current stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoLines info;
        engine::log::Capture log;
        KV::ChallengeBattleManager& manager = Deploy(c.mapGroup, c.level);
        EXPECT_EQ(Keys(manager.curPlanMonsterObjs()).size(), c.planned);
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(manager.State(), KV::BattleManagerMode::Playing);
        LeaveAndReenter();
        Save().MapGroup = 0;
    }
}

} // namespace
