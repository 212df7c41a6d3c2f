#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/battle/HudPage.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "ui/battle/call/CallPagesRegistration.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "contracts/Services.h"
#include "ui/battle/call/CallPage.h"

namespace call_pages_test {

// The packaged UI (root, HUD page) on a portrait screen with the call pages
// registered and row helpers; the rows are read through the shared widget probe. Open
// it after the battle fixture's SetUp.
class CallPagesUi {
public:
    CallPagesUi() {
        KV::RegisterCallPages();
        KV::Services::Install<KV::ICallPage>(std::make_unique<KV::CallPage>());
    }

    static bool Grey(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->material() != nullptr;
    }
    // A single click on the object's relay.
    void Click(engine::GameObject* go) { testing_support::SingleClick(*KV::UIBaseTrigger::Get(go)); }

    testing_support::HudPage hud;
};

} // namespace call_pages_test
