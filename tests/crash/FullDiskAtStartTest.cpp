#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SmallDisk.h"

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "support/FrameworkTest.h"

using namespace KV;
namespace fs = std::filesystem;

namespace {

// The data folder on a small file system of its own (a tmpfs of 1 MiB), so that the
// disk can really be full. Mounting needs root; elsewhere the test is skipped.
class FullDiskAtStartTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        disk_ = root_.Path() / "disk";
        mount_ = std::make_unique<crash::SmallDisk>(disk_, "1m");
        if (!mount_->Mounted()) GTEST_SKIP() << "for the full disk: " << mount_->Why();
        fs::create_directories(Data());
        Folders();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        engine::Paths::Reset();
        mount_.reset();
    }
    fs::path Data() const { return disk_ / "data"; }
    void Folders() {
        engine::Paths::SetPersistentFolder(Data());
        engine::Paths::SetPackagedFolder(root_.Path());
    }
    void Start() {
        bool ready = false;
        DataBase::On([&ready] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) Frames(1);
        ASSERT_TRUE(ready);
        Singleton<RecordCentre>::Dock().Active();
    }
    void Restart() {
        testing_support::ResetProcessState();
        Folders();
        Start();
    }
    // One save of the game (progress, coins and a key/value entry in one save point);
    // whether the store reported it saved.
    bool Save(int mission) {
        bool saved = false;
        {
            DataBase::SavePoint point("play", [&saved](bool ok) { saved = ok; });
            Model::NormalSave().MaxMission = mission;
            Model::NormalSave().Save();
            RecordCentre::GetRecord(RecordType::Coin, 10);
            DataBase::SetInt("Stamp", mission);
        }
        Singleton<DataBase>::Dock().Flush();
        return saved;
    }
    // Fills the disk to its last byte.
    void Fill() {
        std::ofstream out(disk_ / "filler", std::ios::binary);
        for (std::size_t chunk : {std::size_t{1} << 16, std::size_t{4096}, std::size_t{1}}) {
            const std::string bytes(chunk, 'f');
            while (out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush()) {
            }
            out.clear();
        }
    }
    // The files the store left beside its database that it should not have.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> out;
        for (const char* name : {".write-probe", "database.db-wal", "database.db-shm"})
            if (fs::exists(Data() / name)) out.push_back(name);
        return out;
    }

    testing_support::TempDir root_;
    fs::path disk_;
    std::unique_ptr<crash::SmallDisk> mount_;
};

} // namespace

// A start on a full disk shows what the file holds and fails the saves; once there is
// room again the next save writes the file, with what was played meanwhile.
TEST_F(FullDiskAtStartTest, TheSavesMadeOnceThereIsRoomAgainAreInTheFile) {
    Start();
    ASSERT_TRUE(Save(5));
    testing_support::ResetProcessState();
    Folders();
    Fill();
    {
        engine::log::Capture log;
        Start();
        EXPECT_TRUE(Singleton<DataBase>::Dock().IsInMemory());
        EXPECT_TRUE(log.Contains("every save is written to the file once the folder can be written again"));
        EXPECT_EQ(Model::NormalSave().MaxMission, 5);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        EXPECT_FALSE(Save(6));
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
    fs::remove(disk_ / "filler");
    EXPECT_TRUE(Save(7));
    EXPECT_FALSE(Singleton<DataBase>::Dock().IsInMemory());
    EXPECT_TRUE(Save(8));
    Restart();
    EXPECT_EQ(Model::NormalSave().MaxMission, 8);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 40);
    EXPECT_EQ(DataBase::GetInt("Stamp", 0), 8);
}
