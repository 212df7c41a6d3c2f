#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace KV {

class WQUIPage;

// Lookups the call and deploy-info popups share on their templates and rows.
struct CallPageParts {
    // The battle HUD's call/sell button mode the popups hand back (Deploy).
    static constexpr std::int32_t TroopButtonDeploy = 1;

    // The object at `path` under the page's root; logs the miss.
    static engine::GameObject* Child(const WQUIPage& page, std::string_view path);
    // The object at `path` under `parent` (inactive ones too; "." is `parent`), or none.
    static engine::GameObject* Find(engine::GameObject* parent, std::string_view path);
    // The text label at `path` under `parent` shows `text`; nothing when it has none.
    static void SetText(engine::GameObject* parent, std::string_view path, const std::string& text);
    // The image at `path` under `parent` shows the UI sprite of that name (none for an
    // empty name), at its native size when asked.
    static void SetSprite(engine::GameObject* parent, std::string_view path, const std::string& spriteName,
                          bool nativeSize = false);
};

} // namespace KV
