/*
 * Checks how a stage's enemy wave is drawn, saved, replayed, spawned over time and given its
 * strength. The fixture puts small group, map and strength tables into process-wide singletons and
 * loads the monster lists from a JSON file it writes to a temporary folder. A typical test seeds
 * the random stream, calls InitLevelSchedule to draw the plan, then StartNextBatchEnemyWarriors to
 * queue the spawns, and advances the test clock so that the field manager records them. That order
 * matters, because the draw happens inside InitLevelSchedule and nothing spawns until the clock
 * moves. The draw and its replay are also tested directly on lists in memory.
 */
#include <fstream>

#include <set>

#include "FieldTest.h"
#include "support/FrameworkTest.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/platform/Paths.h"
#include "battle/core/MonsterChoice.h"
#include "core/helpers/RandomHelper.h"
#include "data/tables/monster/MonsterAttributeVODictionary.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"

namespace testing_support {
namespace {

using KV::MonsterChoice;
using KV::MonsterObj;
using KV::WaveSchedule;

MonsterObj Entry(std::int32_t unit, std::int32_t point, std::int32_t weight, std::int32_t group = 0,
                 std::vector<float> waits = {1.f}) {
    MonsterObj m;
    m.UnitID = unit;
    m.Point = point;
    m.Probability = weight;
    m.Group = group;
    m.WaitTime = std::move(waits);
    return m;
}

// A wave-data file of monster lists (id -> entries).
std::string ListsJson(const std::vector<std::pair<std::int32_t, std::vector<MonsterObj>>>& lists) {
    std::string text = "{\"Data\": [";
    for (std::size_t l = 0; l < lists.size(); ++l) {
        text += (l ? "," : "") + std::string("{\"ID\": ") + std::to_string(lists[l].first) + ", \"Value\": [";
        for (std::size_t i = 0; i < lists[l].second.size(); ++i) {
            const MonsterObj& m = lists[l].second[i];
            std::string waits;
            // std::to_string writes a float with six decimals, so waits of 1 and 2 become
            // "1.000000,2.000000", which JSON reads as numbers.
            for (float w : m.WaitTime) waits += (waits.empty() ? "" : ",") + std::to_string(w);
            text += (i ? "," : "") + std::string("{\"Group\": ") + std::to_string(m.Group) +
                    ", \"UnitID\": " + std::to_string(m.UnitID) + ", \"Point\": " + std::to_string(m.Point) +
                    ", \"WaitTime\": [" + waits + "], \"Probability\": " + std::to_string(m.Probability) + "}";
        }
        text += "]}";
    }
    return text + "]}";
}

// Unit and point of every entry, in order.
std::vector<std::pair<std::int32_t, std::int32_t>> Keys(const std::vector<MonsterObj>& entries) {
    // Group, weight and waits are left out, so two results compare equal when they hold the same
    // monsters at the same points in the same order.
    std::vector<std::pair<std::int32_t, std::int32_t>> keys;
    for (const MonsterObj& m : entries) keys.emplace_back(m.UnitID, m.Point);
    return keys;
}

// Group 5 at level 2 (record 11): two monsters from list 101, then every point list
// 102 still offers. Strength: sets 100 (index 0) and 200 (index 1 and above).
class WaveScheduleTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        KV::MonsterGroupVO group;
        group.ID = 11;
        group.GroupID = 5;
        group.MonsterGroupLevel = 2;
        group.Probability = 1;
        group.Monster = 101;
        group.Num = 2;
        group.Monster2 = 102;
        group.Num2 = -1;
        // Replaces the whole table with this one record, so group 5 at level 2 resolves to record
        // 11 whatever the seed.
        KV::Singleton<KV::MonsterGroupVODictionary>::Dock().m_MapMonsterGroupVO =
            KV::FileOrderMap<KV::MonsterGroupVO>({group});
        // Must come before LoadLists, which writes its file below this folder and then has the
        // dictionary load it.
        engine::Paths::SetPackagedFolder(packaged_.Path());
        std::filesystem::create_directories(packaged_.Path() / "Config");
        // The lists overlap on point 1 so that a point taken from list 101 is withheld from list
        // 102. If the first draw takes points 0 and 1, list 102 adds 3 and 4, four entries in all;
        // if it takes 0 and 2, list 102 adds 1, 3 and 4, five in all.
        LoadLists({{101, {Entry(1500, 0, 3, 0, {1.f, 2.f}), Entry(1501, 0, 2), Entry(1500, 1, 4, 1), Entry(1502, 2, 1)}},
                   {102, {Entry(1500, 1, 5), Entry(1501, 3, 5, -1), Entry(1500, 4, 1)}}});
        // A one-layer stage tree of world 1.
        KV::MapVO tree;
        tree.ID = 101;
        tree.WorldID = 1;
        tree.StageTreeID = 1;
        tree.Layers = 1;
        KV::Singleton<KV::MapVODictionary>::Dock().m_MapMapVO = KV::FileOrderMap<KV::MapVO>({tree});

