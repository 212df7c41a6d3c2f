/*
 * Runs the Python layer check as a child process, on the project's own tree and on small trees
 * written to a scratch folder, and judges it by exit status and printed text. The small trees
 * start from one table and one set of files that pass together. A fault then replaces or adds a
 * single file, and the check must fail with the line that belongs to it. Table, files and layer
 * drawing describe the same libraries, so a change to one has to be carried into the others.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>

#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// A small tree with the shape of ours: an engine with an SDL backend, a game whose
// battle uses its data, which uses its core; the UI beside the data.
const char* const FixtureTable = R"(# a table of the real form
engine_core   engine/core
engine_ui     engine/ui
    uses      engine_core
engine_sdl    engine/sdl  if BASTION_SDL
    uses      engine_core
    packages  SDL2::SDL2
game_core     src/core
    uses      engine_core
game_data     src/data
    uses      engine_core game_core
game_ui       src/ui
    uses      game_core
game_battle   src/battle
    uses      game_data  # a comment after a use
    avoids    src/data/Rows.h
)";

// Paths are relative to the root of the tree. Each use in the table is needed by an include here:
// Table.h includes both Hub.h and Clock.h, which covers the two uses of game_data. Dropping such
// an include would leave a use that nothing needs, and the clean tree would fail. Rows.h is
// included by no file, because game_battle avoids it.
const std::map<std::string, std::string> CleanFiles = {
    {"engine/core/Clock.h", "#pragma once\n#include <string>\n"},
    {"engine/ui/Widget.h", "#pragma once\n#include \"engine/core/Clock.h\"\n"},
    {"engine/sdl/Window.h", "#pragma once\n#include \"engine/core/Clock.h\"\n#include <SDL.h>\n"},
    {"src/core/Hub.h", "#pragma once\n#include \"engine/core/Clock.h\"\n"},
    {"src/data/Table.h", "#pragma once\n#include \"core/Hub.h\"\n#include <engine/core/Clock.h>\n"},
    {"src/data/Rows.h", "#pragma once\n#include \"data/Table.h\"\n"},
    {"src/ui/x.h", "#pragma once\n#include \"core/Hub.h\"\n"},
    {"src/battle/units/Unit.h", "#pragma once\n#include \"data/Table.h\"\n"},
    {"src/battle/units/Unit.cpp", "#include \"battle/units/Unit.h\"\n#include \"Unit.h\"\n#include <vector>\n"},
    {"app/main.cpp", "#include \"engine/sdl/Window.h\"\n#include \"battle/units/Unit.h\"\n"},
    // The one library with sources has its tests in the folder that mirrors it; a library
    // of headers needs no test program.
    {"tests/battle/units/UnitTest.cpp", "#include \"battle/units/Unit.h\"\n"},
    {"tests/core/HubFixture.h", "#pragma once\n#include \"core/Hub.h\"\n"},
    {"docs/architecture.md", "`engine_core` `engine_ui` `engine_sdl` `game_core` `game_data` `game_ui` `game_battle`\n\n"
                             "    layer 0  engine_core\n    layer 1  engine_ui  engine_sdl  game_core\n"
                             "    layer 2  game_data  game_ui\n    layer 3  game_battle\n"},
};

// One fault added to the clean tree: the file it writes and the line the check must print.
struct Fault {
    // Names the case in the failure trace; it is not compared with the output.
    const char* what;
    const char* file;
    // Replaces the whole file, so a fault in a clean file has to repeat the lines it wants to
    // keep. A string rather than a pointer, because the drawing faults are joined at run time.
    std::string text;
    const char* expected;
};

// The status is the exit code of the check, or -1 when it could not be started or did not exit
// normally. The output holds stdout and stderr together.
struct CheckRun {
    int status;
    std::string output;
};

class CheckLayersTest : public ::testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        const fs::path path = dir.Path() / file;
        fs::create_directories(path.parent_path());
        // Opening truncates, which lets a fault overwrite a clean file. The temporary stream
        // closes at the end of the statement, so the text is on disk before the check starts.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Removes nothing, so files from an earlier tree stay unless the caller empties the folder
    // first.
    void WriteClean() {
        Write("cmake/libraries.txt", FixtureTable);
        for (const auto& [file, text] : CleanFiles) Write(file, text);
    }
    // Takes the root as a parameter and uses no fixture state, so the same call serves the scratch
    // tree and the real one.
    static CheckRun Check(const fs::path& root) {
        const std::string command = "python3 '" + (testing_support::SourceDir() / "tools/check_layers.py").string() +
                                    "' --root '" + root.string() + "' 2>&1";
        // With -1 as the start value, a failed popen meets neither the expected 0 nor the expected
        // 1.
        CheckRun run{-1, ""};
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
        // The pipe is read to its end before this call, which waits for the child. It returns a
        // wait status, not an exit code, hence the decoding below.
        const int raw = ::pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return run;
    }

    // Each fault on its own clean tree fails the check with its line.
    void ExpectEachReported(std::span<const Fault> faults) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fault.what);
            // Writing the clean files again would not remove a file that the previous fault added,
            // such as src/extra/Thing.cpp, and its complaint would carry over into the next case.
            fs::remove_all(dir.Path());
            fs::create_directories(dir.Path());
            WriteClean();
            // Gives the fault that includes "tests/Helper.h" from a library a real file to reach;
            // the other faults do not use it.
            Write("tests/Helper.h", "#pragma once\n");
            Write(fault.file, fault.text);
            const CheckRun run = Check(dir.Path());
            // Python also exits with 1 on an uncaught exception, so the status alone does not
            // prove that the fault was found; the text below does.
            EXPECT_EQ(run.status, 1) << run.output;
            // A substring is enough, since a fault that replaces the whole table may bring further
            // complaints with it.
            EXPECT_NE(run.output.find(fault.expected), std::string::npos) << run.output;
        }
    }

    testing_support::TempDir dir;
};

TEST_F(CheckLayersTest, TheRealTreePasses) {
    const CheckRun run = Check(testing_support::SourceDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("check_layers: ok"), std::string::npos) << run.output;
}

TEST_F(CheckLayersTest, ACleanTreeOfEachIncludeFormPasses) {
    // The baseline for the fault tests: if this tree failed by itself, a status of 1 there would
    // say nothing about the fault. The exact match on the output also rules out extra lines.
    WriteClean();
    const CheckRun run = Check(dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "check_layers: ok\n");
}

TEST_F(CheckLayersTest, EachForbiddenIncludeIsReportedWithTheFileTheIncludeAndBothLibraries) {
    // Uses are not inherited: game_battle uses game_data, which uses game_core, yet Unit.h may not
    // include Hub.h. Relative paths start at the including file, so "../../ui/x.h" in
    // src/battle/units leads to src/ui/x.h. Rows.h lies in a library that game_battle may use, so
    // only its avoids line forbids it.
    const Fault faults[] = {
        {"relative include of a library the row does not use", "src/battle/units/Unit.cpp",
         "#include \"battle/units/Unit.h\"\n#include \"../../ui/x.h\"\n",
         "src/battle/units/Unit.cpp:2: includes \"../../ui/x.h\": game_battle includes game_ui"},
        {"angle include from src/", "src/battle/units/Unit.cpp", "#include <ui/x.h>\n",
         "src/battle/units/Unit.cpp:1: includes <ui/x.h>: game_battle includes game_ui"},
        {"quoted include from src/", "src/battle/units/Unit.cpp", "#include \"ui/x.h\"\n",
         "src/battle/units/Unit.cpp:1: includes \"ui/x.h\": game_battle includes game_ui"},
        {"a library below that only a used library uses", "src/battle/units/Unit.h", "#pragma once\n#include \"core/Hub.h\"\n",
         "src/battle/units/Unit.h:2: includes \"core/Hub.h\": game_battle includes game_core, which is not in its row's uses"},
        {"an include of a library above", "src/core/Hub.h", "#pragma once\n#include \"data/Table.h\"\n",
         "src/core/Hub.h:2: includes \"data/Table.h\": game_core includes game_data, which is above it"},
        {"the engine including game code", "engine/ui/Widget.h", "#pragma once\n#include \"core/Hub.h\"\n",
         "engine/ui/Widget.h:2: includes \"core/Hub.h\": the engine (engine_ui) includes game code (game_core)"},
        {"game code including the SDL backend", "src/ui/x.h", "#  include \"engine/sdl/Window.h\"\n",
         "src/ui/x.h:1: includes \"engine/sdl/Window.h\": game_ui includes the SDL backend (engine_sdl)"},
        {"a benchmark including the SDL backend", "bench/Bench.cpp", "#include \"engine/sdl/Window.h\"\n",
         "bench/Bench.cpp:1: includes the SDL backend"},
        {"a library including a test's file", "src/ui/x.h", "#include \"tests/Helper.h\"\n",
         "src/ui/x.h:1: includes \"tests/Helper.h\", a file of no library (tests/Helper.h)"},
        {"a header the row avoids", "src/battle/units/Unit.cpp", "#include \"../../data/Rows.h\"\n",
         "src/battle/units/Unit.cpp:1: includes \"../../data/Rows.h\": game_battle avoids src/data/Rows.h"},
        {"an avoided header that is no file", "cmake/libraries.txt", "engine_core engine/core\n    avoids engine/core/Gone.h\n",
         "engine_core avoids engine/core/Gone.h, which is no file of the tree"},
        {"a source file in no library", "src/extra/Thing.cpp", "int thing = 0;\n",
         "src/extra/Thing.cpp: is in no library of the table"},
        {"a row using a row below it", "cmake/libraries.txt", "engine_core engine/core\n    uses engine_ui\nengine_ui engine/ui\n",
         "cmake/libraries.txt:1: engine_core uses engine_ui, whose row is below it"},
        {"a row whose folder lies in another's", "cmake/libraries.txt",
         "engine_core engine/core\ngame_battle src/battle\ngame_units src/battle/units\n",
         "the folder of game_units (src/battle/units) lies in the folder of game_battle (src/battle)"},
    };
    ExpectEachReported(faults);
}

// A row names only what its files include, and a library with sources is tested by its
// own program, built from the test folder that mirrors its folder.
TEST_F(CheckLayersTest, AnUnneededUseAndALibraryWithoutItsMirroredTestProgramAreReported) {
    const Fault faults[] = {
        {"a use no include of the row's files needs", "cmake/libraries.txt",
         "engine_core engine/core\ngame_core src/core\n    uses engine_core\ngame_data src/data\n    uses engine_core game_core\n"
         "game_ui src/ui\n    uses game_core\ngame_battle src/battle\n    uses game_data game_ui\n",
         "cmake/libraries.txt:8: game_battle uses game_ui, which no #include of its files needs"},
        {"a library with sources and no test folder", "src/ui/x.cpp", "#include \"ui/x.h\"\n",
         "game_ui (src/ui) has sources and no tests in tests/ui/, the folder its test program test_ui is built from"},
        {"an engine library with sources and no test folder", "engine/core/Clock.cpp", "#include \"Clock.h\"\n",
         "engine_core (engine/core) has sources and no tests in tests/engine/core/"},
        {"a test folder with a header and no program", "src/core/Hub.cpp", "#include \"core/Hub.h\"\n",
         "game_core (src/core) has sources and no tests in tests/core/"},
    };
    ExpectEachReported(faults);
}

// The drawing of the layers in docs/architecture.md stays the table's.
TEST_F(CheckLayersTest, ADrawingOfTheLayersThatLeavesTheTableIsReported) {
    const std::string lowLayers = "`engine_core` `engine_ui` `engine_sdl` `game_core` `game_data` `game_ui` `game_battle`\n"
                                  "    layer 0  engine_core\n    layer 1  engine_ui  engine_sdl  game_core\n";
    // A library stands one layer above the highest it uses: engine_core 0, game_core 1, game_data
    // 2, so game_battle 3. A library missing from the drawing has no line to point at, so that
    // message carries no number.
    const Fault faults[] = {
        {"a library on a layer its uses do not give", "docs/architecture.md",
         lowLayers + "    layer 2  game_data  game_ui  game_battle\n",
         "docs/architecture.md:4: the drawing puts game_battle on layer 2; its uses put it on layer 3"},
        {"a library the drawing lacks", "docs/architecture.md", lowLayers + "    layer 2  game_data  game_ui\n",
         "docs/architecture.md: the drawing of the layers lacks game_battle (layer 3)"},
        {"a drawn library that has no row", "docs/architecture.md",
         lowLayers + "    layer 2  game_data  game_ui  game_old\n    layer 3  game_battle\n",
         "docs/architecture.md:4: the drawing of the layers shows game_old, which has no row"},
    };
    ExpectEachReported(faults);
}

} // namespace
