#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DriverProcess.h"
#include "data/store/DbConnection.h"
#include "support/FrameworkTest.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The seed of the kill moments: BASTION_CRASH_SEED when set, so that a failure replays.
unsigned crashSeed() {
    if (const char* text = std::getenv("BASTION_CRASH_SEED"); text && *text)
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    return 20261228u;
}

// What one folder went through: kills, and every broken promise found.
struct Tally {
    int kills = 0;
    int duringWrites = 0;
    long reported = 0;  // save points reported done
    int lost = 0;
    int partial = 0;
    int damaged = 0;
    std::vector<std::string> problems;

    void Problem(int& counter, std::string what) {
        ++counter;
        if (problems.size() < 8) problems.push_back(std::move(what));
    }
};

// The promises of the save points seen so far on one folder: every save point
// reported done is there whole, the store holds one save point throughout (none in
// part), and the preference holds one that was set.
class Promises {
public:
    void Saw(const std::string& line) {
        auto number = [&line](std::size_t from) { return std::strtol(line.c_str() + from, nullptr, 10); };
        if (line.rfind("begin ", 0) == 0) begun_ = number(6), inFlight_ = true;
        else if (line.rfind("done ", 0) == 0) done_ = number(5), inFlight_ = false;
        else if (line.rfind("failed ", 0) == 0) failed_ = true, inFlight_ = false;
        else if (line.rfind("pbegin ", 0) == 0) prefBegun_ = number(7);
        else if (line.rfind("pdone ", 0) == 0) prefDone_ = number(6);
    }
    bool InFlight() const { return inFlight_; }
    bool Failed() const { return failed_; }
    long Done() const { return done_; }

    // Checks a start's "loaded" line; a problem's text, or empty.
    void Check(const std::string& line, Tally& tally) const {
        auto numbers = crash::LoadedNumbers(line);
        const long held = numbers["save"];
        for (const char* store : {"tree", "records", "levels", "equip", "bag", "kv"}) {
            if (numbers[store] != held) {
                tally.Problem(tally.partial, "partial save point: " + line + " (done " + std::to_string(done_) + ")");
                return;
            }
        }
        if (numbers["loose"] != 0) tally.Problem(tally.partial, "a compose in part: " + line);
        else if (held < done_ || held > begun_)
            tally.Problem(tally.lost, "holds save point " + std::to_string(held) + ", done " + std::to_string(done_) +
                                          ", begun " + std::to_string(begun_) + ": " + line);
        const long pref = numbers["pref"];
        if (pref < prefDone_ || pref > prefBegun_)
            tally.Problem(tally.lost, "preference holds " + std::to_string(pref) + ", set " +
                                          std::to_string(prefDone_) + " to " + std::to_string(prefBegun_));
    }

private:
    long begun_ = 0, done_ = 0, prefBegun_ = 0, prefDone_ = 0;
    bool inFlight_ = false;
    bool failed_ = false;
};

// The database file passes SQLite's integrity check, and nothing was set aside.
void checkFiles(const fs::path& data, Tally& tally) {
    std::string error;
    auto peek = KV::DbConnection::Open((data / "database.db").string(), error);
    if (!peek) {
        tally.Problem(tally.damaged, "the database does not open: " + error);
        return;
    }
    auto check = peek->Query("PRAGMA integrity_check");
    if (check.size() != 1 || check[0][0].AsText() != "ok")
        tally.Problem(tally.damaged, "integrity check: " + (check.empty() ? "" : check[0][0].AsText()));
    for (auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".broken-") != std::string::npos)
            tally.Problem(tally.damaged, "set aside: " + entry.path().filename().string());
}

