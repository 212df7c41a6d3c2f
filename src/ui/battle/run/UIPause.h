#pragma once
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

// Shown over a normal battle whose fight the HUD has paused: Continue resumes it;
// Home (once the first entry is counted) asks for confirmation and then leaves the
// battle for the lobby.
class UIPause : public TWQUIPage<UIPause> {
public:
    static constexpr float ButtonGap = 40.f;
    static constexpr const char* CancelSound = "SE_UI_Cancel";

    UIPause();

    void Awake(engine::GameObject* go) override;
    void Active() override;

    void OnBackdrop();
    void OnContinue();
    void OnHome();
    void OnConfirm();
    void OnCancel();

    // The button row and the confirmation panel.
    engine::Ref<engine::GameObject> btns;
    engine::Ref<engine::GameObject> Confirm;
};

} // namespace KV
