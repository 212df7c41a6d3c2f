#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TestDataHome.h"

// The headless program's own start: like the other test programs' but with no views
// installed.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::log::SetLevel(spdlog::level::warn);
    return testing_support::RunAllTestsWithOwnDataHome();
}