        auto& strength = KV::Singleton<KV::MonsterAttributeVODictionary>::Dock();
        KV::MonsterAttributeVO set0;
        set0.MonsterAttributeID = 100;
        set0.MonsterShowLevel = 3;
        set0.MonsterAttribute = {{1500, 999, 77, 0.f}};
        // Starts as a copy of the first set, so the two differ in id and in the values of unit
        // 1500: 999 and 77 in set 100, 5 and 6 in set 200.
        KV::MonsterAttributeVO set1 = set0;
        set1.MonsterAttributeID = 200;
        set1.MonsterAttribute = {{1500, 5, 6, 0.f}};
        strength.m_MapMonsterAttributeVOs = {{100, set0}, {200, set1}};
        KV::MonsterAttributeConfig config;
        config.ID = 1;
        config.World = 1;
        config.StageTree = 1;
        // Taken from the stage member so that the config matches the stage the tests initialise
        // with; change both together.
        config.Stage = stage.layer;
        config.MonsterAttributeIds = {100, 200};
        strength.m_MapMonsterAttributeConfigs = KV::FileOrderMap<KV::MonsterAttributeConfig>({config});
        // The tables were filled by hand, so they are marked as loaded here instead of going
        // through a load.
        strength.isAttributeLoad = strength.isConfigLoad = true;
    }
    void TearDown() override {
        // The dictionary is a singleton and outlives the test, so its lists are dropped here or
        // the next test would find them.
        KV::Singleton<KV::MonsterGroupDataVODictionary>::Dock().Release();
        FieldTest::TearDown();
        engine::Paths::Reset();
    }
    // The wave data loaded the way deployment loads it.
    void LoadLists(const std::vector<std::pair<std::int32_t, std::vector<MonsterObj>>>& lists) {
        auto& data = KV::Singleton<KV::MonsterGroupDataVODictionary>::Dock();
        // Dropped first because SetUp has already loaded a set and a test may call this again with
        // other lists.
        data.Release();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before Load starts.
        std::ofstream(packaged_.Path() / "Config" / "MonsterGroupData.json", std::ios::binary) << ListsJson(lists);
        data.Load({});
        // Loading finishes over clock steps, not inside Load, so the clock has to move before
        // IsLoad can hold. A failed ASSERT here leaves this helper but does not stop the calling
        // test.
        clock.Step(2);
        ASSERT_TRUE(data.IsLoad());
    }
    WaveSchedule& waves() { return field.field.waves; }
    TempDir packaged_;
    // A fresh copy for each test, which may change it before InitLevelSchedule, for instance to
    // ask for a group that has no record.
    WaveSchedule::Stage stage{1, 1, 1, 2, 5, true};
};

