#pragma once
#include <memory>

#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "support/battle/HudPage.h"
#include "support/ui/WidgetProbe.h"
#include "ui/battle/call/CallPagesRegistration.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

namespace call_pages_test {

// The packaged UI (root, HUD page) on a portrait screen with the call pages
// registered, a wall clock moved by hand for the click relays, and row helpers; the
// rows are read through the shared widget probe. Open it after the battle fixture's
// SetUp.
class CallPagesUi {
public:
    CallPagesUi() {
        engine::WallClock::Set(clock_);
        KV::RegisterCallPages();
    }
    ~CallPagesUi() { engine::WallClock::Set(nullptr); }

    static bool Grey(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->material() != nullptr;
    }
    // A single click on the object's relay, a second after the last one.
    void Click(engine::GameObject* go) {
        clock_->AdvanceSeconds(1.0);
        engine::PointerEventData e;
        KV::UIBaseTrigger::Get(go)->OnPointerClick(e);
    }

    testing_support::HudPage hud;

private:
    std::shared_ptr<engine::ManualWallClock> clock_ = std::make_shared<engine::ManualWallClock>(1'700'000'000'000);
};

} // namespace call_pages_test
