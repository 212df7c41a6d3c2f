/*
 * Checks the text made from numbers for display: rounding to a set number of decimals, dropping
 * trailing zeros and unit signs, and a fallback for values that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "uikit/text/ShownNumber.h"

using KV::ShownNumber;

namespace {

TEST(ShownNumber, CountsMeasuresAndPercentagesReadAsAPersonReadsThem) {
    struct Case {
        std::string shown;
        std::string expected;
    };
    // Measure keeps two decimals unless told otherwise, so 1.256 gives "1.26" and 3.0 gives "3". A
    // small negative such as -0.001 rounds to zero and must lose its minus sign. Count rounds
    // halves to even as well, so 0.5 gives "0". NaN and infinity read as "0".
    const std::vector<Case> cases{
        // A float's binary noise never reaches the text.
        {ShownNumber::Measure(0.8f), "0.8"},
        {ShownNumber::Measure(1.2f), "1.2"},
        {ShownNumber::Measure(0.1f + 0.2f), "0.3"},
        {ShownNumber::Measure(3.0), "3"},
        {ShownNumber::Measure(1.25), "1.25"},
        {ShownNumber::Measure(1.256), "1.26"},
        {ShownNumber::Measure(-0.001), "0"},
        {ShownNumber::Measure(-2.5f), "-2.5"},
        // Halves to even, as move speeds in hundreds: 125 -> "1.2", 135 -> "1.4".
        {ShownNumber::Measure(1.25, 1), "1.2"},
        {ShownNumber::Measure(1.35, 1), "1.4"},
        {ShownNumber::Measure(166 / 100.0, 1), "1.7"},
        {ShownNumber::Measure(7.0, 0), "7"},
        {ShownNumber::Count(202.4f), "202"},
        {ShownNumber::Count(0.5), "0"},
        {ShownNumber::Count(-3.0), "-3"},
        {ShownNumber::Count(1500), "1500"},
        {ShownNumber::Percent(12.5), "12.5%"},
        {ShownNumber::Percent(0.3f * 100.f), "30%"},
        {ShownNumber::Measure(std::numeric_limits<double>::quiet_NaN()), "0"},
        {ShownNumber::Count(std::numeric_limits<double>::infinity()), "0"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].shown, cases[i].expected) << "case " << i;
}

} // namespace
