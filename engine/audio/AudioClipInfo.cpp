/*
 * Reads the whole file into memory, picks a parser by its leading tag and works out channels,
 * sample rate and length without decoding any sound. The parsers build little-endian integers byte
 * by byte, so the host's byte order and alignment do not matter. Input that fails a check comes
 * back with valid false.
 */
#include "engine/audio/AudioClipInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint64_t U64(const unsigned char* p) {
    return static_cast<std::uint64_t>(U32(p)) | static_cast<std::uint64_t>(U32(p + 4)) << 32;
}

AudioClipInfo Wave(const std::vector<unsigned char>& d) {
    AudioClipInfo info;
    // The chunks start behind the 12-byte RIFF header: tag, size and form type.
    std::size_t at = 12;
    std::uint32_t byteRate = 0;
    while (at + 8 <= d.size()) {
        std::uint32_t size = U32(&d[at + 4]);
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= d.size()) {
            info.channels = U16(&d[at + 10]);
            info.frequency = static_cast<int>(U32(&d[at + 12]));
            byteRate = U32(&d[at + 16]);
        } else if (std::memcmp(&d[at], "data", 4) == 0) {
            // A data chunk ahead of any usable fmt chunk leaves no byte rate to divide by.
            if (byteRate == 0) return {};
            // For example, 352800 bytes at 176400 bytes per second last 2 seconds.
            info.length = static_cast<float>(size) / static_cast<float>(byteRate);
            info.valid = info.frequency > 0 && info.channels > 0;
            return info;
        }
        at += 8 + size + (size & 1u);
    }
    return {};
}

AudioClipInfo Vorbis(const std::vector<unsigned char>& d) {
    AudioClipInfo info;
    // The identification header is the first packet of the first page.
    if (d.size() < 58) return {};
    std::size_t segments = d[26];
    // The segment table follows the 27-byte page header with one byte per segment, so a single
    // segment puts the packet at offset 28.
    std::size_t body = 27 + segments;
    if (body + 16 > d.size() || d[body] != 1 || std::memcmp(&d[body + 1], "vorbis", 6) != 0) return {};
    info.channels = d[body + 11];
    info.frequency = static_cast<int>(U32(&d[body + 12]));
    if (info.frequency <= 0) return {};
    // The last page's granule position is the number of samples.
    for (std::size_t i = d.size() - 27 + 1; i-- > 0;) {
        // The backward search starts 27 bytes before the end, so the eight position bytes at
        // offset 6 are within the data for every match.
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            std::uint64_t samples = U64(&d[i + 6]);
            info.length = static_cast<float>(static_cast<double>(samples) / info.frequency);
            info.valid = true;
            return info;
        }
    }
    return {};
}

} // namespace

AudioClipInfo ReadAudioClipInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(d.data() + 8, "WAVE", 4) == 0) {
        return Wave(d);
    }
    if (d.size() >= 4 && std::memcmp(d.data(), "OggS", 4) == 0) return Vorbis(d);
    return {};
}

} // namespace engine
