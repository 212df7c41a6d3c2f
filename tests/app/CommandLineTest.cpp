// The game's command line as a player meets it: the real executable in a child
// process, its exit status and what it says.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppOptions.h"
#include "support/FrameworkTest.h"
#include "support/app/TestStage.h"

namespace {

namespace fs = std::filesystem;
using testing_support::SourceDir;
using testing_support::TempDir;

struct GameRun {
    int status = -1;
    std::string output;
};

// Runs the game with `args` (a shell word list) in `cwd`; standard output and error together.
// `start` comes before the command (an environment) and `--headless` is given unless
// `headless` is false.
GameRun Bastion(const std::string& args, const fs::path& cwd, const fs::path& dataDir, bool headless = true,
                const std::string& start = {}) {
    const fs::path out = dataDir / "run.txt";
    const std::string command = "cd '" + cwd.string() + "' && " + start + " '" + std::string(BASTION_EXECUTABLE) +
                                "' " + (headless ? "--headless " : "") + "--data-dir '" + dataDir.string() + "' " +
                                args + " > '" + out.string() + "' 2>&1";
    GameRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

struct Refusal {
    const char* args;
    const char* says;
};

// Each is refused before the game starts, with status 2 and a message naming the fault.
const Refusal kRefused[] = {
    {"--seconds 1e40", "--seconds: \"1e40\" is out of range"},
    {"--seconds inf", "--seconds: \"inf\" is not a finite number"},
    {"--seconds nan", "--seconds: \"nan\" is not a finite number"},
    {"--seconds -1", "--seconds: \"-1\" is out of range"},
    {"--seconds ten", "--seconds: \"ten\" is not a number"},
    {"--frames 99999999999", "--frames: \"99999999999\" is out of range"},
    {"--frames 2.5", "--frames: \"2.5\" is not a number"},
    {"--seed 18446744073709551616", "--seed: \"18446744073709551616\" is out of range"},
    {"--seed -3", "--seed: \"-3\" is not a number"},
    {"--frames", "--frames needs a whole number"},
    {"--language XX", "--language: unknown code \"XX\" (known: EN, CN, CH, JP)"},
    {"--log /no/such/folder/run.log", "--log: the folder \"/no/such/folder\" does not exist"},
    {"--screenshot /no/such/folder/shot.png", "--screenshot: the folder \"/no/such/folder\" does not exist"},
    {"--screenshot shot.gif", "--screenshot: \"shot.gif\" has no image extension"},
    {"--content-dir /no/such/content", "--content-dir: the folder \"/no/such/content\" does not exist"},
    {"--loud", "unknown option: --loud"},
    {"--data-dir --headless", "--data-dir needs a folder, not the option \"--headless\""},
    {"--log --frames 3", "--log needs a file name, not the option \"--frames\""},
    {"--frames 5 --seconds 2", "--frames and --seconds both bound the run: give one of them"},
    {"--content-dir run.txt", "--content-dir: \"run.txt\" is a file, not a folder"},
    {"--data-dir run.txt", "--data-dir: \"run.txt\" is a file, not a folder"},
    // An empty path is no path: none of these falls back to the default folder or file.
    {"--data-dir ''", "--data-dir: an empty value names no folder"},
    {"--content-dir ''", "--content-dir: an empty value names no folder"},
    {"--log ''", "--log: an empty value names no file"},
    {"--screenshot ''", "--screenshot: an empty value names no file"},
    {"--page-shots ''", "--page-shots: an empty value names no folder"},
    {"--page-shots run.txt", "--page-shots: \"run.txt\" is not a folder that can be made"},
};

TEST(CommandLineTest, RefusesBadValuesWithStatusTwo) {
    TempDir data;
    for (const Refusal& r : kRefused) {
        GameRun run = Bastion(r.args, data.Path(), data.Path());
        EXPECT_EQ(run.status, 2) << r.args << "\n" << run.output;
        EXPECT_NE(run.output.find(r.says), std::string::npos) << r.args << "\n" << run.output;
        EXPECT_EQ(run.output.find("Bastion starting"), std::string::npos) << r.args;
    }
    EXPECT_FALSE(fs::exists("/no/such/folder"));
}

// A folder without write rights; as root (who ignores them, as in CI) /sys, where no
// file can be made whatever the rights.
TEST(CommandLineTest, RefusesAnUnwritableLogFolder) {
    TempDir data;
    fs::path locked = data.Path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(locked.c_str(), W_OK) == 0) locked = "/sys";
    const fs::path log = locked / "bastion-run.log";
    GameRun run = Bastion("--log '" + log.string() + "'", data.Path(), data.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("--log: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(locked.string()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Bastion starting"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(log));
}

TEST(CommandLineTest, HelpListsEveryOption) {
    TempDir data;
    GameRun run = Bastion("--help", data.Path(), data.Path());
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--frames", "--seconds", "--seed", "--data-dir", "--content-dir",
                               "--autoplay", "--check-pages", "--page-shots", "--screenshot", "--language", "--log", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

// Run from another folder without --content-dir, the game finds the source tree's
// content, starts without a warning or an error, and writes a log file and a JPEG.
TEST(CommandLineTest, FindsItsContentFromAnyFolderAndStartsCleanly) {
    TempDir data;
    const fs::path log = data.Path() / "run.log";
    const fs::path shot = data.Path() / "shot.jpg";
    GameRun run = Bastion("--frames 200 --language JP --log run.log --screenshot shot.jpg", data.Path(), data.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("frame 1:"), std::string::npos) << "per-frame lines are debug lines";
    EXPECT_NE(run.output.find("Language: JP for this run"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(log));
    EXPECT_GT(fs::file_size(log), 0u);
#if BASTION_HAS_SDL
    std::ifstream in(shot, std::ios::binary);
    unsigned char magic[3] = {};
    in.read(reinterpret_cast<char*>(magic), 3);
    EXPECT_EQ(magic[0], 0xFF);  // JPEG start-of-image
    EXPECT_EQ(magic[1], 0xD8);
#endif
}

#if BASTION_HAS_SDL
// A battle the run stops in the middle of still gets its picture, and the run still
// reports the unfinished battle with a failure status.
TEST(CommandLineTest, AnAutoplayStoppedMidBattleStillWritesItsScreenshot) {
    TempDir data;
    const fs::path shot = data.Path() / "deploy.png";
    GameRun run = Bastion("--autoplay --seconds 2 --seed 1 --screenshot deploy.png", data.Path(), data.Path());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("unfinished"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 0u);
}
#endif

#if BASTION_HAS_SDL
// The pages' pictures: each page the check looks at is drawn once, as it stands then,
// into the folder (made when missing) under its name and language.
TEST(CommandLineTest, PageShotsDrawEachCheckedPageOnceUnderItsNameAndLanguage) {
    TempDir data;
    GameRun run = Bastion("--autoplay --seconds 20 --seed 1 --language EN --page-shots shots/first", data.Path(),
                          data.Path());
    EXPECT_NE(run.output.find("pages seen: "), std::string::npos) << run.output;
    std::vector<std::string> shots;
    for (const auto& entry : fs::directory_iterator(data.Path() / "shots" / "first")) {
        shots.push_back(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        unsigned char magic[4] = {};
        in.read(reinterpret_cast<char*>(magic), 4);
        EXPECT_EQ(magic[1], 'P') << shots.back();  // PNG signature: 0x89 'P' 'N' 'G'
        EXPECT_EQ(magic[2], 'N') << shots.back();
    }
    EXPECT_NE(std::find(shots.begin(), shots.end(), "UIBattleSetter-EN.png"), shots.end())
        << testing::PrintToString(shots);
}
#endif

#if BASTION_HAS_SDL
// Without a display a windowed start says so once and runs headless.
TEST(CommandLineTest, NoDisplayIsSaidOnce) {
    TempDir data;
    GameRun run = Bastion("--frames 3", data.Path(), data.Path(), false,
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 0) << run.output;
    int said = 0;
    for (std::size_t at = run.output.find("no display"); at != std::string::npos;
         at = run.output.find("no display", at + 1))
        ++said;
    EXPECT_EQ(said, 1) << run.output;
    EXPECT_NE(run.output.find("Bastion starting (headless"), std::string::npos) << run.output;
}
#endif

// A content folder without the game's tables stops the start with a failure status,
// also in a run shorter than the tables take to load.
TEST(CommandLineTest, ContentWithoutTablesStopsTheStart) {
    TempDir data;
    const fs::path content = data.Path() / "content";
    fs::create_directories(content / "Config");
    fs::copy(SourceDir() / "content" / "Resources", content / "Resources", fs::copy_options::recursive);
    for (const char* bound : {"--seconds 10", "--frames 5", "--frames 0"}) {
        GameRun run = Bastion(std::string(bound) + " --content-dir content", data.Path(), data.Path());
        EXPECT_NE(run.status, 0) << bound << "\n" << run.output;
        EXPECT_NE(run.output.find("Bastion cannot start"), std::string::npos) << bound << "\n" << run.output;
    }
}

TEST(CommandLineTest, AnEmptyContentFolderIsRefused) {
    TempDir data;
    fs::create_directories(data.Path() / "empty");
    GameRun run = Bastion("--content-dir empty", data.Path(), data.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("holds no game content"), std::string::npos) << run.output;
}


// The lines of an autoplay run: one per battle, then the world's.
std::vector<std::string> PlayLines(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    std::vector<std::string> found;
    while (std::getline(lines, line))
        if (line.rfind("battle ", 0) == 0 || line.rfind("world ", 0) == 0) found.push_back(line);
    return found;
}

testing_support::TestStage::Settings ShortWorlds() {
    testing_support::TestStage::Settings settings;
    settings.worldStages = 2;
    return settings;
}

// --autoplay plays the current world of the test stage to its end and exits 0; the
// next start on the same data folder goes on from the save and ends with the world's
// line; a run cut short says so and fails.
TEST(CommandLineTest, AutoplayPlaysTheWorldAndTheNextStartGoesOnWithTheNext) {
    TempDir data;
    testing_support::TestStage stage(data.Path() / "content", ShortWorlds());
    const std::string args = "--autoplay --seconds 600 --seed 1 --content-dir content";
    GameRun first = Bastion(args, data.Path(), data.Path());
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[warning]"), std::string::npos) << first.output;
    const std::vector<std::string> lines = PlayLines(first.output);
    ASSERT_EQ(lines.size(), 3u) << first.output;
    EXPECT_EQ(lines[0].rfind("battle 1-1: won in ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(", save point: world 1 level 1 node "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("battle 1-2: won in ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("world 1: completed, 2 stages won; ", 0), 0u) << lines[2];

    GameRun second = Bastion(args, data.Path(), data.Path());
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
    const std::vector<std::string> next = PlayLines(second.output);
    ASSERT_FALSE(next.empty()) << second.output;
    EXPECT_EQ(next.back().rfind("world ", 0), 0u) << second.output;

    TempDir other;
    GameRun cut = Bastion("--autoplay --seconds 2 --content-dir '" + (data.Path() / "content").string() + "'",
                          other.Path(), other.Path());
    EXPECT_EQ(cut.status, 1) << cut.output;
    const std::vector<std::string> cutLines = PlayLines(cut.output);
    ASSERT_FALSE(cutLines.empty()) << cut.output;
    EXPECT_NE(cutLines.front().find("unfinished"), std::string::npos) << cut.output;
}

// Two runs with the same seed on fresh data folders print the same lines.
TEST(CommandLineTest, AutoplayWithTheSameSeedPrintsTheSameLines) {
    TempDir data;
    testing_support::TestStage stage(data.Path() / "content", ShortWorlds());
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        TempDir folder;
        GameRun game = Bastion("--autoplay --seconds 600 --seed 7 --content-dir '" + stage.ContentDir().string() + "'",
                               folder.Path(), folder.Path());
        EXPECT_EQ(game.status, 0) << game.output;
        runs.push_back(PlayLines(game.output));
    }
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

// A world whose creatures walk the navigation mesh is played to its end, and the same
// seed gives the same lines.
TEST(CommandLineTest, AWorldOfNavigationMeshCreaturesPlaysToItsEndTheSameWayTwice) {
    TempDir data;
    testing_support::TestStage::Settings settings = ShortWorlds();
    settings.navMeshCreatures = true;
    settings.gameTime = 60;
    testing_support::TestStage stage(data.Path() / "content", settings);
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        TempDir folder;
        GameRun game = Bastion("--autoplay --seconds 600 --seed 3 --content-dir '" + stage.ContentDir().string() + "'",
                               folder.Path(), folder.Path());
        EXPECT_EQ(game.status, 0) << game.output;
        EXPECT_EQ(game.output.find("[error]"), std::string::npos) << game.output;
        runs.push_back(PlayLines(game.output));
    }
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0].back().rfind("world 1: completed, 2 stages won; ", 0), 0u) << runs[0].back();
    EXPECT_EQ(runs[0], runs[1]);
}

// The figures of what the world reached, as the world's line gives them after "; ".
std::vector<std::pair<std::string, long>> KindCounts(const std::string& worldLine) {
    std::vector<std::pair<std::string, long>> counts;
    const std::size_t from = worldLine.rfind("; ");
    if (from == std::string::npos) return counts;
    std::istringstream parts(worldLine.substr(from + 2));
    std::string part;
    while (std::getline(parts, part, ',')) {
        const std::size_t start = part.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        part = part.substr(start);
        const std::size_t space = part.find(' ');
        if (space == std::string::npos) continue;
        counts.emplace_back(part.substr(space + 1), std::stol(part.substr(0, space)));
    }
    return counts;
}

// Five seeds (1 to 4, and 13, whose monsters reach the walls of world 2), each on a
// fresh data folder of its own and all at once: a first start plays the shipped world 1 and a second start on the same folder goes on (world 2, or
// world 1 again after a loss). Over the seeds each world reaches every kind of unit
// and every effect a kind is there for: towers hit enemies, cure towers heal allies,
// aura towers buff allies, walls take hits and, with the stones, lengthen the monsters'
// routes; bases fall on both sides, hero skills are cast and buff triggers fire.
TEST(CommandLineTest, TheShippedWorldsReachEveryKindOfUnitAndEffect) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "ten whole worlds take too long under the address sanitizer; the other builds play them";
#endif
    const std::vector<int> seeds{1, 2, 3, 4, 13};
    constexpr int Starts = 2;
    std::vector<TempDir> folders(seeds.size());
    // One shell line: each seed's starts one after the other, the seeds side by side.
    std::string script;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const fs::path folder = folders[i].Path();
        std::string starts;
        for (int start = 0; start < Starts; ++start)
            starts += (start ? "; '" : "'") + std::string(BASTION_EXECUTABLE) +
                      "' --headless --autoplay --seconds 1200 --seed " + std::to_string(seeds[i]) + " --data-dir '" +
                      folder.string() + "' > '" + (folder / ("start" + std::to_string(start) + ".txt")).string() +
                      "' 2>&1";
        script += "(" + starts + ") & ";
    }
    script += "wait";
    ASSERT_EQ(std::system(script.c_str()), 0);

    const std::vector<std::string> kinds{"towers built",
                                         "tower shots",
                                         "tower hits on enemies",
                                         "tower heals on allies",
                                         "aura buffs on allies",
                                         "cannon shots",
                                         "walls built",
                                         "wall hits",
                                         "routes lengthened by walls and stones",
                                         "enemy bases destroyed",
                                         "own bases lost",
                                         "environment pieces placed",
                                         "deliver units used",
                                         "hero skills cast",
                                         "buffs applied",
                                         "buff triggers fired"};
    // Left out: the shipped tuning keeps the stage skill off, so deliverers get no
    // button; and a base of the player's falls only in a battle going badly.
    const std::set<std::string> leftOut{"deliver units used", "own bases lost"};
    // In world 1 the monsters fall far up the field, before any comes near a wall: the
    // walls' hits are asked of world 2. So are the towers' hits on enemies: world 1's
    // monsters fall to the troops and the cannon, aimed through the screen, mostly before
    // a tower's shot lands, and on these seeds none does since the camera shows the whole
    // field. And the cure towers' heals: world 1's monsters hurt the player's side by
    // some 80 HP a world, seldom a unit in a cure tower's reach.
    const std::map<int, std::set<std::string>> leftOutOfWorld{
        {1, {"wall hits", "tower hits on enemies", "tower heals on allies"}}};
    // The counts by world, summed over the seeds; seed 1's two world lines.
    std::map<int, std::map<std::string, long>> worlds;
    std::vector<std::string> seedOne;
    for (std::size_t i = 0; i < seeds.size(); ++i)
        for (int start = 0; start < Starts; ++start) {
            std::ifstream in(folders[i].Path() / ("start" + std::to_string(start) + ".txt"));
            std::stringstream text;
            text << in.rdbuf();
            const std::vector<std::string> lines = PlayLines(text.str());
            // The log of an English start is English: a line in another script is a
            // debugging line left at a level a player sees.
            std::istringstream log(text.str());
            for (std::string line; std::getline(log, line);)
                EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; })) << line;
            ASSERT_FALSE(lines.empty()) << "seed " << seeds[i] << " start " << start << "\n" << text.str();
            const std::string& world = lines.back();
            ASSERT_EQ(world.rfind("world ", 0), 0u) << world;
            const int number = std::stoi(world.substr(6));
            if (seeds[i] == 1) seedOne.push_back(world);
            const auto counts = KindCounts(world);
            ASSERT_EQ(counts.size(), kinds.size()) << world;
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                ASSERT_EQ(counts[k].first, kinds[k]) << world;
                worlds[number][kinds[k]] += counts[k].second;
            }
        }
    for (int number : {1, 2}) {
        ASSERT_TRUE(worlds.contains(number)) << "no seed played world " << number;
        for (const std::string& kind : kinds)
            if (!leftOut.contains(kind) && !(leftOutOfWorld.contains(number) && leftOutOfWorld.at(number).contains(kind))) {
                EXPECT_GT(worlds[number][kind], 0) << kind << " in world " << number;
            }
    }
    // What the attacks did over seed 1's two starts: the first troop of the line-up and
    // the hero's normal attack took hit points off, a freeze slowed, a creature went into
    // water and ice reacted. A figure of a world's line is the number after `label`, or
    // (before) the one in front of it.
    ASSERT_EQ(seedOne.size(), static_cast<std::size_t>(Starts));
    const auto figure = [](const std::string& line, const std::string& label, bool before) -> long {
        const std::size_t at = line.find(label);
        if (at == std::string::npos) return -1;
        if (!before) return std::stol(line.substr(at + label.size()));
        const std::size_t start = line.rfind(' ', at - 2);
        return std::stol(line.substr(start + 1, at - start - 1));
    };
    const std::vector<std::pair<std::string, bool>> effects = {
        {"1010: ", false}, {"normal attack ", false}, {" slows", true}, {" water entries", true}, {" ice reactions", true},
    };
    for (const auto& [label, before] : effects) {
        long sum = 0;
        for (const std::string& world : seedOne) sum += std::max(figure(world, label, before), 0L);
        EXPECT_GT(sum, 0) << "\"" << label << "\" in " << seedOne[0] << "\n" << seedOne[1];
    }
}

