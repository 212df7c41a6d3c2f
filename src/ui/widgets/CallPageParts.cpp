/*
 * Finds objects by path in a page template and writes text or sprites to them. SetText and
 * SetSprite both go through Find and quietly skip a missing object or component, so callers need
 * no checks of their own. Child is the strict variant, starting at the page root and logging a
 * miss.
 */
#include "ui/widgets/CallPageParts.h"

#include "core/media/SpriteDictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

engine::GameObject* CallPageParts::Child(const WQUIPage& page, std::string_view path) {
    engine::Transform* root = page.transform();
    engine::Transform* found = root ? root->Find(path) : nullptr;
    if (!found) {
        engine::log::Error("[UI] {}: the template has no \"{}\".", page.name, path);
        return nullptr;
    }
    return &found->gameObject();
}

engine::GameObject* CallPageParts::Find(engine::GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    // An empty path or "." means the parent itself, which lets a caller that already holds the
    // object use SetText and SetSprite.
    if (path.empty() || path == ".") return parent;
    engine::Transform* found = parent->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void CallPageParts::SetText(engine::GameObject* parent, std::string_view path, const std::string& text) {
    engine::GameObject* go = Find(parent, path);
    if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void CallPageParts::SetSprite(engine::GameObject* parent, std::string_view path, const std::string& spriteName,
                              bool nativeSize) {
    engine::GameObject* go = Find(parent, path);
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // An empty name clears the sprite, so a reused image does not keep its old picture.
    image->SetSprite(spriteName.empty() ? nullptr : SpriteDictionary::GetUISprite(spriteName));
    if (nativeSize && image->sprite()) image->SetNativeSize();
}

} // namespace KV