TEST_F(WaveScheduleTest, SeededWavesReplayEqual) {
    field.Body().Random().Seed(42);
    waves().InitLevelSchedule(stage);
    ASSERT_NE(waves().curPlanMonsterObjs(), nullptr);
    // Copied, since the accessor returns a pointer into the schedule, and the copy is compared
    // with the restored field's plan below.
    const std::vector<MonsterObj> chosen = *waves().curPlanMonsterObjs();
    const auto levels = *waves().pointLevelIndexDic();
    EXPECT_EQ(field.save.MonsterGroupID, 11);
    EXPECT_EQ(waves().curPlanGroupSelectIndex(), 11);
    // Two from the first list, then the points the second list still offers; no point twice.
    std::set<std::int32_t> points;
    for (const MonsterObj& m : chosen) EXPECT_TRUE(points.insert(m.Point).second) << m.Point;
    // The index stored for a point is the number of the list that filled it, counted from 1, so
    // exactly two points carry 1.
    EXPECT_EQ(std::count_if(levels.begin(), levels.end(), [](auto& l) { return l.second == 1; }), 2);
    // The saved text has one field per list, and three fields need two separators even when the
    // last one is empty.
    EXPECT_EQ(std::count(field.save.MonsterSelectedIndex.begin(), field.save.MonsterSelectedIndex.end(), '|'), 2);

    // A restored map replays the saved choice: same entries, same order, same strength sets.
    FieldManager restored;
    restored.save.MonsterGroupID = field.save.MonsterGroupID;
    restored.save.MonsterSelectedIndex = field.save.MonsterSelectedIndex;
    WaveSchedule::Stage again = stage;
    // With firstLoad off the schedule is rebuilt from the saved record id and choice text.
    again.firstLoad = false;
    restored.Body().Random().Seed(7);  // the replay draws nothing
    restored.field.waves.InitLevelSchedule(again);
    ASSERT_NE(restored.field.waves.curPlanMonsterObjs(), nullptr);
    EXPECT_EQ(Keys(*restored.field.waves.curPlanMonsterObjs()), Keys(chosen));
    EXPECT_EQ(*restored.field.waves.pointLevelIndexDic(), levels);
    // A fresh draw reports its record id, 11, here; a replay leaves the value at -1.
    EXPECT_EQ(restored.field.waves.curPlanGroupSelectIndex(), -1);

    // The same seed brings the same spawns at the same frames.
    auto run = [&](FieldManager& manager) {
        manager.spawnOnly = true;
        manager.Body().Random().Seed(99);
        manager.field.waves.StartNextBatchEnemyWarriors();
        const std::uint64_t start = engine::Time::frameCount();
        // Four seconds outlast the longest wait in the lists, 2 s, plus the short random delay a
        // spawn may add.
        clock.Advance(4.f);
        std::vector<FieldManager::Spawn> spawns = manager.spawns;
        // Both runs share one running clock, so frames are made relative to each run's start
        // before they are compared.
        for (auto& s : spawns) s.frame -= start;
        return spawns;
    };
    const auto firstRun = run(field);
    const auto secondRun = run(restored);
    // Without this, two runs that spawned nothing would also count as equal.
    EXPECT_FALSE(firstRun.empty());
    EXPECT_EQ(firstRun, secondRun);
}

