#pragma once
#include <filesystem>

#include "engine/resources/Asset.h"

namespace engine {

// A sound file; the audio backend decodes it.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, std::filesystem::path file) : Asset(std::move(name)), file_(std::move(file)) {}
    AssetKind kind() const override { return AssetKind::AudioClip; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace engine
