/*
 * Checks how HpBarFill::SlideTime maps a fill ratio to a slide duration, where nullopt means the
 * bar does not slide.
 */
#include <gtest/gtest.h>

#include <optional>

#include "presentation/HpBarFill.h"

namespace {

using namespace KV;

TEST(HpBarFillTest, NearlyFullBarsJumpOthersSlide) {
    struct Case {
        float ratio;
        std::optional<float> time;
    };
    // Zero and negative ratios share 0.2 with 0.0001, while 0.001 still gets 0.3.
    for (const Case& c : {Case{1.f, std::nullopt}, Case{0.95f, std::nullopt}, Case{0.9f, 0.3f}, Case{0.5f, 0.3f},
                          Case{0.001f, 0.3f}, Case{0.0001f, 0.2f}, Case{0.f, 0.2f}, Case{-0.2f, 0.2f}}) {
        EXPECT_EQ(HpBarFill::SlideTime(c.ratio), c.time) << "ratio " << c.ratio;
    }
}

} // namespace
