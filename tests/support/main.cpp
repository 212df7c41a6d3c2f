#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TestDataHome.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable: errors still show.
    engine::log::SetLevel(spdlog::level::warn);
    return testing_support::RunAllTestsWithOwnDataHome();
}
