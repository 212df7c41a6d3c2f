#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace KV {

// Small widget steps the battle HUD repeats on its templates: finding a child by
// path, showing and hiding, greying a control with the grey UI material, writing a
// label and setting a sprite.
namespace HudWidgets {

// The object at the path under `root` ("a/b/c"), or none (also for no root).
engine::GameObject* Under(const engine::GameObject* root, std::string_view path);
// The component of type T on that child, or none.
template <typename T>
T* ChildComponent(const engine::GameObject* root, std::string_view path) {
    engine::GameObject* child = Under(root, path);
    return child ? child->GetComponent<T>() : nullptr;
}
// The child at `index` in child order, or none.
engine::GameObject* ChildAt(const engine::GameObject* root, int index);

// Shows or hides the object; nothing for none.
void SetShown(engine::GameObject* go, bool shown);
bool Shown(const engine::GameObject* go);
// The grey UI material on the image, or none again.
void SetGrey(engine::Image* image, bool grey);
bool IsGrey(const engine::Image* image);
// The label's text on the child at the path; nothing when there is no label there.
void SetText(const engine::GameObject* root, std::string_view path, std::string text);
// The sprite of that name from the UI atlas on the image; at its native size when asked.
void SetSprite(engine::Image* image, const std::string& spriteName, bool nativeSize = false);

} // namespace HudWidgets
} // namespace KV
