/*
 * Files callbacks under their event kind and calls the matching ones.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Add(EventTriggerType type, std::function<void(BaseEventData&)> callback) {
    for (auto& e : triggers) {
        if (e.eventID == type) {
            e.callback.AddListener(std::move(callback));
            return;
        }
    }
    triggers.push_back({type, {}});
    triggers.back().callback.AddListener(std::move(callback));
}

void EventTrigger::Run(EventTriggerType type, BaseEventData& e) {
    // Runs over a copy, so a callback may add entries without invalidating the loop; they take
    // effect from the next event.
    auto copy = triggers;
    for (auto& entry : copy) {
        if (entry.eventID == type) entry.callback.Invoke(e);
    }
}

} // namespace engine
