#include "engine/resources/Texture.h"

#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size()) ||
        std::memcmp(head.data(), signature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        log::Error("Resources: {} is not a PNG image", file.string());
        return nullptr;
    }
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    return std::make_shared<Texture>(std::move(name), be32(16), be32(20), file);
}

} // namespace engine
