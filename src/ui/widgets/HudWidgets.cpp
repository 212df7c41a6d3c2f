/*
 * Null-tolerant helpers for looking up, showing, greying and filling widgets. The lookups return
 * null on a miss and the setters ignore null, so calls can be chained without checks between them.
 */
#include "ui/widgets/HudWidgets.h"

#include <utility>

#include "core/hub/Source.h"
#include "core/media/SpriteDictionary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KV::HudWidgets {

engine::GameObject* Under(const engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

engine::GameObject* ChildAt(const engine::GameObject* root, int index) {
    if (!root || index < 0 || index >= root->transform().childCount()) return nullptr;
    return &root->transform().GetChild(index)->gameObject();
}

void SetShown(engine::GameObject* go, bool shown) {
    // SetActive is called only on a real change, so repeated calls with the same value cost
    // little. The test reads the object's own flag, not whether its parents are active.
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

void SetGrey(engine::Image* image, bool grey) {
    if (!image) return;
    // A null material removes the grey, and any other material set on the image is replaced as
    // well.
    image->SetMaterial(grey ? Source::Public::UIGrayMaterial() : nullptr);
}

bool IsGrey(const engine::Image* image) {
    // The middle test keeps an image without a material from counting as grey if the grey material
    // itself is null.
    return image && image->material() && image->material() == Source::Public::UIGrayMaterial();
}

void SetText(const engine::GameObject* root, std::string_view path, std::string text) {
    if (auto* label = ChildComponent<engine::Text>(root, path)) label->SetText(std::move(text));
}

void SetSprite(engine::Image* image, const std::string& spriteName, bool nativeSize) {
    if (!image) return;
    image->SetSprite(spriteName.empty() ? nullptr : SpriteDictionary::GetUISprite(spriteName));
    if (nativeSize && image->sprite()) image->SetNativeSize();
}


} // namespace KV::HudWidgets
