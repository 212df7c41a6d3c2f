#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/HudWidgets.h"

// The widget steps the mall's rows repeat, over the HUD's widget helpers: each takes
// the object itself and does nothing for none.
namespace KV::mall_parts {

inline engine::GameObject* Part(const engine::GameObject* root, std::string_view path) {
    return HudWidgets::Under(root, path);
}
inline void SetShown(engine::GameObject* go, bool shown) { HudWidgets::SetShown(go, shown); }
inline void SetText(engine::GameObject* go, std::string text) {
    if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->SetText(std::move(text));
}
inline void SetSprite(engine::GameObject* go, const std::string& spriteName) {
    HudWidgets::SetSprite(go ? go->GetComponent<engine::Image>() : nullptr, spriteName);
}
inline void SetGrey(engine::GameObject* go, bool grey) {
    HudWidgets::SetGrey(go ? go->GetComponent<engine::Image>() : nullptr, grey);
}
// The language text of the id.
inline std::string Text(std::int32_t textId) {
    return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(textId);
}

} // namespace KV::mall_parts