// Wave groups numbered as the shipped data numbers them (from 1, here with a gap) all
// spawn, each entry at its wait times; the group -1 comes last.
TEST_F(WaveScheduleTest, EveryGroupSpawnsWhateverTheGaps) {
    LoadLists({{101,
                {Entry(1500, 0, 1, 1, {0.f, 1.f, 2.f}), Entry(1501, 1, 1, 3, {4.f}), Entry(1502, 2, 1, -1, {5.f})}}});
    auto& groups = KV::Singleton<KV::MonsterGroupVODictionary>::Dock();
    KV::MonsterGroupVO group = *groups.m_MapMonsterGroupVO.Find(11);
    // Num -1 takes one entry for each point, and no second list is drawn. The three entries stand
    // on three different points, so all are chosen and the test needs no seed.
    group.Num = -1;
    group.Monster2 = 0;
    groups.m_MapMonsterGroupVO = KV::FileOrderMap<KV::MonsterGroupVO>({group});

    waves().InitLevelSchedule(stage);
    ASSERT_EQ(waves().plans().size(), 3u);
    EXPECT_EQ(waves().plans()[0].monsters.front().Group, 1);
    EXPECT_EQ(waves().plans()[1].monsters.front().Group, 3);
    EXPECT_EQ(waves().plans()[2].loop, 1);
    // Counts spawns by point, not entries: point 0 has one entry with three wait times, hence 3.
    EXPECT_EQ(waves().monsterPointsPlans(), (std::map<std::int32_t, std::int32_t>{{0, 3}, {1, 1}, {2, 1}}));

    field.field.units.Born().SetArea(0, {4, 18});
    waves().StartNextBatchEnemyWarriors();
    // Starting the batch moves all the plans into pending handles, one for each wait time: 3 + 1 +
    // 1 = 5.
    EXPECT_TRUE(waves().plans().empty());
    EXPECT_EQ(waves().BatchEnemyHandles().size(), 5u);
    EXPECT_TRUE(waves().HasPendingSpawn());
    const std::uint64_t start = engine::Time::frameCount();
    // Three seconds cover the waits 0, 1 and 2 with their delay, at most about 2.93 s, and stop
    // short of the wait of 4.
    clock.Advance(3.f);
    ASSERT_EQ(field.spawns.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Turns the frame difference into seconds. Spawn i may come up to 0.88 s after its wait of
        // i seconds; the remaining margins allow for frame rounding.
        const float at = static_cast<float>(field.spawns[i].frame - start) * clock.Frame();
        EXPECT_GE(at, static_cast<float>(i) - 0.02f);
        EXPECT_LE(at, static_cast<float>(i) + 0.88f + 0.05f);
        EXPECT_EQ(field.spawns[i].priority, static_cast<std::int32_t>(i));
    }
    // The count goes down with each spawn and the point stays in the map at 0.
    EXPECT_EQ(waves().monsterPointsPlans().at(0), 0);
    EXPECT_TRUE(waves().HasPendingSpawn());
    // Six seconds in all, enough for the last wait of 5 s and its delay.
    clock.Advance(3.f);
    ASSERT_EQ(field.spawns.size(), 5u);
    EXPECT_EQ(field.spawns[3].unit, 1501);
    EXPECT_EQ(field.spawns[4].unit, 1502);
    // The set is sorted, so -1 stands first here although that group spawned last.
    EXPECT_EQ(waves().spawnedGroups(), (std::set<std::int32_t>{-1, 1, 3}));
    EXPECT_FALSE(waves().HasPendingSpawn());

    // The battle's end cancels what is pending and forgets the plan.
    waves().Reset();
    waves().InitLevelSchedule(stage);
    waves().StartNextBatchEnemyWarriors();
    waves().Reset();
    // Runs past every wait time of the second batch, so a handle that survived Reset would raise
    // the count above 5.
    clock.Advance(6.f);
    EXPECT_EQ(field.spawns.size(), 5u);
    EXPECT_FALSE(waves().HasPendingSpawn());
    EXPECT_EQ(waves().curPlanMonsterObjs(), nullptr);
    EXPECT_EQ(waves().CurMapPlanGroupID(), -1);
}

