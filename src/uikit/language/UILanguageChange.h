#pragma once
#include <string>

#include "core/collections/MulticastDelegate.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

// The language page: one button per language area under "Panel/LanguageList", each
// named by its preference code. A change switches the language table's area, reloads
// the table and rebuilds the lobby behind a short waiting view; then every screen that
// listens hears ChangeLanguageEvent.
class UILanguageChange : public TWQUIPage<UILanguageChange> {
public:
    static constexpr float LobbyReturnDelay = 2.f;
    static constexpr const char* LobbyPage = "UILobby";
    static constexpr const char* SelectedOutline = "#0C3659";
    static constexpr const char* OtherOutline = "#464646";

    UILanguageChange();

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override { WQUIPage::Hide(); }

    // The handler of a language button.
    void ChangeLanguage(engine::GameObject* go);

    // Raised after a language change and when the page is dismissed.
    static MulticastDelegate<>& ChangeLanguageEvent();

    engine::Ref<engine::Transform> languageChangeBtnsList;
};

} // namespace KV
