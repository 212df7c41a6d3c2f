/*
 * Makes a texture from a PNG by reading just its first 24 bytes; the pixels stay undecoded and the
 * texture keeps the file path.
 */
#include "engine/resources/Texture.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature fills bytes 0 to 7, the chunk length 8 to 11 and the chunk type 12 to 15; a
    // file shorter than 24 bytes fails in the read.
    if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size()) ||
        std::memcmp(head.data(), signature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        log::Error("Resources: {} is not a PNG image", file.string());
        return nullptr;
    }
    // PNG stores numbers high byte first: 00 00 01 2C reads as 256 + 44 = 300, whatever the host's
    // byte order.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const std::uint32_t width = be32(16);
    const std::uint32_t height = be32(20);
    // A PNG image is 1 to 2^31 - 1 pixels wide and high.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        log::Error("Resources: {} claims a size of {}x{}, not a PNG image size", file.string(), width, height);
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(name), static_cast<int>(width), static_cast<int>(height), file);
}

} // namespace engine
