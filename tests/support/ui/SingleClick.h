#pragma once
#include "engine/ui/EventData.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace testing_support {

// A click on the trigger's relay that is a click of its own, as after a person's pause
// longer than the double-click window: the trigger forgets its last click first, so
// that a test which runs no frames between two clicks gets two single clicks.
inline void SingleClick(KV::UIBaseTrigger& trigger) {
    trigger.OnClickTime = KV::UIBaseTrigger::NeverClicked;
    engine::PointerEventData e;
    trigger.OnPointerClick(e);
}

} // namespace testing_support
