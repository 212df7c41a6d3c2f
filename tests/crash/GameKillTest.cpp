// The real game, played by its automatic player, killed with SIGKILL just before one of
// its database commits and started again on the same folder: the world ends as the
// unkilled run ends it, no grant is paid twice, no win on record is fought again, no
// stage is skipped and no run is stranded.
//
// Each world is played once unkilled to count its commits and to see its end. Then
// copies of the folder it started from are killed at sampled commits (every commit with
// BASTION_GAME_KILL_EVERY=1; BASTION_GAME_KILL_POINTS sets the sample's size, and
// BASTION_GAME_KILL_LAST how many of the world's last commits are tried besides) and
// restarted. The random test chains kills on folders of several seeds
// (BASTION_GAME_KILLS sets how many).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "DriverProcess.h"
#include "data/store/DbConnection.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "support/FrameworkTest.h"

// The whole game played and killed again and again takes too long under the address
// sanitizer: its builds leave these tests to the others.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#define SKIP_UNDER_ADDRESS_SANITIZER() \
    if (kUnderAddressSanitizer) GTEST_SKIP() << "too long under the address sanitizer; the other builds run it"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// A fight by its place: world (the save's MapID), stage level and node id.
using Place = std::tuple<int, int, int>;

std::string Describe(const Place& place) {
    return std::to_string(std::get<0>(place)) + " level " + std::to_string(std::get<1>(place)) + " node " +
           std::to_string(std::get<2>(place));
}

struct Run {
    int status = -1;  // -1: killed
    std::vector<std::string> lines;
    long commits = -1;
    std::vector<Place> fought;  // the battles it reported, in order
    // With commits told: the last commit told before each reported battle.
    std::vector<long> commitsBeforeFight;
    bool completed = false;     // it reported the world completed
    bool lost = false;          // it stopped at a lost battle (a player plays on)
};

Run play(const fs::path& data, const fs::path& log, unsigned seed, long killAt, bool tellCommits = false) {
    // A world's time, as the seed sweep gives a start: a start that ends with its world
    // (with a whole run's time the player may stay in the lobby after it, for the farm's
    // first hour, and harvest: a grant after the world's end, which a kill between the
    // two leaves to a later start).
    std::vector<std::string> args = {"--headless", "--autoplay", "--seed", std::to_string(seed), "--seconds", "1200",
                                     "--data-dir", data.string(), "--content-dir",
                                     (testing_support::SourceDir() / "content").string()};
    if (killAt > 0) {
        args.push_back("--kill-at-commit");
        args.push_back(std::to_string(killAt));
    }
    if (tellCommits) args.push_back("--tell-commits");
    crash::DriverProcess game({CRASH_GAME, args}, log);
    Run run;
    long told = 0;
    while (auto line = game.Line(180s)) {
        if (line->rfind("commit ", 0) == 0) {
            told = std::strtol(line->c_str() + 7, nullptr, 10);
            continue;
        }
        // "battle 1-3: won in ..., save point: world 1 level 1 node 4 ..."
        const std::size_t at = line->find("save point: world ");
        if (line->rfind("battle ", 0) == 0 && at != std::string::npos) {
            std::istringstream words(line->substr(at + 18));
            int world = 0, level = 0, node = 0;
            std::string levelWord, nodeWord;
            if (words >> world >> levelWord >> level >> nodeWord >> node) {
                run.fought.emplace_back(world, level, node);
                run.commitsBeforeFight.push_back(told);
            }
        }
        if (line->rfind("world ", 0) == 0 && line->find(": completed") != std::string::npos) run.completed = true;
        if (line->rfind("world ", 0) == 0 && line->find("(lost)") != std::string::npos) run.lost = true;
        if (line->rfind("commits ", 0) == 0) run.commits = std::strtol(line->c_str() + 8, nullptr, 10);
        run.lines.push_back(*line);
    }
    run.status = game.Wait();
    return run;
}

// What a folder's database holds: the figures a world's end is compared by, and the
// fights whose win is on record.
struct Stored {
    std::map<std::string, std::string> figures;
    std::set<Place> wins;
    long stamina = -1;  // none read
    long claimed = 0;   // the last stage-reach reward claimed
};

