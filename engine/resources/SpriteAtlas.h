#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Sprite.h"

namespace engine {

// Sprites packed under one tag (the atlas name), handed out by sprite name.
//
// File NAME.atlas.json (or NAME.spriteatlas.json):
//   { "texture": "Atlas/UIAtlasTexture",   optional; without it the sprites are placeholders
//     "sprites": [ { "name": "icon_Gold", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                    "border": [l, b, r, t], "color": "#FFD700" } ] }
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}
    AssetKind kind() const override { return AssetKind::SpriteAtlas; }

    const std::string& tag() const { return name(); }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    void Add(std::shared_ptr<Sprite> sprite);

    // Reads an atlas document; bad sprite entries are logged and skipped. `loadTexture`
    // resolves the optional texture name.
    static std::shared_ptr<SpriteAtlas> Parse(
        const nlohmann::json& document, std::string name, const std::string& source,
        const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture);

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

} // namespace engine
