#pragma once
#include <memory>
#include <string>

#include "engine/resources/Asset.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

// An asynchronous load: completes on a later frame with the asset, or with none when
// the store has no asset of that name and kind.
class ResourceRequest : public AsyncOperation {
public:
    ResourceRequest(std::string name, AssetKind kind) : name_(std::move(name)), kind_(kind) {}
    const std::string& name() const { return name_; }
    AssetKind kind() const { return kind_; }
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    // For the store, before Complete().
    void SetAsset(std::shared_ptr<Asset> asset) { asset_ = std::move(asset); }

private:
    std::string name_;
    AssetKind kind_;
    std::shared_ptr<Asset> asset_;
};

} // namespace engine