// The save whose standing tells where the worlds stand: the challenge save for a
// challenge world, else the normal one.
const char* standingSave(bool challenge) { return challenge ? "Save02" : "Save"; }

Stored read(const fs::path& data, bool challenge = false) {
    Stored stored;
    std::string error;
    auto db = KV::DbConnection::OpenReadOnly((data / "database.db").string(), error);
    if (!db) {
        stored.figures["database"] = "does not open: " + error;
        return stored;
    }
    // The rows of a query; none when its table is not made yet (a kill before it).
    auto rows = [&db](const std::string& sql) {
        try {
            return db->Query(sql);
        } catch (const KV::DbError&) {
            return KV::DbRows{};
        }
    };
    // Every amount of the player's own, the units' levels and cards, the equipment, and
    // where the worlds stand. Not the stamina, which grows back with the clock, nor the
    // diamonds: a won fight's offers (diamonds among them) are drawn at the win, and a
    // fight whose win a kill kept from the store is fought again and draws anew. A
    // challenge fight's offers hold coins as well.
    for (const auto& row :
         rows("SELECT recordType, Count FROM Record WHERE recordType < 10000 AND recordType NOT IN (1, 3)"))
        if (!challenge || row[0].AsText() != "2") stored.figures["record " + row[0].AsText()] = row[1].AsText();
    for (const auto& row : rows("SELECT Count FROM Record WHERE recordType = 1"))
        stored.stamina = std::strtol(row[0].AsText().c_str(), nullptr, 10);
    // The units' cards and levels in sum: which unit a card of a fight's offers goes to
    // is drawn with the offers. Not for a challenge world: its fights' offers hold cards
    // of any kind, and the stage-reach rewards claimed in the lobby before its run draw
    // cards or equipment, anew when a kill kept the claim from the store.
    if (!challenge) {
        for (const auto& row : rows("SELECT Type, SUM(Level), SUM(Card), SUM(Lock) FROM LevelUp GROUP BY Type"))
            stored.figures["units " + row[0].AsText()] =
                row[1].AsText() + "/" + row[2].AsText() + "/" + row[3].AsText();
        for (const auto& row : rows("SELECT COUNT(*) FROM Equip")) stored.figures["equipment"] = row[0].AsText();
    }
    for (const char* table : {"Save", "Save02"}) {
        std::map<std::string, std::string> save;
        for (const auto& row : rows(std::string("SELECT Property, Value FROM ") + table))
            save[row[0].AsText()] = row[1].AsText();
        // The standing save's figures (the challenge save is made when first wanted).
        if (std::string(table) == standingSave(challenge))
            for (const char* name : {"MaxMap", "MapID", "MaxMission", "IsOver", "Level", "NeedStrength"})
                stored.figures[std::string(table) + "." + name] = save[name];
        if (std::string(table) == "Save") stored.claimed = std::strtol(save["LastStageRewardID"].c_str(), nullptr, 10);
        if (save["NodeTree"].empty()) continue;
        auto tree = KV::NodeTreeJson::Parse(save["NodeTree"]);
        if (!tree) continue;
        const int mapId = std::atoi(save["MapID"].c_str());
        const int level = std::atoi(save["Level"].c_str());
        for (int id = 1; id <= 64; ++id) {
            const KV::Node* node = tree->GetNode(id);
            // A fight whose win is on record: its offers were made (it was won) or it is done.
            if (node && node->isFinish == 0 &&
                (node->nodePhase == KV::NodePhaseType::Reward || node->nodePhase == KV::NodePhaseType::Finish))
                stored.wins.insert({mapId, level, id});
        }
    }
    return stored;
}

// The differences of `found` from `expected`, as "name: expected -> found".
std::string difference(const Stored& expected, const Stored& found) {
    std::string out;
    std::set<std::string> names;
    for (const auto& [name, value] : expected.figures) names.insert(name);
    for (const auto& [name, value] : found.figures) names.insert(name);
    for (const auto& name : names) {
        auto a = expected.figures.find(name), b = found.figures.find(name);
        const std::string x = a == expected.figures.end() ? "-" : a->second;
        const std::string y = b == found.figures.end() ? "-" : b->second;
        if (x != y) out += " " + name + ": " + x + " -> " + y;
    }
    return out;
}

