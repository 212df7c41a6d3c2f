#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameMain.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "support/FrameworkTest.h"

namespace {

using testing_support::FrameworkTest;
using testing_support::SourceDir;
using testing_support::TempDir;

// The amount of a record as it stands in the database file; -1 without a row.
int StoredRecord(const std::filesystem::path& db, int key) {
    SQLite::Database file(db.string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(file, "select [Count] from Record where recordType = ?");
    q.bind(1, key);
    return q.executeStep() ? q.getColumn(0).getInt() : -1;
}

class QuitOnSignalTest : public FrameworkTest {
protected:
    // Runs a headless game in a child process that gets `signal` on its 240th frame;
    // returns the child's data folder.
    std::filesystem::path RunUntil(int signal) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The child process runs the test again from the start: it finds the folder in
        // its environment.
        const char* variable = "BASTION_SIGNAL_TEST_DIR";
        if (!std::getenv(variable)) setenv(variable, made_.Path().c_str(), 1);
        const std::filesystem::path data = std::getenv(variable);
        auto run = [&] {
            auto& application = engine::Application::Instance();
            application.AddUpdate(engine::FrameOrder::Hub, [signal] {
                if (engine::Time::frameCount() == 240) raise(signal);
            });
            // Before the hub's quit pass, whose save writes it.
            application.AddQuit(engine::FrameOrder::Hub - 1,
                                [] { KV::RecordCentre::SetRecord(KV::RecordType::Coin, 777); });
            app::AppOptions options;
            options.headless = true;
            options.dataDir = data.string();
            options.contentDir = (SourceDir() / "content").string();
            std::exit(app::RunGame(options));
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
        unsetenv(variable);
        return data;
    }

private:
    TempDir made_;
};

// A headless game that gets SIGTERM or SIGINT ends through the quit path: the change
// made as it quits reaches the file, and the process exits normally.
TEST_F(QuitOnSignalTest, SigtermEndsAHeadlessRunThroughTheQuitSave) {
    std::filesystem::path data = RunUntil(SIGTERM);
    EXPECT_EQ(StoredRecord(data / "database.db", KV::RecordCentre::Key(KV::RecordType::Coin, 0)), 777);
}

TEST_F(QuitOnSignalTest, SigintEndsAHeadlessRunThroughTheQuitSave) {
    std::filesystem::path data = RunUntil(SIGINT);
    EXPECT_EQ(StoredRecord(data / "database.db", KV::RecordCentre::Key(KV::RecordType::Coin, 0)), 777);
}

} // namespace
