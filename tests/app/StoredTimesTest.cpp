#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameMain.h"
#include "support/FrameworkTest.h"
#include "support/app/TestStage.h"
#include "ui/lobby/mall/LobbyMall.h"

namespace {

using testing_support::FrameworkTest;
using testing_support::TempDir;

std::int64_t realSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Every number in `text` that reads as a calendar time in seconds (2001 to 2286).
std::vector<std::int64_t> timePoints(const std::string& text) {
    std::vector<std::int64_t> found;
    std::string digits;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
            continue;
        }
        if (digits.size() == 10) found.push_back(std::stoll(digits));
        digits.clear();
    }
    return found;
}

class StoredTimesTest : public FrameworkTest {
protected:
    // Plays a headless run of a world of two short stages with the automatic player in
    // a child process, up to the lobby; its data folder.
    std::filesystem::path PlayHeadless(double seconds) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const char* variable = "BASTION_STORED_TIMES_DIR";
        if (!std::getenv(variable)) setenv(variable, made_.Path().c_str(), 1);
        const std::filesystem::path data = std::getenv(variable);
        auto run = [&] {
            testing_support::TestStage::Settings settings;
            settings.worldStages = 2;
            testing_support::TestStage stage(content_.Path() / "content", settings);
            app::AppOptions options;
            options.headless = true;
            options.autoplay = true;
            options.seconds = seconds;
            options.seed = 1;
            options.dataDir = data.string();
            options.contentDir = stage.ContentDir().string();
            // A run the time bound stops before the world's end is as good here.
            app::RunGame(options);
            std::exit(0);
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
        unsetenv(variable);
        return data;
    }

private:
    TempDir made_;
    TempDir content_;
};

// The frames of a headless run go faster than the real clock, and its calendar clock
// follows them; still, no time point it stores lies ahead of the real clock, so that
// a later start with a window (on the real clock) finds none in the future. A video's
// cool-down end lies ahead by the cool-down at most.
TEST_F(StoredTimesTest, AHeadlessRunStoresNoTimePointLaterThanTheRealClock) {
    const std::filesystem::path data = PlayHeadless(400.0);
    const std::int64_t now = realSeconds();
    SQLite::Database file((data / "database.db").string(), SQLite::OPEN_READONLY);
    struct Source {
        const char* query;
        std::int64_t ahead;  // how far a stored point may lie ahead of its take
    };
    const Source sources[] = {
        {"select Property || '=' || Value from Save", 0},
        {"select Property || '=' || Value from Save02", 0},
        {"select 'skv ' || [KEY] || '=' || [VALUE] from skv", 0},
        {"select 'ikv ' || [KEY] || '=' || [VALUE] from ikv", 0},
        {"select 'Gift ' || Idx || '=' || NextTime from Gift", KV::LobbyMall::VideoCoolDown},
    };
    int points = 0;
    for (const Source& source : sources) {
        SQLite::Statement rows(file, source.query);
        while (rows.executeStep()) {
            const std::string row = rows.getColumn(0).getString();
            for (std::int64_t point : timePoints(row)) {
                ++points;
                EXPECT_LE(point, now + source.ahead) << row << " lies " << point - now << " s ahead of the real clock";
            }
        }
    }
    // The farm's harvest time and the gifts' times at least.
    EXPECT_GE(points, 2);
}

} // namespace
