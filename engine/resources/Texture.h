#pragma once
#include <filesystem>
#include <memory>

#include "engine/resources/Asset.h"

namespace engine {

// An image: its size and, for a file, where its pixels are (backends decode it).
class Texture final : public Asset {
public:
    Texture(std::string name, int width, int height, std::filesystem::path file = {})
        : Asset(std::move(name)), width_(width), height_(height), file_(std::move(file)) {}
    AssetKind kind() const override { return AssetKind::Texture; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::filesystem::path& file() const { return file_; }

    // Reads the size from a PNG file's header; null (and a log line) when it is not one.
    static std::shared_ptr<Texture> FromPng(const std::filesystem::path& file, std::string name);

private:
    int width_;
    int height_;
    std::filesystem::path file_;
};

} // namespace engine