// Whether `found` stands where the unkilled run's end does: the next world reached.
bool worldOver(const Stored& end, const Stored& found, bool challenge) {
    for (const char* field : {".MapID", ".MaxMap", ".NeedStrength"}) {
        const std::string name = standingSave(challenge) + std::string(field);
        auto a = end.figures.find(name), b = found.figures.find(name);
        if (a == end.figures.end() || b == found.figures.end() || a->second != b->second) return false;
    }
    return true;
}

// The amounts that grew beyond the unkilled run's: a grant paid twice.
bool paidTwice(const Stored& expected, const Stored& found) {
    for (const auto& [name, value] : found.figures) {
        if (name.rfind("record ", 0) != 0) continue;
        auto it = expected.figures.find(name);
        const long before = it == expected.figures.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
        if (std::strtol(value.c_str(), nullptr, 10) > before) return true;
    }
    return false;
}

// Plays of a world a player makes at most when battles are lost (each goes on from the
// lost battle).
constexpr int kPlays = 4;

struct Tally {
    int kills = 0;
    int paidTwice = 0;
    int foughtAgain = 0;
    int skipped = 0;
    int stranded = 0;
    int differs = 0;
    int claimedEarlier = 0;  // compared on where the worlds stand only
    int spentMore = 0;       // likewise
    std::vector<std::string> problems;
    std::mutex mutex;

    void Problem(int Tally::*counter, const std::string& what) {
        std::lock_guard lock(mutex);
        ++(this->*counter);
        if (problems.size() < 12) problems.push_back(what);
    }
    void Report(const std::string& name) {
        std::cout << name << ": " << kills << " kills; " << paidTwice << " paid twice, " << foughtAgain << " re-fought, "
                  << skipped << " skipped, " << stranded << " stranded, " << differs << " other world ends; "
                  << claimedEarlier << " claimed a stage-reach reward earlier, " << spentMore
                  << " spent more in the lobby\n";
        for (const auto& p : problems) ADD_FAILURE() << p;
        EXPECT_EQ(paidTwice + foughtAgain + skipped + stranded + differs, 0);
    }
};

// A world played on `prepared` to its end, unkilled: its commits, fights and end.
struct World {
    fs::path prepared;
    unsigned seed = 0;
    long commits = 0;
    std::set<int> levels;  // the stage levels it fought
    int world = 0;
    bool challenge = false;
    // The commits before its second fight's end: its first node's (the challenge's run
    // start and the first fight's payment, fight and reward among them).
    long firstNode = 0;
    Stored end;
    // What its starts spent in the lobby on the player's own choices (item levels,
    // evolutions, purchases), by their world lines.
    long spent = 0;
};

// The lobby spending the world lines of a run's starts count: items levelled,
// evolutions and purchases ("..., 1 item level, 0 evolutions, 2 purchases; ...").
long lobbySpending(const std::vector<std::string>& lines) {
    long sum = 0;
    for (const std::string& line : lines) {
        if (line.rfind("world ", 0) != 0) continue;
        for (const char* label : {" item level", " evolution", " purchase"}) {
            const std::size_t at = line.find(label);
            if (at == std::string::npos) continue;
            const std::size_t start = line.rfind(' ', at - 1);
            sum += std::strtol(line.c_str() + start + 1, nullptr, 10);
        }
    }
    return sum;
}

// Plays the world on `folder` to its end, unkilled, starting again after a lost battle
// as a player would; the last start's run, with the fights of every start.
Run playOn(const fs::path& folder, const fs::path& log, unsigned seed, const std::string& name,
           bool tellCommits = false) {
    Run run;
    std::vector<Place> fought;
    for (int tries = 0; tries < kPlays && !run.completed; ++tries) {
        std::vector<std::string> earlier = std::move(run.lines);
        run = play(folder, log, seed, 0, tellCommits);
        EXPECT_EQ(run.status, 0) << name << " unkilled did not end well";
        fought.insert(fought.end(), run.fought.begin(), run.fought.end());
        run.lines.insert(run.lines.begin(), earlier.begin(), earlier.end());
    }
    EXPECT_TRUE(run.completed) << name;
    run.fought = std::move(fought);
    return run;
}

