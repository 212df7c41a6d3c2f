/*
 * Checks the player model's handling of runs, stamina recovery and saves, and the screen fit
 * calculation. Runs come in two pairs of save and battle, normal and challenge, and the tests
 * follow which pair is current while a run is started, continued, left or ended. Results are read
 * at three levels: the save object in memory, the run records kept per battle type, and the text
 * in the store after a flush. The stamina tests put in a manual wall clock, so elapsed time is set
 * exactly. Tests of stored state start a fresh process over the same folders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ModelFixture.h"
#include "core/define/Define.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

using namespace KV;

namespace {

class PlayerModelTest : public testing_support::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Starting a normal run overwrites this static value, so it is set back both before and
        // after a test to keep one test's stars out of the next.
        Define::Setting::DefaultGameCallStar = 30;
    }
    void TearDown() override {
        Define::Setting::DefaultGameCallStar = 30;
        ModelTest::TearDown();
    }
    // Run records are kept per battle type, with the type's number as the tag: 1 for the normal
    // battle and 2 for the challenge, the numbers some tests below pass directly.
    static std::int32_t Record(RecordType type, BattleType tag) {
        return RecordCentre::CheckRecord(type, static_cast<std::int32_t>(tag));
    }
    // The text stored for a property of a save table.
    std::string Stored(const std::string& table, const std::string& property) {
        // Pending writes have to reach the table before it is queried. A missing row and a stored
        // empty text both come back as "".
        Db().Flush();
        auto rows = Db().SelectData(table, {"Value"}, {"Property", property});
        return rows.empty() ? "" : rows[0][0].AsText();
    }
};

TEST_F(PlayerModelTest, NewNormalRunSetsTheRunRecordsAndStartStarsOfItsWorld) {
    struct Case {
        std::int32_t world, permission, stars;
    };
    // InitStar 20, 50: 3 permissions give 20 + 150 / 100; 7 give 20 + 350 / 100 (3.5, truncated).
    for (Case c : {Case{1, 3, 21}, Case{2, 7, 23}}) {
        SCOPED_TRACE(c.world);
        SaveObject& save = Model::NormalSave();
        save.MapID = c.world;
        // These fields are filled with leftovers of an earlier run so that clearing them shows; of
        // the values set here, MapID alone has to survive.
        save.MapNodeID = 5;
        save.NodeTree = "{\"tree\":1}";
        save.GetMagicsInBattle = "7:1";
        // Gives the run a bag table, which starting a new run must drop.
        Model::BagObj().Init();
        // The loop uses the same manager twice, so the count is compared with its value before the
        // call.
        const int clears = normalManager.clearMissions;

        Model::StartNewBattleWorld(BattleType::NormalBattle);

        // Compares addresses: the current save must be the normal save itself and not a copy.
        EXPECT_EQ(&Model::SaveObject(), &save);
        ASSERT_NE(Model::Battle(), nullptr);
        EXPECT_EQ(Model::Battle()->BattleType(), BattleType::NormalBattle);
        EXPECT_EQ(normalManager.clearMissions, clears + 1);
        EXPECT_FALSE(Db().IsExitTable(Model::Bag::TableName));
        EXPECT_EQ(save.MapNodeID, 0);
        EXPECT_EQ(save.GetMagicsInBattle, "");
        EXPECT_EQ(save.NodeTree, "");
        EXPECT_EQ(save.NeedStrength, 0);
        EXPECT_EQ(save.MapID, c.world);
        EXPECT_EQ(Record(RecordType::BattleCampHP, BattleType::NormalBattle), 3);
        EXPECT_EQ(Record(RecordType::BattleCampHPMax, BattleType::NormalBattle), 3);
        EXPECT_EQ(Record(RecordType::BattleCampBullet, BattleType::NormalBattle), 30);
        EXPECT_EQ(Record(RecordType::BattleMilitaryPermission, BattleType::NormalBattle), c.permission);
        EXPECT_EQ(Record(RecordType::BattleStar, BattleType::NormalBattle), c.stars);
        EXPECT_EQ(Define::Setting::DefaultGameCallStar, c.stars);
    }
    // One reset for each of the two runs.
    EXPECT_EQ(testing_support::TestBattleModels().mapResets, 2);
    // The save is written by the battle's next save point, not here.
    EXPECT_EQ(Stored("Save", "NeedStrength"), "1");
}

TEST_F(PlayerModelTest, NormalWorldWithoutBothStartStarValuesKeepsTheDefaultStars) {
    // World 3 has one star value instead of two, and 99 has no row at all; both end in the same
    // fallback.
    for (std::int32_t world : {3, 99}) {
        SCOPED_TRACE(world);
        // A new capture for each world, so the message logged for the first cannot satisfy the
        // check for the second.
        engine::log::Capture log;
        Model::NormalSave().MapID = world;
        Model::StartNewBattleWorld(BattleType::NormalBattle);
        EXPECT_TRUE(log.Contains("has no start stars"));
        EXPECT_EQ(Record(RecordType::BattleStar, BattleType::NormalBattle), 30);
        EXPECT_EQ(Define::Setting::DefaultGameCallStar, 30);
    }
    // This looks at the last run, world 99: without a row the permission is 0, not the 4 of world
    // 3.
    EXPECT_EQ(Record(RecordType::BattleMilitaryPermission, BattleType::NormalBattle), 0);
}

TEST_F(PlayerModelTest, ChallengeRunUsesTheChallengePairAndStartsWithoutStars) {
    SaveObject& challenge = Model::ChallengeSave();
    // An untouched challenge save already points at the first challenge world.
    EXPECT_EQ(challenge.MapID, 1001);
    EXPECT_EQ(challenge.MaxMap, 1001);

    Model::StartNewBattleWorld(BattleType::ChallengeBattle);
    EXPECT_EQ(&Model::SaveObject(), &challenge);
    EXPECT_EQ(Model::Battle()->BattleType(), BattleType::ChallengeBattle);
    EXPECT_EQ(challengeManager.clearMissions, 1);
    EXPECT_EQ(normalManager.clearMissions, 0);
    // The table gives this world the star values 9 and 9, yet a challenge run starts at 0.
    EXPECT_EQ(Record(RecordType::BattleStar, BattleType::ChallengeBattle), 0);
    EXPECT_EQ(Record(RecordType::BattleMilitaryPermission, BattleType::ChallengeBattle), 5);
    EXPECT_EQ(Record(RecordType::BattleCampHP, BattleType::ChallengeBattle), 3);
    // The normal run's records stay as they were; a start under the wrong tag would give 3 here.
    EXPECT_EQ(Record(RecordType::BattleCampHP, BattleType::NormalBattle), 0);

    // A challenge world id of 1000 or more is left alone.
    challenge.MapID = 1003;
    challenge.MaxMap = 1003;
    challenge.Save();
    // The reference taken above belongs to the state before the restart, so the save is fetched
    // again below.
    Restart();
    EXPECT_EQ(Model::ChallengeSave().MapID, 1003);
}

TEST_F(PlayerModelTest, ContinuingAndLeavingOnlySwitchTheCurrentPair) {
    // A value under the challenge tag that continuing must leave alone, unlike starting a new run.
    RecordCentre::SetRecord(RecordType::BattleStar, 12, 2);
    Model::ContinuePlayBattleWorld(BattleType::ChallengeBattle);
    EXPECT_EQ(&Model::SaveObject(), &Model::ChallengeSave());
    EXPECT_EQ(Model::Battle(), Model::ChallengeBattle());
    EXPECT_EQ(Record(RecordType::BattleStar, BattleType::ChallengeBattle), 12);
    EXPECT_EQ(challengeManager.clearMissions, 0);

    // A number that is no known battle type changes nothing: the challenge pair from the call
    // above stays current.
    Model::ContinuePlayBattleWorld(static_cast<BattleType>(5));
    EXPECT_EQ(Model::Battle(), Model::ChallengeBattle());

    Model::OutPlayBattleWorld();
    EXPECT_EQ(&Model::SaveObject(), &Model::NormalSave());
    EXPECT_EQ(Model::Battle(), Model::NormalBattle());
}

TEST_F(PlayerModelTest, EndingTheChallengeRunLeavesTheNormalPairCurrent) {
    SaveObject& challenge = Model::ChallengeSave();
    challenge.Level = 3;
    challenge.NodeTree = "{}";
    RecordCentre::SetRecord(RecordType::BattleStar, 12, 2);
    RecordCentre::SetRecord(RecordType::BattleCampHP, 2, 2);
    // Stars under both tags show that ending the challenge run clears tag 2 and leaves the 8 of
    // tag 1.
    RecordCentre::SetRecord(RecordType::BattleStar, 8, 1);
    Model::BagObj().Init();

    Model::EndCurBattle(BattleType::ChallengeBattle);
    EXPECT_EQ(&Model::SaveObject(), &Model::NormalSave());
    EXPECT_EQ(Model::Battle(), Model::NormalBattle());
    EXPECT_EQ(challengeManager.clearMissions, 1);
    EXPECT_EQ(normalManager.clearMissions, 0);
    EXPECT_EQ(testing_support::TestBattleModels().mapResets, 1);
    EXPECT_FALSE(Db().IsExitTable(Model::Bag::TableName));
    EXPECT_EQ(Record(RecordType::BattleStar, BattleType::ChallengeBattle), 0);
    EXPECT_EQ(Record(RecordType::BattleCampHP, BattleType::ChallengeBattle), 0);
    EXPECT_EQ(Record(RecordType::BattleStar, BattleType::NormalBattle), 8);
    EXPECT_EQ(challenge.Level, 1);
    // Ending a run writes the save straight away, where starting one leaves that to a later save
    // point.
    EXPECT_EQ(Stored("Save02", "Level"), "1");
    EXPECT_EQ(Stored("Save02", "NodeTree"), "");
}

TEST_F(PlayerModelTest, StaminaClockStartsOnceEndsOnceAndRestartsFromAGivenTime) {
    // The clock counts milliseconds and PhysicalTime counts seconds, hence the three extra zeros.
    auto clock = std::make_shared<engine::ManualWallClock>(1'700'000'000'000);
    engine::WallClock::Set(clock);
    SaveObject& save = Model::SaveObject();

    EXPECT_TRUE(Model::StartPhysRecoverCount());
    EXPECT_EQ(save.PhysicalTime, 1'700'000'000);
    clock->AdvanceSeconds(60);
    // A second start without a time returns false and keeps the first start, so the 60 s already
    // passed are not lost.
    EXPECT_FALSE(Model::StartPhysRecoverCount());
    EXPECT_EQ(save.PhysicalTime, 1'700'000'000);
    // A given time replaces the start even while the clock is running.
    EXPECT_TRUE(Model::StartPhysRecoverCount(1'600'000'000));
    EXPECT_EQ(Stored("Save", "PhysicalTime"), "1600000000");

    EXPECT_TRUE(Model::EndPhysRecoverCount());
    EXPECT_EQ(Stored("Save", "PhysicalTime"), "0");
    // Counting begins after the first end has been stored, so any row seen belongs to the second
    // call, which must write nothing.
    CountWrites("Save", "Property");
    EXPECT_FALSE(Model::EndPhysRecoverCount());
    Db().Flush();
    EXPECT_TRUE(WrittenRows().empty());
}

TEST_F(PlayerModelTest, StaminaCatchUpEarnsWholeIntervalsAndIgnoresAClockSetBack) {
    const std::int64_t now = 1'700'000'000;
    auto clock = std::make_shared<engine::ManualWallClock>(now * 1000);
    engine::WallClock::Set(clock);
    struct Case {
        const char* what;
        std::int32_t stamina;
        std::int64_t started;  // PhysicalTime; 0 = no clock
        std::int32_t staminaAfter;
        std::int64_t clockAfter;
    };
    // The expected values imply an interval of 720 s and a full stamina of 20. After 1000 s one
    // point is earned and the start moves on by 720 s to now - 280, so the remaining 280 s still
    // count. 3000 s hold four intervals, but just three points are missing, so stamina stops at 20
    // and the clock ends at 0. 700 s earn nothing and leave the start where it was.
    const Case cases[] = {
        {"one interval of three missing", 17, now - 1000, 18, now - 280},
        {"more intervals than missing", 17, now - 3000, 20, 0},
        {"part of an interval", 17, now - 700, 17, now - 700},
        {"full stamina ends the clock", 20, now - 3000, 20, 0},
        {"no clock starts one", 17, 0, 17, now},
        {"clock set back", 17, now + 500, 17, now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordCentre::SetRecord(RecordType::Physical, c.stamina, 0);
        // Both inputs are set afresh for each case, so the cases do not depend on their order.
        Model::SaveObject().PhysicalTime = c.started;
        Model::PhysTimeSubmit();
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), c.staminaAfter);
        EXPECT_EQ(Model::SaveObject().PhysicalTime, c.clockAfter);
    }
}

// Stamina spent while the device clock ran two days ahead: once the clock is back the
// recovery counts from now instead of waiting for that date.
TEST_F(PlayerModelTest, StaminaSpentWhileTheClockRanAheadRecoversFromNowOnceTheClockIsBack) {
    const std::int64_t now = 1'700'000'000;
    auto clock = std::make_shared<engine::ManualWallClock>((now + 2 * 86400) * 1000);
    engine::WallClock::Set(clock);
    RecordCentre::SetRecord(RecordType::Physical, 17, 0);
    Model::SaveObject().PhysicalTime = 0;
    // With no clock running this starts one, at the time two days ahead.
    Model::PhysTimeSubmit();
    ASSERT_EQ(Model::SaveObject().PhysicalTime, now + 2 * 86400);

    clock->SetUtcMilliseconds(now * 1000);
    // The start now lies in the future, so it is moved back to the present and no stamina is
    // earned.
    Model::PhysTimeSubmit();
    EXPECT_EQ(Model::SaveObject().PhysicalTime, now);
    // Exactly one interval later one point is due, 17 to 18. Two are still missing, so the clock
    // goes on from this moment.
    clock->SetUtcMilliseconds((now + Define::Setting::PhysicalRecoverInterval) * 1000);
    Model::PhysTimeSubmit();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), 18);
    EXPECT_EQ(Model::SaveObject().PhysicalTime, now + Define::Setting::PhysicalRecoverInterval);
    EXPECT_EQ(Stored(Define::TableName::SaveTable, "PhysicalTime"),
              std::to_string(now + Define::Setting::PhysicalRecoverInterval));
}

TEST_F(PlayerModelTest, SaveReadBeforeTheStoreOpensIsReadAgainOnceItIsOpen) {
    Model::NormalSave().MapID = 5;
    Model::NormalSave().Save();
    Db().Flush();

    FreshProcess();
    // The store is not open yet, so the save holds its start values, MapID 1 and not the stored 5.
    SaveObject& early = Model::SaveObject();
    EXPECT_EQ(early.MapID, 1);
    OpenStore();
    // The same object is filled again in place, so references taken before the store opened stay
    // valid and see the stored values.
    EXPECT_EQ(&Model::SaveObject(), &early);
    EXPECT_EQ(early.MapID, 5);
}

TEST_F(PlayerModelTest, TablesReadTheStoredSaveFromTheEnvironmentSetUpOn) {
    Model::NormalSave().MaxMap = 4;
    Model::NormalSave().Save();
    Db().Flush();

    FreshProcess();
    // Before the link the tables read the start values, and looking does not make the
    // player model.
    OpenStore();
    EXPECT_EQ(Model::TablesSave(), nullptr);
    // Compared with a newly built save, so the check follows the start values if they change.
    EXPECT_EQ(Model::TablesReadSave().MaxMap, SaveObject(Define::TableName::SaveTable).MaxMap);
    FreshProcess();
    // Here the set-up runs before the store opens; it gives the tables access to the player model,
    // which then reads the stored 4.
    Model::ConfigGameEnvironment();
    OpenStore();
    // Before anything else reached the player model.
    EXPECT_EQ(Model::TablesReadSave().MaxMap, 4);
    EXPECT_EQ(Model::TablesSave(), &Model::SaveObject());
}

// Plain arithmetic on a width and a height, so it needs no fixture or engine objects.
TEST(ScreenFitTest, TallPhoneAndWideScreensFitTheDesignAspect) {
    struct Case {
        int width, height;
        bool tall, narrowed;
        float x, viewWidth, rate, size;
    };
    // The design aspect is about 0.56222. 1080 / 2340 is 0.4615, narrower, so the full width is
    // used and the offsets for tall screens apply. 1080 / 1920 is 0.5625, just wide enough to be
    // trimmed to 0.9995003 of its width, and 0.75 is trimmed to 0.7496252. Dividing size by rate
    // gives 18 in the tall case and 19.2 in the other two.
    const Case cases[] = {
        {1080, 2340, true, false, 0.f, 1.f, 1.000616f, 18.0111f},
        {1080, 1920, false, true, 0.0002499f, 0.9995003f, 0.821429f, 15.7714f},
        {1536, 2048, false, true, 0.1251874f, 0.7496252f, 0.821429f, 15.7714f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ScreenFit fit = ScreenFit::Compute(c.width, c.height);
        EXPECT_EQ(fit.FullScreenUpFix, c.tall ? 40.f : 0.f);
        EXPECT_EQ(fit.FullScreenDownFix, c.tall ? 80.f : 0.f);
        EXPECT_EQ(fit.FullScreenCameraOffsetZ, c.tall ? 3.f : 0.f);
        EXPECT_EQ(fit.isScreenScaleFit, c.narrowed);
        EXPECT_NEAR(fit.ScreenScaleTRect.x, c.x, 1e-6);
        // The rectangle's z holds the width of the view, and its x the left margin, which is half
        // of what was trimmed.
        EXPECT_NEAR(fit.ScreenScaleTRect.z, c.viewWidth, 1e-6);
        EXPECT_NEAR(fit.ScreenFitRate, c.rate, 1e-5);
        EXPECT_NEAR(fit.OrthographicSize, c.size, 1e-3);
    }
}

} // namespace
