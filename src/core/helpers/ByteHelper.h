/*
 * Declares stateless conversions between byte vectors and text, plus a 32-bit write into a buffer.
 * Ranges are given as a start and a count, not as a start and an end.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

struct ByteHelper {
    static std::string ToHex(std::uint8_t b);
    static std::string ToHex(const std::vector<std::uint8_t>& bytes);
    // "x2": two lower-case digits a byte; "X2": two upper-case digits.
    static std::string ToHex(const std::vector<std::uint8_t>& bytes, const std::string& format);
    static std::string ToHex(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count);
    static std::string ToStr(const std::vector<std::uint8_t>& bytes);
    static std::string ToStr(const std::vector<std::uint8_t>& bytes, std::size_t index, std::size_t count);
    // The bytes are copied unchanged, with no decoding or validation, so a range that cuts a
    // multi-byte character keeps the partial sequence.
    static std::string Utf8ToStr(const std::vector<std::uint8_t>& bytes) { return ToStr(bytes); }
    static std::string Utf8ToStr(const std::vector<std::uint8_t>& bytes, std::size_t index, std::size_t count) {
        return ToStr(bytes, index, count);
    }
    // Little-endian 32-bit write into bytes[offset..offset+3].
    static void WriteTo(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t num);
};

} // namespace KV
