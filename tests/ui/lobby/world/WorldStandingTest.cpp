#include <gtest/gtest.h>

#include <vector>

#include "data/store/SaveObject.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/world/WorldStanding.h"
#include "ui/lobby/world/WorldStrip.h"

namespace KV {
namespace {

TEST(WorldStripTest, CardsSitCentredAndAFastFlingThatKeptItsCardMovesOneCard) {
    EXPECT_EQ(UILobby::StripPositions(3, UILobby::CardWidth), (std::vector<int>{550, 0, -550}));
    EXPECT_EQ(UILobby::StripPositions(4, UILobby::CardWidth), (std::vector<int>{825, 275, -275, -825}));
    const std::vector<int> cards = UILobby::StripPositions(3, UILobby::CardWidth);
    struct Case {
        float x;
        int start;
        engine::Vector2 drag;
        int expected;
    };
    const Case cases[] = {
        {0.f, 1, {-151.f, 10.f}, 2},    // leftwards fling: the next card
        {0.f, 1, {151.f, 10.f}, 0},     // rightwards: the previous one
        {0.f, 1, {-150.f, 0.f}, 1},     // not faster than the limit
        {0.f, 1, {-300.f, 400.f}, 1},   // mostly vertical
        {-550.f, 2, {-400.f, 0.f}, 2},  // the last card has no next one
        {550.f, 0, {400.f, 0.f}, 0},    // the first has no previous one
        {-500.f, 1, {-400.f, 0.f}, 2},  // the drag already changed the card: no further
        {275.f, 1, {0.f, 0.f}, 0},      // a tie goes to the first card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " start " << c.start << " drag " << c.drag.x);
        const int nearest = UILobby::NearestIndex(cards, c.x);
        EXPECT_EQ(WorldStrip::DragEnd(nearest, c.start, 3, c.drag), c.expected);
    }
}

TEST(WorldStandingTest, WorldsBelowAtAndBeyondTheFurthestOne) {
    SaveObject save("Save");
    save.MaxMap = 2;
    save.MaxMission = 3;
    EXPECT_EQ(WorldStanding::Progress(1, 9, save), 9);
    EXPECT_EQ(WorldStanding::Progress(2, 11, save), 3);
    EXPECT_EQ(WorldStanding::Progress(3, 11, save), 0);
    EXPECT_FALSE(WorldStanding::Locked(2, save));
    EXPECT_TRUE(WorldStanding::Locked(3, save));
    EXPECT_EQ(WorldStanding::CardText("Stage ", 3, 11), "Stage 3/11");
}

TEST(ChallengeLevelsTest, LabelsAroundTheCurrentLevel) {
    struct Case {
        int defaultStage, cleared, missions, nextWorld;
        const char* current;
        const char* last;
        const char* next;
    };
    const Case cases[] = {
        {0, 0, 5, -1, "0", "", "1"},
        {1, 0, 5, 1002, "1", "", "2"},
        {1, 1, 5, 1002, "2", "1", "3"},
        {0, 5, 5, -1, "5", "4", "none"},   // the last world played through
        {0, 5, 5, 1002, "5", "4", "6"},    // another world follows
        {6, 0, 5, -1, "6", "5", "7"},      // a late world still has its stages
        {6, 5, 5, -1, "11", "10", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultStage << "+" << c.cleared << " of " << c.missions);
        ChallengeLevels labels = ChallengeLevels::Of(c.defaultStage, c.cleared, c.missions, c.nextWorld, "none");
        EXPECT_EQ(labels.current, c.current);
        EXPECT_EQ(labels.last, c.last);
        EXPECT_EQ(labels.next, c.next);
    }
}

} // namespace
} // namespace KV
