#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DriverProcess.h"
#include "support/FrameworkTest.h"

namespace {
namespace fs = std::filesystem;

// What one run of the driver printed: the rest of each line by its first word.
std::map<std::string, std::string> play(const fs::path& data, const fs::path& log,
                                        const std::vector<std::string>& options, int& status) {
    crash::DriverProcess driver(data, log, options);
    std::map<std::string, std::string> said;
    for (const std::string& line : driver.Rest()) {
        const std::size_t space = line.find(' ');
        said[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    status = driver.Wait();
    return said;
}

// The parts of state `found` that differ from `expected`: what it lacks and what it
// holds besides.
std::string difference(const std::string& expected, const std::string& found) {
    auto words = [](const std::string& text) {
        std::istringstream in(text);
        std::set<std::string> all;
        for (std::string word; in >> word;) all.insert(word);
        return all;
    };
    const std::set<std::string> a = words(expected), b = words(found);
    std::string out;
    for (const auto& word : a)
        if (!b.count(word)) out += " -" + word;
    for (const auto& word : b)
        if (!a.count(word)) out += " +" + word;
    return out;
}

// One action on copies of the prepared folder: played whole once, then killed just
// before each statement of it that changes the database; after every kill the next
// start finds the state before the action or the state after it, nothing between.
void killBetweenWrites(const fs::path& prepared, const fs::path& root, const std::string& action) {
    const fs::path log = root / (action + ".log");
    const fs::path whole = root / (action + "-whole");
    fs::copy(prepared, whole, fs::copy_options::recursive);
    int status = 0;
    auto said = play(whole, log, {"--mode", "play", "--action", action}, status);
    ASSERT_EQ(status, 0) << action << ": " << said["error"];
    const std::string before = said["before"], after = said["after"];
    ASSERT_FALSE(before.empty());
    ASSERT_NE(before, after) << action << " changed nothing";
    long writes = 0, commits = 0;
    {
        std::istringstream counts(said["writes"]);  // "W commits C"
        std::string word;
        counts >> writes >> word >> commits;
    }
    ASSERT_GT(writes, 0) << action;
    EXPECT_EQ(commits, 1) << action << ": its " << writes << " writes reached the file in " << commits
                          << " transactions";
    auto look = play(whole, log, {"--mode", "look"}, status);
    EXPECT_EQ(look["state"], after) << action << " played whole reads back as" << difference(after, look["state"]);

    for (long k = 1; k <= writes; ++k) {
        const fs::path folder = root / (action + "-" + std::to_string(k));
        fs::copy(prepared, folder, fs::copy_options::recursive);
        auto killed = play(folder, log, {"--mode", "play", "--action", action, "--kill-at", std::to_string(k)}, status);
        EXPECT_EQ(status, -1) << action << " was not killed before write " << k;
        EXPECT_EQ(killed.count("after"), 0u);
        const std::string found = play(folder, log, {"--mode", "look"}, status)["state"];
        if (found != before && found != after)
            ADD_FAILURE() << action << " killed before write " << k << " of " << writes
                          << ": the next start finds neither the state before nor the one after it; against before:"
                          << difference(before, found) << "; against after:" << difference(after, found);
        fs::remove_all(folder);
    }
}

} // namespace

// The lobby's and the run's paid actions, each killed with SIGKILL between every pair
// of its writes: the next start finds the action whole or not done, never paid
// without its grant, granted twice, or marked without its grant.
TEST(ActionCrashTest, EveryPaidActionKilledBetweenItsWritesIsFoundWholeOrNotDone) {
    testing_support::TempDir root;
    const fs::path prepared = root.Path() / "prepared";
    fs::create_directories(prepared);
    int status = 0;
    auto ready = play(prepared, root.Path() / "prepare.log", {"--mode", "prepare"}, status);
    ASSERT_EQ(status, 0) << ready["error"];
    ASSERT_TRUE(ready.count("ready"));

    const std::vector<std::string> actions = {"stage-end",      "decompose",   "harvest",         "unit-level-up",
                                              "hero-evolution", "hero-unlock", "weapon-level-up", "challenge-fight-start"};
    std::vector<std::thread> workers;
    for (const std::string& action : actions)
        workers.emplace_back([&, action] { killBetweenWrites(prepared, root.Path(), action); });
    for (auto& worker : workers) worker.join();
}
