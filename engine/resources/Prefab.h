#pragma once
#include <memory>

#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A loaded template: owns the detached template tree. Resources hands out the root
// GameObject through a shared pointer that keeps this asset alive.
class Prefab final : public Asset {
public:
    Prefab(std::string name, std::unique_ptr<GameObject> root) : Asset(std::move(name)), root_(std::move(root)) {}
    AssetKind kind() const override { return AssetKind::Template; }
    GameObject& root() const { return *root_; }

private:
    std::unique_ptr<GameObject> root_;
};

} // namespace engine