World playWhole(const fs::path& prepared, const fs::path& root, const std::string& name, unsigned seed,
                bool challenge = false) {
    World w;
    w.prepared = prepared;
    w.seed = seed;
    w.challenge = challenge;
    const fs::path folder = root / (name + "-whole");
    fs::copy(prepared, folder, fs::copy_options::recursive);
    Run run = playOn(folder, root / (name + ".log"), seed, name, challenge);
    for (const Place& p : run.fought) {
        w.world = std::get<0>(p);
        w.levels.insert(std::get<1>(p));
    }
    if (run.commitsBeforeFight.size() > 1) w.firstNode = run.commitsBeforeFight[1];
    w.commits = run.commits;
    w.spent = lobbySpending(run.lines);
    w.end = read(folder, challenge);
    fs::remove_all(folder);
    return w;
}

// Kills the world's run at commit `at` (on a copy of the folder it starts from), starts
// it again on the same folder and plays the world to its end; what the kill broke goes
// to the tally. With `chain` the restarts are killed too, at commits drawn from it (at
// most a few times), until one ends.
void killAndRestart(const World& w, const fs::path& root, const std::string& name, long at, Tally& tally,
                    std::mt19937* chain = nullptr) {
    constexpr int kChainLimit = 5;
    const std::string where = name + " kill at commit " + std::to_string(at);
    const fs::path folder = root / (name + "-" + std::to_string(at));
    const fs::path log = root / (name + "-" + std::to_string(at) + ".log");
    fs::copy(w.prepared, folder, fs::copy_options::recursive);
    std::set<Place> fought;
    long killAt = at;
    int replays = 0;
    long spent = 0;
    for (int round = 0;; ++round) {
        const Stored onRecord = read(folder, w.challenge);
        // A kill after the world's end was stored: the world is over (a start would go
        // on to the next one); what the end paid is compared below.
        if (round > 0 && worldOver(w.end, onRecord, w.challenge)) break;
        Run run = play(folder, log, w.seed, killAt);
        spent += lobbySpending(run.lines);
        for (const Place& p : run.fought) {
            if (onRecord.wins.count(p))
                tally.Problem(&Tally::foughtAgain, where + ": start " + std::to_string(round) + " fought world " +
                                                    Describe(p) + " again, a win on record");
            fought.insert(p);
        }
        if (run.status == -1) {
            {
                std::lock_guard lock(tally.mutex);
                ++tally.kills;
            }
            killAt = chain && round + 1 < kChainLimit ? std::uniform_int_distribution<long>(1, w.commits)(*chain) : 0;
            continue;
        }
        if (round == 0 && run.completed) return;  // the world ended before that commit
        if (run.status == 0 && run.lost && ++replays < kPlays) {
            killAt = 0;
            continue;
        }
        if (run.status != 0 || !run.completed)
            tally.Problem(&Tally::stranded, where + ": start " + std::to_string(round) +
                                                " did not finish the world (status " + std::to_string(run.status) + ")");
        break;
    }
    for (int level : w.levels)
        if (!fought.count({w.world, level, 1}))
            tally.Problem(&Tally::skipped, where + ": stage " + std::to_string(level) + "'s last fight was never fought");
    Stored end = read(folder, w.challenge);
    Stored expected = w.end;
    // A start after a kill is one more visit to the lobby, where a stage-reach reward
    // that is reached is claimed; the unkilled run leaves it for its next visit. What it
    // granted is not the unkilled run's then: only where the worlds stand is compared.
    // So is an item levelled (an evolution, a purchase) there that the unkilled run's
    // starts left: the player's own choice of what to spend on, not a grant of the game.
    const bool spentMore = spent > w.spent;
    if (end.claimed > expected.claimed || spentMore) {
        std::lock_guard lock(tally.mutex);
        ++(spentMore ? tally.spentMore : tally.claimedEarlier);
        for (Stored* s : {&end, &expected})
            std::erase_if(s->figures, [](const auto& figure) { return figure.first.rfind("Save", 0) != 0; });
    }
    // Stamina grows back with the clock, and a start after a kill plays longer than the
    // unkilled run: it may hold more at the end, never a fight's price less.
    if (w.challenge && end.stamina + 1 < w.end.stamina)
        tally.Problem(&Tally::paidTwice, where + ": stamina paid twice: " + std::to_string(w.end.stamina) + " -> " +
                                             std::to_string(end.stamina));
    else if (paidTwice(expected, end))
        tally.Problem(&Tally::paidTwice, where + ": paid twice:" + difference(expected, end));
    else if (const std::string diff = difference(expected, end); !diff.empty())
        tally.Problem(&Tally::differs, where + ": the world ends otherwise:" + diff);
    fs::remove_all(folder);
}

