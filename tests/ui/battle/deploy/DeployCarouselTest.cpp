#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/battle/deploy/DeployCarousel.h"

using KV::DeployCarousel;

namespace {

TEST(DeployCarouselTest, NearestCardSnapsWithinTheCardsAtBothEnds) {
    struct Case {
        float position;
        std::int32_t count;
        std::int32_t nearest;
    };
    // Three cards sit at 0, 0.5 and 1.
    const std::vector<Case> cases = {
        {-0.3f, 3, 0}, {0.f, 3, 0},   {0.2f, 3, 0},  {0.25f, 3, 0}, {0.26f, 3, 1}, {0.5f, 3, 1},
        {0.75f, 3, 1}, {0.76f, 3, 2}, {1.f, 3, 2},   {1.4f, 3, 2},  {0.6f, 1, 0},  {0.6f, 0, 0},
        {0.49f, 2, 0}, {0.51f, 2, 1}, {2.f, 5, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeployCarousel::Nearest(c.position, c.count), c.nearest) << c.position << " of " << c.count;
}

TEST(DeployCarouselTest, MoveToACardStopsAtTheFirstAndTheLastCard) {
    EXPECT_FLOAT_EQ(DeployCarousel::PositionOf(-1, 3), 0.f);
    EXPECT_FLOAT_EQ(DeployCarousel::PositionOf(1, 3), 0.5f);
    EXPECT_FLOAT_EQ(DeployCarousel::PositionOf(2, 3), 1.f);
    // Past the last card (the count itself, as a click on an unknown card asks for).
    EXPECT_FLOAT_EQ(DeployCarousel::PositionOf(3, 3), 1.f);
    EXPECT_FLOAT_EQ(DeployCarousel::PositionOf(7, 3), 1.f);
    EXPECT_FLOAT_EQ(DeployCarousel::PositionOf(1, 1), 0.f);
}

TEST(DeployCarouselTest, CentredCardIsBigAndItsNeighbourGrowsAsThePositionNears) {
    const DeployCarousel::Look centred = DeployCarousel::LookAt(0.5f, 3);
    EXPECT_EQ(centred.nearest, 1);
    EXPECT_EQ(centred.nearestSize, DeployCarousel::CentredSize());
    EXPECT_FLOAT_EQ(centred.nearestScale, 1.f);
    EXPECT_EQ(centred.neighbourSize, DeployCarousel::SideSize());
    EXPECT_FLOAT_EQ(centred.neighbourScale, 0.7f);

    // A quarter step before card 1: halfway between the two looks, the neighbour on the left.
    const DeployCarousel::Look between = DeployCarousel::LookAt(0.375f, 3);
    EXPECT_EQ(between.nearest, 1);
    EXPECT_EQ(between.neighbour, 0);
    EXPECT_FLOAT_EQ(between.nearestSize.y, 487.5f);
    EXPECT_FLOAT_EQ(between.nearestScale, 0.925f);
    EXPECT_FLOAT_EQ(between.neighbourSize.y, 462.5f);
    EXPECT_FLOAT_EQ(between.neighbourScale, 0.775f);

    // Beyond either end there is no neighbour.
    EXPECT_EQ(DeployCarousel::LookAt(-0.1f, 3).neighbour, -1);
    EXPECT_EQ(DeployCarousel::LookAt(1.1f, 3).neighbour, -1);
}

} // namespace
