#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable: errors still show.
    engine::log::SetLevel(spdlog::level::warn);

    // The default data folder of every test program (and of every game it starts) is a
    // folder of its own, removed at the end: a test that forgets to set its data folder,
    // or resets it to the default, never reaches the player's own data or preferences.
    std::string home = (std::filesystem::temp_directory_path() / "bastion-test-data.XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) {
        std::fprintf(stderr, "tests: cannot make a data folder under %s\n", home.c_str());
        return 1;
    }
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
