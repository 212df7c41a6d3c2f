#pragma once
#include <string>

namespace KV {

// How every page writes a number: counts as whole numbers, measures (intervals, ranges,
// speeds) with at most a few decimals and no trailing zeros, percentages as a measure
// followed by "%". A value that was a float reads as the float it was ("0.8", never
// "0.800000011920929"); halves round to even; "-0" reads "0".
class ShownNumber {
public:
    // The nearest whole number: "12", "-3".
    static std::string Count(double value);
    // At most `places` decimals (0 to 6), trailing zeros and a lone point dropped:
    // 0.8f -> "0.8", 1.25 -> "1.25", 3.0 -> "3".
    static std::string Measure(double value, int places = 2);
    // Measure(value, places) + "%".
    static std::string Percent(double value, int places = 1);
};

} // namespace KV
