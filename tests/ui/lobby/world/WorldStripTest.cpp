/*
 * Pins down the plain calculations behind the world strip and its labels, without opening a page.
 * WorldStrip lays the cards out, finds the one nearest to a strip position and decides where a
 * drag ends, the later steps working on the list of positions from the first. WorldProgress and
 * ChallengeLevels turn save values and stage counts into progress numbers and label texts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/store/SaveObject.h"
#include "ui/lobby/world/WorldProgress.h"
#include "ui/lobby/world/WorldStrip.h"

namespace KV {
namespace {

// Card i of n sits at ((n - 1) / 2 - i) * width, with 550 as the default width. Five cards of 1080
// therefore start at 2 * 1080 = 2160, a single card sits at 0, and no cards give an empty list.
TEST(WorldStripTest, CardsSitCentredAndSpacedAlongTheStrip) {
    EXPECT_EQ(WorldStrip::Positions(3), (std::vector<int>{550, 0, -550}));
    EXPECT_EQ(WorldStrip::Positions(4), (std::vector<int>{825, 275, -275, -825}));
    EXPECT_EQ(WorldStrip::Positions(1), (std::vector<int>{0}));
    EXPECT_TRUE(WorldStrip::Positions(0).empty());
    EXPECT_EQ(WorldStrip::Positions(5, 1080), (std::vector<int>{2160, 1080, 0, -1080, -2160}));
}

TEST(WorldStripTest, TheNearestCardWinsAndTheFirstOneOnATie) {
    const std::vector<int> cards = WorldStrip::Positions(3);
    EXPECT_EQ(WorldStrip::Nearest(cards, 600.f), 0);
    // 275 is equally far from 550 and 0, so the lower index wins; at 274 the distances are 276 and
    // 274 and the second card takes it.
    EXPECT_EQ(WorldStrip::Nearest(cards, 275.f), 0);
    EXPECT_EQ(WorldStrip::Nearest(cards, 274.f), 1);
    EXPECT_EQ(WorldStrip::Nearest(cards, -5000.f), 2);
    // Without cards there is no index to give, so callers get -1.
    EXPECT_EQ(WorldStrip::Nearest({}, 0.f), -1);
}

TEST(WorldStripTest, AFastFlingThatKeptItsCardMovesOneCard) {
    const std::vector<int> cards = WorldStrip::Positions(3);
    struct Case {
        float x;
        int start;
        engine::Vector2 drag;
        int expected;
    };
    // A fling counts when its sideways part is greater than 150 and outweighs the vertical part,
    // and when the nearest card is still the start card. In the last row -500 already lies nearest
    // to card 2, so the fling adds nothing.
    const Case cases[] = {
        {0.f, 1, {-151.f, 10.f}, 2},    // leftwards fling: the next card
        {0.f, 1, {151.f, 10.f}, 0},     // rightwards: the previous one
        {0.f, 1, {-150.f, 0.f}, 1},     // not faster than the limit
        {0.f, 1, {-300.f, 400.f}, 1},   // mostly vertical
        {-550.f, 2, {-400.f, 0.f}, 2},  // the last card has no next one
        {550.f, 0, {400.f, 0.f}, 0},    // the first has no previous one
        {-500.f, 1, {-400.f, 0.f}, 2},  // the drag already changed the card: no further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " start " << c.start << " drag " << c.drag.x);
        EXPECT_EQ(WorldStrip::DragEnd(cards, c.x, c.start, c.drag), c.expected);
    }
}

TEST(WorldProgressTest, WorldsBelowAtAndBeyondTheFurthestOne) {
    SaveObject save("Save");
    save.MaxMap = 2;
    save.MaxMission = 3;
    // Below MaxMap a world counts as complete with all 9 of its stages, at MaxMap it counts
    // MaxMission, and beyond it 0.
    EXPECT_EQ(WorldProgress::Progress(1, 9, save), 9);
    EXPECT_EQ(WorldProgress::Progress(2, 11, save), 3);
    EXPECT_EQ(WorldProgress::Progress(3, 11, save), 0);
    EXPECT_FALSE(WorldProgress::Locked(2, save));
    EXPECT_TRUE(WorldProgress::Locked(3, save));
    EXPECT_EQ(WorldProgress::CardText("Stage ", 3, 11), "Stage 3/11");
}

TEST(ChallengeLevelsTest, LabelsAroundTheCurrentLevel) {
    struct Case {
        int defaultStage, cleared, missions, nextWorld;
        const char* current;
        const char* last;
        const char* next;
    };
    // The current level is defaultStage + cleared. The last one is a step lower, left blank when
    // that would be under 1, and the next one a step higher. The given "none" text replaces the
    // next label when all missions are cleared and nextWorld is -1: 6 + 5 gives 11, 10 and "none".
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
