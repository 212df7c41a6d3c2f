#pragma once
#include <string>

namespace engine {

// What a file of the resource store loads as.
enum class AssetKind { Template, Material, SpriteAtlas, Texture, Sprite, AudioClip, TextAsset };

const char* AssetKindName(AssetKind kind);

// Base of every loaded asset. The resource store keeps one instance per resource
// name and kind; holders keep std::shared_ptr references, and an asset nobody holds
// goes at the next UnloadUnusedAssets.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    // The file name without folder and extensions ("UIGray").
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The resource name it was loaded by ("Material/UIGray"); empty for made assets.
    const std::string& resourceName() const { return resourceName_; }
    virtual AssetKind kind() const = 0;

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    friend class Resources;
    std::string name_;
    std::string resourceName_;
};

} // namespace engine
