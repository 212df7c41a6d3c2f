/*
 * Parses hexadecimal text into colours and signed 16-bit numbers, two digits to a colour
 * component.
 */
#include "core/helpers/ColorHelper.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace KV {
namespace {
float pair(const std::string& s, std::size_t at) {
    // A pair that runs past the end counts as 0, so "#FF" gives full red with no green or blue.
    if (at + 2 > s.size()) return 0.f;
    return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
}
} // namespace

glm::vec4 ColorHelper::GetColor(const std::string& color16) {
    glm::vec4 c{pair(color16, 1), pair(color16, 3), pair(color16, 5), 1.f};
    if (color16.size() > 7) c.a = pair(color16, 7);
    return c;
}

glm::vec4 ColorHelper::Col16toFloat(const std::string& color16) {
    if (color16.size() != 6 && color16.size() != 8) {
        engine::log::Warning("Expected a hexadecimal colour value");
        return glm::vec4(1.f);
    }
    glm::vec4 c{pair(color16, 0), pair(color16, 2), pair(color16, 4), 1.f};
    if (color16.size() == 8) c.a = pair(color16, 6);
    return c;
}

int ColorHelper::Int16to10(const std::string& str16Num) {
    // Only the low 16 bits are kept, then values above 0x7FFF wrap to negatives: "FFFF" gives -1
    // and "8000" gives -32768.
    long v = std::strtol(str16Num.c_str(), nullptr, 16) & 0xFFFF;
    if (v > 0x7FFF) v -= 0x10000;
    return static_cast<int>(v);
}

} // namespace KV
