/*
 * Builds a sprite atlas from a JSON document and serves its sprites by name. Parse resolves the
 * texture once through the caller's callback, then turns the list entries into sprites that share
 * it and stores them through Add. A document that is not an object gives null, while a missing
 * texture, a missing list or a bad entry is logged and still leaves an atlas.
 */
#include "engine/resources/SpriteAtlas.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonValues.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

// The map is ordered by key, so the sprites come out sorted by name, not in document order.
std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (auto& [n, s] : sprites_) out.push_back(s);
    return out;
}

// Stamps the sprite with this atlas's name and replaces an earlier sprite of the same name. The
// key is copied out first because the pointer is then moved into the map.
void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    sprite->atlasTag = name();
    std::string key = sprite->name();
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(
    const nlohmann::json& doc, std::string name, const std::string& source,
    const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture) {
    if (!doc.is_object()) {
        log::Error("Sprite atlas {}: not a JSON object", source);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
    std::shared_ptr<Texture> texture;
    if (auto it = doc.find("texture"); it != doc.end() && it->is_string() && loadTexture) {
        texture = loadTexture(it->get<std::string>());
        if (!texture)
            log::Warning("Sprite atlas {}: texture \"{}\" is missing; its sprites are placeholders", source,
                         it->get<std::string>());
    }
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array()) {
        log::Warning("Sprite atlas {}: no \"sprites\" list", source);
        return atlas;
    }
    for (const auto& entry : *list) {
        // Add comes last, so an entry that throws halfway, for example for want of a name, leaves
        // nothing in the atlas.
        try {
            auto sprite = std::make_shared<Sprite>(entry.at("name").get<std::string>());
            sprite->texture = texture;
            if (auto r = entry.find("rect"); r != entry.end()) sprite->rect = json::ToVector4(*r);
            // A size wins over a rect and starts at the origin: [32, 16] gives the rectangle 0, 0,
            // 32, 16.
            if (auto sz = entry.find("size"); sz != entry.end()) {
                Vector2 s = json::ToVector2(*sz);
                sprite->rect = Vector4(0.f, 0.f, s.x, s.y);
            }
            sprite->pivot = json::Get(entry, "pivot", sprite->pivot, json::ToVector2);
            sprite->border = json::Get(entry, "border", sprite->border, json::ToVector4);
            sprite->color = json::Get(entry, "color", sprite->color, json::ToColor);
            sprite->pixelsPerUnit = entry.value("pixelsPerUnit", sprite->pixelsPerUnit);
            atlas->Add(std::move(sprite));
        } catch (const std::exception& e) {
            log::Warning("Sprite atlas {}: sprite entry {} skipped ({})", source, entry.dump(), e.what());
        }
    }
    return atlas;
}

} // namespace engine