// A run without --seed picks one and names it in its first line; --seed with that
// number plays the same run again.
TEST(CommandLineTest, ARunWithoutASeedNamesItsSeedAndThatSeedReplaysIt) {
    TempDir data;
    testing_support::TestStage stage(data.Path() / "content", ShortWorlds());
    const std::string content = " --content-dir '" + stage.ContentDir().string() + "'";
    TempDir first;
    GameRun picked = Bastion("--autoplay --seconds 600" + content, first.Path(), first.Path());
    EXPECT_EQ(picked.status, 0) << picked.output;
    const std::string firstLine = picked.output.substr(0, picked.output.find('\n'));
    ASSERT_EQ(firstLine.rfind("seed ", 0), 0u) << picked.output;
    const std::string seed = firstLine.substr(5);
    ASSERT_FALSE(seed.empty());
    EXPECT_EQ(seed.find_first_not_of("0123456789"), std::string::npos) << firstLine;
    EXPECT_NE(picked.output.find(", seed " + seed + ")"), std::string::npos) << picked.output;

    TempDir second;
    GameRun replay = Bastion("--autoplay --seconds 600 --seed " + seed + content, second.Path(), second.Path());
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(replay.output.rfind("seed " + seed + "\n", 0), 0u) << replay.output;
    EXPECT_FALSE(PlayLines(picked.output).empty());
    EXPECT_EQ(PlayLines(replay.output), PlayLines(picked.output));

    // Two runs without a seed pick different ones.
    TempDir third;
    GameRun other = Bastion("--frames 1" + content, third.Path(), third.Path());
    EXPECT_EQ(other.output.rfind("seed ", 0), 0u) << other.output;
    EXPECT_NE(other.output.substr(0, other.output.find('\n')), firstLine);
}

} // namespace
