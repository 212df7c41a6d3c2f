#pragma once
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace KV {

// Small widget steps of the level-up views, each a no-op on a missing part.
struct LevelUpWidgets {
    static engine::GameObject* Part(const engine::Transform* root, std::string_view path);
    static engine::Text* TextAt(const engine::Transform* root, std::string_view path);
    static engine::Image* ImageAt(const engine::Transform* root, std::string_view path);
    static void Show(engine::GameObject* go, bool on);
    static void Show(const engine::Transform* root, std::string_view path, bool on);
    static void SetText(engine::Text* text, const std::string& value);
    static void SetText(const engine::Transform* root, std::string_view path, const std::string& value);
    // The UI atlas sprite of that name (none when the atlas has no such sprite).
    static void SetSprite(engine::Image* image, const std::string& sprite, bool nativeSize = false);
    static void SetSprite(const engine::Transform* root, std::string_view path, const std::string& sprite);
    // The grey UI material, or the image's own look back.
    static void SetGrey(engine::Image* image, bool grey);
    static void SetFill(engine::Image* image, float fill);
    static std::string Language(int id);
};

} // namespace KV
