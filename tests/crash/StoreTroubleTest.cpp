#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "data/StoreFixture.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "support/FileRights.h"

using namespace KV;
namespace fs = std::filesystem;

namespace {

// A full disk for this process: no file may be written past its first byte (the
// writes fail with EFBIG, which the store meets as it would ENOSPC).
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before_;
        full.rlim_cur = 1;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { Free(); }
    void Free() {
        if (freed_) return;
        freed_ = true;
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit before_{};
    sighandler_t oldHandler_ = SIG_DFL;
    bool freed_ = false;
};

class StoreTroubleTest : public testing_support::StoreTest {
protected:
    void Start() {
        OpenStore();
        Singleton<RecordCentre>::Dock().Active();
    }
    // One save of the game: the save object's progress, coins and a key/value entry
    // in one save point, then a preference. Whether the store reported it saved.
    bool Play(int mission, int coins) {
        bool finished = false, saved = false;
        {
            DataBase::SavePoint point("play", [&](bool ok) {
                finished = true;
                saved = ok;
            });
            Model::NormalSave().MaxMission = mission;
            Model::NormalSave().Save();
            RecordCentre::GetRecord(RecordType::Coin, coins);
            DataBase::SetInt("Stamp", mission);
        }
        Singleton<PrefCentre>::Dock().SetInt(Define::PrefName::AimGuideInt, mission);
        Singleton<DataBase>::Dock().Flush();
        EXPECT_TRUE(finished);
        return saved;
    }
    // What a new start of the game over the folder finds.
    struct Kept {
        int mission, coins, stamp, pref;
        bool operator==(const Kept&) const = default;
    };
    Kept Restart() {
        FreshProcess();
        Start();
        return {Model::NormalSave().MaxMission, RecordCentre::CheckRecord(RecordType::Coin),
                DataBase::GetInt("Stamp", 0), Singleton<PrefCentre>::Dock().GetInt(Define::PrefName::AimGuideInt)};
    }
    Kept Now() {
        return {Model::NormalSave().MaxMission, RecordCentre::CheckRecord(RecordType::Coin),
                DataBase::GetInt("Stamp", 0), Singleton<PrefCentre>::Dock().GetInt(Define::PrefName::AimGuideInt)};
    }
};

} // namespace

TEST_F(StoreTroubleTest, AFullDiskFailsTheSaveKeepsTheGameGoingAndTheSaveIsWrittenOnceThereIsRoom) {
    Start();
    ASSERT_TRUE(Play(5, 100));
    {
        FullDisk disk;
        engine::log::Capture log;
        EXPECT_FALSE(Play(6, 10));
        EXPECT_TRUE(log.Contains("save \"play\" failed"));
        EXPECT_TRUE(log.Contains("PreferenceStore: cannot write"));
        // The game runs on with what it has.
        EXPECT_EQ(Now(), (Kept{6, 110, 6, 6}));
        // The file still holds the last whole save.
        disk.Free();
        auto peek = Peek(DbFile());
        EXPECT_EQ(peek->Query("select Value from Save where Property = 'MaxMission'")[0][0].AsText(), "5");
        EXPECT_EQ(engine::PreferenceStore(Persistent() / "prefs.json").GetInt(Define::PrefName::AimGuideInt), 5);
    }
    // Room again: the next save writes what failed with the disk full.
    EXPECT_TRUE(Play(6, 0));
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    EXPECT_EQ(Restart(), (Kept{6, 110, 6, 6}));
}

TEST_F(StoreTroubleTest, APreferenceThatFailedIsWrittenOnPauseWithoutAnotherChange) {
    Start();
    ASSERT_TRUE(Play(5, 100));
    {
        FullDisk disk;
        engine::log::Capture log;
        Singleton<PrefCentre>::Dock().SetInt(Define::PrefName::AimGuideInt, 9);
        EXPECT_TRUE(log.Contains("PreferenceStore: cannot write"));
    }
    engine::Application::Instance().SetPaused(true);
    EXPECT_EQ(engine::PreferenceStore(Persistent() / "prefs.json").GetInt(Define::PrefName::AimGuideInt), 9);
}

TEST_F(StoreTroubleTest, AnUnwritableDataFolderRunsOnWhatItHoldsFailsTheSavesAndWritesThemOnceItCanBeWritten) {
    Start();
    ASSERT_TRUE(Play(5, 100));
    FreshProcess();
    {
        testing_support::ObeyFilePermissions obey;
        if (!obey.Obeyed()) GTEST_SKIP() << "cannot give up root's rights over files here";
        fs::permissions(Persistent(), fs::perms::owner_read | fs::perms::owner_exec);
        engine::log::Capture log;
        Start();
        EXPECT_TRUE(Singleton<DataBase>::Dock().IsInMemory());
        EXPECT_TRUE(log.Contains("cannot be written"));
        // The player keeps what the folder holds, and plays on.
        EXPECT_EQ(Now(), (Kept{5, 100, 5, 5}));
        EXPECT_FALSE(Play(6, 10));
        EXPECT_TRUE(log.Contains("save \"play\" failed: the data folder cannot be written"));
        EXPECT_EQ(Now(), (Kept{6, 110, 6, 6}));
        std::string error;
        auto copy = DbConnection::OpenCopyInMemory(DbFile().string(), error);
        ASSERT_TRUE(copy) << error;
        EXPECT_EQ(copy->Query("select Value from Save where Property = 'MaxMission'")[0][0].AsText(), "5");

        // The folder can be written again: the next save reaches the file, and what
        // failed with it.
        fs::permissions(Persistent(), fs::perms::owner_all);
        EXPECT_TRUE(Play(7, 1));
        EXPECT_FALSE(Singleton<DataBase>::Dock().IsInMemory());
        EXPECT_TRUE(log.Contains("can be written again"));
    }
    EXPECT_EQ(Restart(), (Kept{7, 111, 7, 7}));
}
