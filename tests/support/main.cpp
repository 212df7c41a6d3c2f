#include <gtest/gtest.h>

#include "battle/views/UnitHud.h"
#include "engine/core/Log.h"
#include "support/TestDataHome.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable: errors still show.
    engine::log::SetLevel(spdlog::level::warn);
    // The units show their HUD views as in the game.
    KV::UnitHud::InstallForUnits();
    return testing_support::RunAllTestsWithOwnDataHome();
}
