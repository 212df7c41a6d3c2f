/*
 * Finds parts of a widget tree by path and writes text, sprites, materials and fills to them. The
 * overloads that take a root and a path look the part up and hand it, possibly null, to the
 * pointer overloads or the null checks there, so a missing part ends the call without effect.
 * Nothing is cached: each path call searches again.
 */
#include "ui/lobby/levelup/LevelUpWidgets.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/SpriteDictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KV {

engine::GameObject* LevelUpWidgets::Part(const engine::Transform* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself. The cast is needed because the root comes in as const
    // while callers get a part they can change.
    engine::Transform* t = path.empty() ? const_cast<engine::Transform*>(root) : root->Find(path);
    return t ? &t->gameObject() : nullptr;
}

engine::Text* LevelUpWidgets::TextAt(const engine::Transform* root, std::string_view path) {
    engine::GameObject* go = Part(root, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

engine::Image* LevelUpWidgets::ImageAt(const engine::Transform* root, std::string_view path) {
    engine::GameObject* go = Part(root, path);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

void LevelUpWidgets::Show(engine::GameObject* go, bool on) {
    // Calls SetActive only on a real change, so repeated refreshes do not switch an object that is
    // already right.
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void LevelUpWidgets::Show(const engine::Transform* root, std::string_view path, bool on) { Show(Part(root, path), on); }

void LevelUpWidgets::SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void LevelUpWidgets::SetText(const engine::Transform* root, std::string_view path, const std::string& value) {
    SetText(TextAt(root, path), value);
}

void LevelUpWidgets::SetSprite(engine::Image* image, const std::string& sprite, bool nativeSize) {
    if (!image) return;
    // An empty name clears the sprite without asking the dictionary.
    image->SetSprite(sprite.empty() ? nullptr : SpriteDictionary::GetUISprite(sprite));
    // Sizing needs a sprite, so an image left without one keeps its size.
    if (nativeSize && image->sprite()) image->SetNativeSize();
}

void LevelUpWidgets::SetSprite(const engine::Transform* root, std::string_view path, const std::string& sprite) {
    SetSprite(ImageAt(root, path), sprite);
}

void LevelUpWidgets::SetGrey(engine::Image* image, bool grey) {
    // A null material takes the grey one off again.
    if (image) image->SetMaterial(grey ? Source::Public::UIGrayMaterial() : nullptr);
}

void LevelUpWidgets::SetFill(engine::Image* image, float fill) {
    if (image) image->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

std::string LevelUpWidgets::Language(int id) {
    return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id);
}

} // namespace KV
