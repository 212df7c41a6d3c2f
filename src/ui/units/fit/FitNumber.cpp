/*
 * Prints stat values as text and compares floats with a tolerance that scales with their size.
 */
#include "ui/units/fit/FitNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KV {

std::string FitNumber::Of(std::int32_t value) { return std::to_string(value); }

std::string FitNumber::Of(float value) {
    // Negative zero also lands here, so it never prints as "-0".
    if (value == 0.f) return "0";
    return fmt::format("{:.7g}", value);
}

bool FitNumber::Approximately(float a, float b) {
    // The denormal floor keeps the tolerance above zero, so two zeros still pass the strict
    // comparison.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.f);
    return std::fabs(b - a) < tolerance;
}

} // namespace KV
