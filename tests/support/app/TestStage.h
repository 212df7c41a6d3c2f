#pragma once
#include <cstdint>
#include <filesystem>

namespace testing_support {

// A content folder for whole-game runs: the packaged content copied into `folder`,
// with every fight made small and short: each wave schedule holds one monster that
// spawns after a second, each stage gives its monsters `monsterHp` life, and each
// battlefield a time limit of `gameTime` seconds. Unless `camps` is set, the base tiles
// stand no camps, so that a fight is won once its monster is down. The first start of the game on it
// fights the first stage of world 1 with the default line-up to its end in well under
// a minute of game time. With `worldStages` set, each campaign world is a single
// stage tree of that many fights in a row (plain battles, the last one its boss), so
// that a run reaches the world's end in a few fights. With `navMeshCreatures` set, every
// creature template walks the navigation mesh: its grid path agent is replaced by a
// navigation-mesh agent (and a child "NavObstacle" with a navigation-mesh obstacle for
// the obstacle role), so that the creatures take the navigation-mesh mover.
class TestStage {
public:
    struct Settings {
        std::int32_t gameTime = 30;
        std::int32_t monsterHp = 40;
        std::int32_t monsterAttack = 5;
        bool camps = false;
        // 0: the worlds as packaged.
        std::int32_t worldStages = 0;
        bool navMeshCreatures = false;
    };

    TestStage(const std::filesystem::path& folder, Settings settings);
    explicit TestStage(const std::filesystem::path& folder) : TestStage(folder, Settings{}) {}
    const std::filesystem::path& ContentDir() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace testing_support
