#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/hub/ASingleton.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteAtlasManager.h"

namespace KV {

// The user-interface sprite atlases by name ("UIAtlas", "UIStaticAtlas"), and the
// answer to the engine when a packed sprite asks for its atlas.
class SpriteDictionary : public TSingleton<SpriteDictionary> {
public:
    ~SpriteDictionary() override;
    void OnInit() override;
    void OnDispose() override;

    // False when the name is present already or the atlas "Atlas/NAME.spriteatlas" is missing.
    bool AddAtlas(const std::string& atlasName);
    void RemoveAtlas(const std::string& atlasName);
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName, const std::string& atlasName) const;
    static std::shared_ptr<engine::Sprite> GetUISprite(const std::string& spriteName);
    void AtlasRequestedAction(const std::string& tag, const engine::SpriteAtlasManager::Answer& action);

    const std::map<std::string, std::shared_ptr<engine::SpriteAtlas>>& GetAtlases() const { return Atlases; }

private:
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> Atlases;
    int subscription_ = 0;
};

} // namespace KV