// Runs `jobs` on four workers.
void onWorkers(std::vector<std::function<void()>> jobs) {
    std::mutex mutex;
    std::size_t next = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] {
            for (;;) {
                std::function<void()> job;
                {
                    std::lock_guard lock(mutex);
                    if (next == jobs.size()) return;
                    job = jobs[next++];
                }
                job();
            }
        });
    for (auto& w : workers) w.join();
}

// The commits a world's sample kills at: every one, or `count` spread over the run
// (the first and the last among them).
std::vector<long> sample(long commits, long count) {
    std::vector<long> at;
    if (envNumber("BASTION_GAME_KILL_EVERY", 0) != 0 || count >= commits) {
        for (long k = 1; k <= commits; ++k) at.push_back(k);
        return at;
    }
    for (long i = 0; i < count; ++i) at.push_back(1 + i * (commits - 1) / std::max(1L, count - 1));
    return at;
}

} // namespace

// Worlds 1 and 2 of seed 3, each killed at sampled commits (spread over the world, with
// its settlement and the move to the next world among them) and played on to the end.
TEST(GameKillTest, KilledAtACommitTheGameGoesOnToTheSameWorldEnd) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    testing_support::TempDir root;
    const fs::path start = root.Path() / "start";
    fs::create_directories(start);
    constexpr unsigned kSeed = 3;
    World first = playWhole(start, root.Path(), "world1", kSeed);
    ASSERT_GT(first.commits, 0);
    // The second world starts from the first one's end.
    const fs::path second = root.Path() / "second";
    fs::copy(start, second, fs::copy_options::recursive);
    ASSERT_EQ(play(second, root.Path() / "second.log", kSeed, 0).status, 0);
    World next = playWhole(second, root.Path(), "world2", kSeed);
    ASSERT_GT(next.commits, 0);

    const long points = envNumber("BASTION_GAME_KILL_POINTS", 6);
    Tally tally;
    std::vector<std::function<void()>> jobs;
    for (const World* w : {&first, &next})
        for (long at : sample(w->commits, points))
            jobs.push_back([&, w, at] {
                killAndRestart(*w, root.Path(), "world" + std::to_string(w->world), at, tally);
            });
    // The world's last commits: the last reward, the settlement and the next world.
    const long last = envNumber("BASTION_GAME_KILL_LAST", 4);
    for (const World* w : {&first, &next})
        for (long back = 1; back <= last && back < w->commits; ++back)
            jobs.push_back([&, w, back] {
                killAndRestart(*w, root.Path(), "world" + std::to_string(w->world) + "end", w->commits - back, tally);
            });
    onWorkers(std::move(jobs));
    std::cout << "world 1: " << first.commits << " commits; world 2: " << next.commits << " commits\n";
    tally.Report("every-commit kills");
}

// Folders of seed 3 where the challenge is open (world 3 completed), made once for the
// challenge's tests.
class ChallengeKillTest : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 3;
    static void SetUpTestSuite() {
        root_ = std::make_unique<testing_support::TempDir>();
        if (kUnderAddressSanitizer) return;
        fs::create_directories(Opened());
        for (int world = 1; world <= 3; ++world)
            playOn(Opened(), root_->Path() / "opened.log", kSeed, "world " + std::to_string(world));
    }
    static void TearDownTestSuite() { root_.reset(); }
    static fs::path Opened() { return root_->Path() / "opened"; }
    static std::unique_ptr<testing_support::TempDir> root_;
};
std::unique_ptr<testing_support::TempDir> ChallengeKillTest::root_;

