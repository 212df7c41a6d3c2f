#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

// Runs every test with the default data folder of the program (and of every game it
// starts) a folder of its own, removed at the end: a test that forgets to set its data
// folder, or resets it to the default, never reaches the player's own data or preferences.
inline int RunAllTestsWithOwnDataHome() {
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

} // namespace testing_support
