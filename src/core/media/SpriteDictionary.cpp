/*
 * Loads sprite atlases through ResourceMgr into a map by name and serves both direct sprite
 * lookups and the engine's atlas requests from that map. OnInit subscribes and loads the two
 * standard atlases; OnDispose or the destructor ends the subscription.
 */
#include "core/media/SpriteDictionary.h"

#include "core/hub/SingletonHub.h"
#include "core/media/ResourceMgr.h"

namespace KV {

SpriteDictionary::~SpriteDictionary() {
    // Zero means no subscription. OnDispose sets it to zero, so a disposed object does not
    // unsubscribe twice.
    if (subscription_) engine::SpriteAtlasManager::RemoveAtlasRequested(subscription_);
}

void SpriteDictionary::OnInit() {
    // The handler captures this, so the subscription must end before the object does.
    subscription_ = engine::SpriteAtlasManager::AddAtlasRequested(
        [this](const std::string& tag, const engine::SpriteAtlasManager::Answer& answer) { AtlasRequestedAction(tag, answer); });
    Atlases.clear();
    AddAtlas("UIAtlas");
    AddAtlas("UIStaticAtlas");
}

void SpriteDictionary::OnDispose() {
    engine::SpriteAtlasManager::RemoveAtlasRequested(subscription_);
    subscription_ = 0;
    Atlases.clear();
    ASingleton::OnDispose();
}

bool SpriteDictionary::AddAtlas(const std::string& atlasName) {
    if (Atlases.count(atlasName)) return false;
    auto atlas = ResourceMgr::Load<engine::SpriteAtlas>("Atlas/" + atlasName + ".spriteatlas");
    if (!atlas) return false;
    Atlases.emplace(atlasName, std::move(atlas));
    return true;
}

void SpriteDictionary::RemoveAtlas(const std::string& atlasName) {
    auto it = Atlases.find(atlasName);
    if (it == Atlases.end()) return;
    // Drops the map's reference; an atlas still shared elsewhere stays alive.
    it->second.reset();
    Atlases.erase(it);
}

std::shared_ptr<engine::Sprite> SpriteDictionary::GetSprite(const std::string& spriteName,
                                                            const std::string& atlasName) const {
    auto it = Atlases.find(atlasName);
    if (it == Atlases.end() || !it->second) return nullptr;
    return it->second->GetSprite(spriteName);
}

std::shared_ptr<engine::Sprite> SpriteDictionary::GetUISprite(const std::string& spriteName) {
    return Singleton<SpriteDictionary>::Dock().GetSprite(spriteName, "UIAtlas");
}

void SpriteDictionary::AtlasRequestedAction(const std::string& tag, const engine::SpriteAtlasManager::Answer& action) {
    auto it = Atlases.find(tag);
    // A tag that is not loaded gets no answer; nothing is loaded on demand here.
    if (it == Atlases.end() || !it->second || !action) return;
    action(it->second);
}

} // namespace KV
