#pragma once
#include <glm/vec4.hpp>

#include <string>

namespace KV {

// Colours from hexadecimal text; components in 0..1.
struct ColorHelper {
    // "#RRGGBB" or "#RRGGBBAA"; alpha 1 for texts of 7 characters or fewer.
    static glm::vec4 GetColor(const std::string& color16);
    // "RRGGBB" or "RRGGBBAA"; any other length logs and gives white.
    static glm::vec4 Col16toFloat(const std::string& color16);
    // Hexadecimal text read as a signed 16-bit number.
    static int Int16to10(const std::string& str16Num);
};

} // namespace KV
