#include <gtest/gtest.h>

#include "data/StoreFixture.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {
class DroppedTableTest : public testing_support::StoreTest {
protected:
    void Start() {
        OpenStore();
        Singleton<RecordCentre>::Dock().Active();
        Model::NormalSave();
    }
};
} // namespace

// A first run starts at the start values without a word; a table gone from a file
// that holds other progress is named once as it starts again.
TEST_F(DroppedTableTest, ATableGoneFromAFileWithProgressIsNamedAndAFirstRunIsNot) {
    struct Case {
        const char* table;
        const char* logged;
    };
    for (const Case& c : {Case{"Save", "SaveObject: the database holds no table \"Save\" though it holds other progress"},
                          Case{"Record", "RecordCentre: the database holds no table \"Record\" though it holds other "
                                         "progress"}}) {
        SCOPED_TRACE(c.table);
        FreshProcess();
        std::filesystem::remove(DbFile());
        long startCoins = 0;
        {
            engine::log::Capture log;
            Start();
            EXPECT_FALSE(log.Contains("though it holds other progress"));
            startCoins = RecordCentre::CheckRecord(RecordType::Coin);
        }
        Model::NormalSave().MaxMission = 4;
        Model::NormalSave().Save();
        RecordCentre::GetRecord(RecordType::Coin, 30);
        Singleton<DataBase>::Dock().Flush();
        FreshProcess();
        Peek(DbFile())->Execute(std::string("DROP TABLE ") + c.table);
        engine::log::Capture log;
        Start();
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(Model::NormalSave().MaxMission, std::string(c.table) == "Save" ? 0 : 4);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), startCoins + (std::string(c.table) == "Record" ? 0 : 30));
    }
}

// A run on record whose table "Record" went missing would resume without lives or
// placements and stay stuck in its deployment: it goes on with the world's start
// values, said in the log; its tree and the progress of the save are kept.
TEST_F(DroppedTableTest, ARunWhoseRecordsAreLostGoesOnFromTheWorldsStartValues) {
    Start();
    Model::StartNewBattleWorld(BattleType::NormalBattle);
    Model::NormalSave().NodeTree = "{\"progressNode\":3}";
    Model::NormalSave().MaxMission = 4;
    Model::NormalSave().Save();
    RecordCentre::Save();
    Singleton<DataBase>::Dock().Flush();
    ASSERT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, 1), 3);
    FreshProcess();
    Peek(DbFile())->Execute("DROP TABLE Record");

    engine::log::Capture log;
    Start();
    Model::ContinuePlayBattleWorld(BattleType::NormalBattle);
    EXPECT_TRUE(log.Contains("has lost its records"));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, 1), 3);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, 1), 3);
    EXPECT_EQ(Model::NormalSave().NodeTree, "{\"progressNode\":3}");
    EXPECT_EQ(Model::NormalSave().MaxMission, 4);
    // A run with its records goes on as it stands.
    RecordCentre::SetRecord(RecordType::BattleCampHP, 1, 1);
    Model::ContinuePlayBattleWorld(BattleType::NormalBattle);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, 1), 1);
}
