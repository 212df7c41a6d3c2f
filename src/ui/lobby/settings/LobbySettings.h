#pragma once
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class WQUIPage;

// The lobby's settings block: the music and sound toggles (a toggle shows "Open" while
// its volume is above 0), the language button and list, and the ch/en variants of the
// lobby's captions for the current language area. It sees the page's triggers and
// the block's widgets, which stay on the lobby page; main thread only.
class LobbySettings {
public:
    // What the block works on: the lobby page's settings widgets.
    struct View {
        engine::Ref<engine::GameObject>& musicToggle;
        engine::Ref<engine::GameObject>& soundToggle;
        engine::Ref<engine::Transform>& settingsBlock;
        engine::Ref<engine::Transform>& languageList;
    };

    LobbySettings(WQUIPage& page, View view) : page_(page), view_(view) {}
    LobbySettings(const LobbySettings&) = delete;
    LobbySettings& operator=(const LobbySettings&) = delete;

    // Binds the toggles and the language button and shows the block.
    void InitSetting();
    // Shows the ch/en variants for the current language area.
    void OnLanguageChanged();

private:
    WQUIPage& page_;
    View view_;
};

} // namespace KV