// Over the shipped monster groups and wave data, every draw of seeds 1 to 10 brings
// every group it holds: each chosen entry spawns once per wait time.
TEST_F(WaveScheduleTest, ShippedDrawsSpawnEveryGroupTheyHold) {
    engine::Paths::SetPackagedFolder(SourceDir() / "content");
    auto& groups = KV::Singleton<KV::MonsterGroupVODictionary>::Dock();
    // Clears the fixture's own record before the shipped table is read in its place.
    groups.m_MapMonsterGroupVO = {};
    groups.Init("/MonsterGroup.json");
    auto& data = KV::Singleton<KV::MonsterGroupDataVODictionary>::Dock();
    data.Release();
    data.Load({});
    clock.Step(2);
    ASSERT_TRUE(data.IsLoad());
    std::set<std::pair<std::int32_t, std::int32_t>> kinds;
    // Several records may share a group and level; the set keeps each pair once, and the seeds
    // vary what is drawn for it.
    for (const KV::MonsterGroupVO& group : groups.m_MapMonsterGroupVO) kinds.emplace(group.GroupID, group.MonsterGroupLevel);
    ASSERT_FALSE(kinds.empty());
    field.spawnOnly = true;
    int draws = 0;
    for (const auto& [groupId, level] : kinds) {
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            field.Body().Random().Seed(seed);
            WaveSchedule::Stage at = stage;
            at.mapGroup = groupId;
            at.groupLevel = level;
            // Clears the previous draw's plan and spawned groups, which would otherwise mix into
            // this one; the recorded spawns belong to the field manager and are cleared
            // separately.
            waves().Reset();
            field.spawns.clear();
            waves().InitLevelSchedule(at);
            ASSERT_NE(waves().curPlanMonsterObjs(), nullptr) << groupId << "/" << level;
            std::set<std::int32_t> held;
            std::size_t planned = 0;
            float last = 0.f;
            for (const MonsterObj& m : *waves().curPlanMonsterObjs()) {
                held.insert(m.Group);
                // Each wait time is one spawn, so an entry with waits 1 and 2 adds two.
                planned += m.WaitTime.size();
                for (float w : m.WaitTime) last = std::max(last, w);
            }
            waves().StartNextBatchEnemyWarriors();
            // One second beyond the longest wait leaves room for the random delay, so nothing may
            // still be pending below.
            clock.Advance(last + 1.f);
            EXPECT_EQ(waves().spawnedGroups(), held) << "group " << groupId << " level " << level << " seed " << seed;
            EXPECT_EQ(field.spawns.size(), planned) << "group " << groupId << " level " << level << " seed " << seed;
            EXPECT_FALSE(waves().HasPendingSpawn());
            ++draws;
        }
    }
    EXPECT_GT(draws, 0);
}

TEST_F(WaveScheduleTest, StageStrengthByBirthPoint) {
    field.Body().Random().Seed(3);
    waves().InitLevelSchedule(stage);
    ASSERT_NE(waves().CurStageVOLevelConfig(), nullptr);
    // Point -1 belongs to no planned entry, so the lookup falls back to index 0, the config's
    // first set.
    EXPECT_EQ(waves().GetUnitResetVO(1500, -1).HP, 999);  // set 0
    EXPECT_EQ(waves().GetUnitResetVO(1500, -1).ATK, 77);
    EXPECT_EQ(waves().GetUnitResetVO(1400, -1).HP, 200);  // no entry: the table's values
    // Walks whatever points were drawn, so these checks do not depend on which entries seed 3
    // picks.
    for (const auto& [point, index] : *waves().pointLevelIndexDic()) {
        // Index 1 and 2 both fall on the config's last set.
        EXPECT_EQ(waves().GetUnitResetVO(1500, point).HP, 5) << point;
        EXPECT_EQ(waves().GetStageMonsterAttributeVOByNodePoint(point)->MonsterAttributeID, 200);
    }
    // Point 77 is not in the plan either and gets the first set, id 100.
    EXPECT_EQ(waves().GetStageMonsterAttributeVOByNodePoint(77)->MonsterAttributeID, 100);
}

TEST_F(WaveScheduleTest, NoGroupBuildsNoSchedule) {
    stage.mapGroup = 6;
    waves().InitLevelSchedule(stage);
    EXPECT_EQ(waves().curPlanMonsterObjs(), nullptr);
    EXPECT_TRUE(waves().plans().empty());
    // Starting without a plan must be harmless: it queues nothing.
    waves().StartNextBatchEnemyWarriors();
    EXPECT_FALSE(waves().HasPendingSpawn());
}