// The challenge's first node (its run's start, the fight's payment where deployment is
// left, the fight and its reward), killed at sampled commits (every one with
// BASTION_GAME_KILL_EVERY=1; BASTION_GAME_KILL_CHALLENGE sets the sample's size) and
// played on to the challenge world's end: the fight is paid once and fought once.
TEST_F(ChallengeKillTest, KilledInItsFirstNodeTheFightIsPaidOnceAndFoughtOnce) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    testing_support::TempDir root;
    World challenge = playWhole(Opened(), root.Path(), "challenge", kSeed, true);
    ASSERT_GT(challenge.world, 1000) << "the start after world 3 did not play the challenge";
    ASSERT_GT(challenge.firstNode, 0) << "the challenge world has no second fight";

    Tally tally;
    std::vector<std::function<void()>> jobs;
    for (long at : sample(challenge.firstNode, envNumber("BASTION_GAME_KILL_CHALLENGE", 8)))
        jobs.push_back([&, at] { killAndRestart(challenge, root.Path(), "challenge", at, tally); });
    onWorkers(std::move(jobs));
    std::cout << "challenge world " << challenge.world << ": " << challenge.commits << " commits, "
              << challenge.firstNode << " before its second fight's end\n";
    tally.Report("challenge kills");
}

// A start (after a kill, say) with the stamina a challenge fight costs but less than a
// world's run costs goes on with the challenge: its fight is played and paid.
TEST_F(ChallengeKillTest, AStartShortOfAWorldsStaminaPlaysTheChallenge) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    testing_support::TempDir root;
    const fs::path folder = root.Path() / "short";
    fs::copy(Opened(), folder, fs::copy_options::recursive);
    {
        std::string error;
        auto db = KV::DbConnection::Open((folder / "database.db").string(), error);
        ASSERT_TRUE(db) << error;
        db->Execute("UPDATE Record SET Count = 2 WHERE recordType = 1");
    }
    const auto run = play(folder, root.Path() / "short.log", kSeed, 0);
    EXPECT_EQ(run.status, 0);
    std::string ended;
    for (const auto& line : run.lines)
        if (line.rfind("world ", 0) == 0) ended = line;
    ASSERT_FALSE(run.fought.empty()) << "no fight was played: " << ended;
    EXPECT_GT(std::get<0>(run.fought.front()), 1000) << "the first fight was not the challenge's";
    EXPECT_EQ(read(folder, true).stamina, 0) << "the fight's stamina";
}

// Kills at random commits, chained (a restart may be killed in turn), on folders of
// four seeds.
TEST(GameKillTest, KilledAtRandomCommitsOfFourSeedsNothingIsPaidTwiceFoughtAgainSkippedOrStranded) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    testing_support::TempDir root;
    const long kills = envNumber("BASTION_GAME_KILLS", 8);
    const unsigned seeds[] = {1, 3, 5, 7};
    std::vector<World> worlds;
    for (unsigned seed : seeds) {
        const fs::path start = root.Path() / ("start" + std::to_string(seed));
        fs::create_directories(start);
        worlds.push_back(playWhole(start, root.Path(), "seed" + std::to_string(seed), seed));
    }
    Tally tally;
    std::vector<std::function<void()>> jobs;
    // About two kills a folder.
    const long folders = std::max(1L, kills / 2 / static_cast<long>(worlds.size()));
    for (const World& w : worlds)
        for (long f = 0; f < folders; ++f)
            jobs.push_back([&, f, w = &w] {
                std::mt19937 random(w->seed * 1000u + static_cast<unsigned>(f));
                const long at = std::uniform_int_distribution<long>(1, w->commits)(random);
                killAndRestart(*w, root.Path(), "seed" + std::to_string(w->seed) + "f" + std::to_string(f), at, tally,
                               &random);
            });
    onWorkers(std::move(jobs));
    tally.Report("random kills");
    EXPECT_GE(tally.kills, kills / 2);
}
