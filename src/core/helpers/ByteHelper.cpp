/*
 * Turns byte vectors into hexadecimal or plain text and writes 32-bit numbers into them. The
 * whole-vector overloads forward to the ranged ones, which clip the range to the bytes present.
 */
#include "core/helpers/ByteHelper.h"

#include <algorithm>

namespace KV {
namespace {
std::string hex2(std::uint8_t b, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // The high four bits come first, so 0x2F gives "2F".
    return {digits[b >> 4], digits[b & 15]};
}
} // namespace

std::string ByteHelper::ToHex(std::uint8_t b) { return hex2(b, true); }

std::string ByteHelper::ToHex(const std::vector<std::uint8_t>& bytes) { return ToHex(bytes, 0, bytes.size()); }

std::string ByteHelper::ToHex(const std::vector<std::uint8_t>& bytes, const std::string& format) {
    // Any format other than exactly "x2" selects upper case.
    bool upper = format != "x2";
    std::string out;
    for (auto b : bytes) out += hex2(b, upper);
    return out;
}

std::string ByteHelper::ToHex(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count) {
    std::string out;
    // An offset at or past the end never enters the loop and gives an empty string.
    for (std::size_t i = offset; i < std::min(bytes.size(), offset + count); ++i) out += hex2(bytes[i], true);
    return out;
}

std::string ByteHelper::ToStr(const std::vector<std::uint8_t>& bytes) { return ToStr(bytes, 0, bytes.size()); }

std::string ByteHelper::ToStr(const std::vector<std::uint8_t>& bytes, std::size_t index, std::size_t count) {
    // This check must come first, or the unsigned subtraction below would wrap around.
    if (index >= bytes.size()) return {};
    count = std::min(count, bytes.size() - index);
    return std::string(reinterpret_cast<const char*>(bytes.data() + index), count);
}

void ByteHelper::WriteTo(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t num) {
    // A short buffer grows to fit and existing bytes are kept; 0x01020304 is then stored as 04 03
    // 02 01.
    if (bytes.size() < offset + 4) bytes.resize(offset + 4);
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>((num >> (8 * i)) & 0xFF);
}

} // namespace KV
