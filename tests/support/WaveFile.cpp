/*
 * Writes the header fields and then zeroed samples in file order, putting numbers out byte by byte
 * so the host's byte order does not matter.
 */
#include "support/WaveFile.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace testing_support {
namespace {
// Low byte first, as RIFF requires: 8000 (0x1F40) goes out as 40 1F 00 00.
void Put32(std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::ofstream& o, std::uint16_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>(v >> 8));
}
} // namespace

void WriteSilentWave(const std::filesystem::path& file, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 8000;
    // Truncated to whole samples before doubling, so the size stays even: 0.5 s gives 4000
    // samples, 8000 bytes.
    const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2u;
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    // Counts what follows this field: 4 + 24 + 8 header bytes, then the samples.
    Put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    Put32(o, 16);
    Put16(o, 1);
    Put16(o, 1);
    Put32(o, rate);
    Put32(o, rate * 2);
    Put16(o, 2);
    Put16(o, 16);
    o.write("data", 4);
    Put32(o, bytes);
    std::vector<char> zeros(bytes, 0);
    o.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

} // namespace testing_support
