#pragma once
#include <cstdint>
#include <string>

namespace KV {

// Numbers as the unit sheets print them: integers plainly, floats in their shortest
// form with up to seven significant digits and no trailing zeros.
struct FitNumber {
    static std::string Of(std::int32_t value);
    static std::string Of(float value);
    // Two floats differ by less than a millionth of the larger magnitude (and at least
    // eight of the smallest positive float).
    static bool Approximately(float a, float b);
};

} // namespace KV