TEST(MonsterChoiceTest, DrawsFollowTheCountsAndSkipListsWithoutWeight) {
    KV::RandomHelper::Seed(5);
    // Entries 1 and 2 compete for point 0, and entry 6 wants point 1, which entry 3 already offers
    // in the first list.
    MonsterChoice::Lists lists{{{Entry(1, 0, 1), Entry(2, 0, 1), Entry(3, 1, 1)},
                                {Entry(4, 0, 0), Entry(5, 2, 0)},
                                {Entry(6, 1, 2), Entry(7, 3, 2)}}};
    // Num 0 takes nothing from list 1; list 2 has only zero weights and is skipped.
    MonsterChoice::Result none = MonsterChoice::Draw(KV::RandomHelper::Stream(), lists, {0, -1, 1});
    ASSERT_EQ(none.entries.size(), 1u);
    // The first two lists gave nothing, so their fields are empty and the text opens with both
    // separators; the index picked from list 3 follows.
    EXPECT_EQ(none.text.substr(0, 2), "||");
    EXPECT_EQ(none.pointLevels.begin()->second, 3);

    // -1 takes one entry per point the list offers; later lists cannot refill a point.
    MonsterChoice::Result all = MonsterChoice::Draw(KV::RandomHelper::Stream(), lists, {-1, -1, -1});
    ASSERT_EQ(all.entries.size(), 3u);  // points 0 and 1 from list 1, point 3 from list 3
    // Results keep list order, so the entry from list 3 comes last; entry 6 is left out because
    // point 1 is taken.
    EXPECT_EQ(all.entries[2].UnitID, 7);
    EXPECT_EQ(all.pointLevels, (std::map<std::int32_t, std::int32_t>{{0, 1}, {1, 1}, {3, 3}}));
    EXPECT_EQ(Keys(MonsterChoice::Replay(lists, all.text).entries), Keys(all.entries));

    // A damaged choice text replays what still reads.
    EXPECT_TRUE(MonsterChoice::Replay(lists, "x|9|").entries.empty());
    // The fields hold positions in a list, not unit ids: 0 is the first entry, 7 is out of range
    // and skipped, and the absent fields count as empty.
    EXPECT_EQ(Keys(MonsterChoice::Replay(lists, "0,7").entries), (Keys({Entry(1, 0, 1)})));
}

TEST_F(WaveScheduleTest, BornPointsAndGroupSaved) {
    waves().InitLevelSchedule(stage);
    waves().SaveBornPointAndMonsterGroup();
    EXPECT_EQ(field.save.BornMonsterGroupID, 5);
    EXPECT_EQ(field.save.BornMonsterGroupSelectIndex, 11);
    // No birth locations have been set yet, so their text is empty.
    EXPECT_EQ(field.save.BornPoints, "");

    EXPECT_EQ(WaveSchedule::ReadBornPoints("1,2:13,23"), (std::vector<glm::ivec2>{{1, 2}, {13, 23}}));
    // A pair is kept when it is exactly two numbers: "x,3", "4" and "5,6,7" are dropped without
    // disturbing their neighbours.
    EXPECT_EQ(WaveSchedule::ReadBornPoints("1,2:x,3:4:5,6,7:8,9"), (std::vector<glm::ivec2>{{1, 2}, {8, 9}}));
    EXPECT_EQ(WaveSchedule::WriteBornPoints({{1, 2}, {13, 23}}), "1,2:13,23");
    field.save.BornPoints = "3,4";
    // Reads the cells back from the save; CalcMonsterBirthPoints comes after it because it turns
    // those cells into world positions.
    waves().RecoveryBornPointAndMonsterGroup();
    ASSERT_TRUE(waves().BirthLocations());
    waves().CalcMonsterBirthPoints();
    EXPECT_EQ(waves().BirthPoints()->at(0), field.grid.LocationPositionGridCenter(3, 4, 3));
}

} // namespace
} // namespace testing_support