// Kills the driver `kills` times on one folder, at moments drawn from `seed`: most
// shortly after a save point began (while its writes run), the others anywhere in
// the run (starting up, reading, between saves, writing the preferences).
Tally killOften(const fs::path& data, const fs::path& log, unsigned seed, int kills) {
    Tally tally;
    Promises promises;
    std::mt19937 random(seed);
    double writeMicros = 3000;  // how long a save point takes, as seen so far
    for (int round = 0; round <= kills; ++round) {
        const bool last = round == kills;
        crash::DriverProcess driver(data, log, last ? 2 : -1);
        auto loaded = driver.Line(20s);
        if (!loaded || loaded->rfind("loaded ", 0) != 0) {
            tally.Problem(tally.damaged, "round " + std::to_string(round) + ": no start: " + loaded.value_or("(nothing)"));
            break;
        }
        promises.Check(*loaded, tally);
        if (last) {
            for (const auto& line : driver.Rest()) promises.Saw(line);
            EXPECT_EQ(driver.Wait(), 0);
            break;
        }
        if (std::uniform_int_distribution<int>(0, 9)(random) < 7) {
            // Into a save point's writes: shortly after one began, within the time a
            // save point has taken so far (a disk that syncs slowly or a folder in
            // memory).
            const int nth = std::uniform_int_distribution<int>(1, 3)(random);
            auto began = std::chrono::steady_clock::now();
            for (int seen = 0; seen < nth;) {
                auto line = driver.Line(10s);
                if (!line) break;
                promises.Saw(*line);
                const auto now = std::chrono::steady_clock::now();
                if (line->rfind("begin ", 0) == 0) ++seen, began = now;
                if (line->rfind("done ", 0) == 0)
                    writeMicros = 0.8 * writeMicros +
                                  0.2 * static_cast<double>(
                                            std::chrono::duration_cast<std::chrono::microseconds>(now - began).count());
            }
            const int most = std::max(1, static_cast<int>(1.2 * writeMicros));
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, most)(random)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        }
        driver.Kill();
        for (const auto& line : driver.Rest()) promises.Saw(line);
        ++tally.kills;
        if (promises.InFlight()) ++tally.duringWrites;
        checkFiles(data, tally);
    }
    for (auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos)
            tally.Problem(tally.damaged, "left behind: " + entry.path().filename().string());
    if (promises.Failed()) tally.Problem(tally.lost, "a save point was reported as failed");
    tally.reported = promises.Done();
    return tally;
}

} // namespace

// The driver plays save points through the store and the progress services and is
// killed with SIGKILL over and over on the same folders; after every kill the file
// passes the integrity check, and every start finds each save point reported done
// whole and none in part.
TEST(CrashTest, KilledAtRandomMomentsTheStoreKeepsEverySavePointWholeOrNotAtAll) {
    constexpr int kFolders = 4;
    constexpr int kKillsPerFolder = 55;
    const unsigned seed = crashSeed();
    testing_support::TempDir root;
    std::vector<Tally> tallies(kFolders);
    std::vector<std::thread> workers;
    for (int i = 0; i < kFolders; ++i) {
        workers.emplace_back([&, i] {
            fs::path data = root.Path() / ("data" + std::to_string(i));
            fs::create_directories(data);
            tallies[i] = killOften(data, root.Path() / ("driver" + std::to_string(i) + ".log"), seed + i,
                                   kKillsPerFolder);
        });
    }
    for (auto& w : workers) w.join();

    Tally all;
    for (const Tally& t : tallies) {
        all.kills += t.kills;
        all.duringWrites += t.duringWrites;
        all.reported += t.reported;
        all.lost += t.lost;
        all.partial += t.partial;
        all.damaged += t.damaged;
        for (const auto& p : t.problems) ADD_FAILURE() << p;
    }
    std::cout << "crash test (seed " << seed << "): " << all.kills << " kills, " << all.duringWrites
              << " during a save point's writes; " << all.reported << " save points reported done; " << all.lost
              << " lost, " << all.partial << " partial, " << all.damaged << " damaged files\n";
    EXPECT_GE(all.kills, 200);
    EXPECT_GE(all.duringWrites, all.kills / 3);
    EXPECT_EQ(all.lost, 0);
    EXPECT_EQ(all.partial, 0);
    EXPECT_EQ(all.damaged, 0);
}
