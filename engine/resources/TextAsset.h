#pragma once
#include "engine/resources/Asset.h"

namespace engine {

// A text file (.txt, .json, .bytes, .csv) as it stands.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
    AssetKind kind() const override { return AssetKind::TextAsset; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace engine
