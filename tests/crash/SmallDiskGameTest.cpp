// The real game, played by its automatic player, on a data folder whose disk holds
// 1 MiB: the worlds play to their end with every save written, and each start goes on
// from the last one's end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "DriverProcess.h"
#include "SmallDisk.h"
#include "data/store/DbConnection.h"
#include "support/FrameworkTest.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The log's lines at error level.
std::string errorLines(const fs::path& log) {
    std::istringstream lines(crash::FileText(log));
    std::string out;
    for (std::string line; std::getline(lines, line);)
        if (line.find("[error]") != std::string::npos) out += line + "\n";
    return out;
}

// The world the file's normal save stands in.
std::string storedWorld(const fs::path& data) {
    std::string error;
    auto db = KV::DbConnection::OpenReadOnly((data / "database.db").string(), error);
    if (!db) return "the database does not open: " + error;
    auto rows = db->Query("SELECT Value FROM Save WHERE Property = 'MapID'");
    return rows.empty() ? std::string("no MapID") : rows[0][0].AsText();
}

} // namespace

TEST(SmallDiskGameTest, TwoWorldsPlayOnADiskOfOneMegabyteWithEverySaveWritten) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "two whole worlds take too long under the address sanitizer; the other builds play them";
#endif
    testing_support::TempDir root;
    crash::SmallDisk disk(root.Path() / "disk", "1m");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path data = disk.Path() / "data";
    fs::create_directories(data);
    for (int world = 1; world <= 2; ++world) {
        const fs::path log = root.Path() / ("world" + std::to_string(world) + ".log");
        crash::DriverProcess game({CRASH_GAME,
                                   {"--headless", "--autoplay", "--seed", "3", "--data-dir", data.string(),
                                    "--content-dir", (testing_support::SourceDir() / "content").string()}},
                                  log);
        std::string reported;
        while (auto line = game.Line(180s))
            if (line->rfind("world ", 0) == 0) reported = *line;
        EXPECT_EQ(game.Wait(), 0) << "world " << world;
        EXPECT_EQ(reported.rfind("world " + std::to_string(world) + ": completed", 0), 0u) << reported;
        EXPECT_EQ(errorLines(log), "") << "world " << world;
        // The next start goes on from this world's end.
        EXPECT_EQ(storedWorld(data), std::to_string(world + 1));
    }
}
