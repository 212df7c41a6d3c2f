/*
 * Hands out the linked pages or runs a linked action, and logs an empty link instead of failing.
 */
#include "app/flows/FlowLinks.h"

#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"

namespace KV {

void FlowLinks::SayOnce(const std::string& what) {
    // The insert succeeds only for a new text, so a repeated skip logs one line.
    if (said_.insert(what).second) engine::log::Info("{}: not in this build, skipped", what);
}

IFlowPages* FlowLinks::Pages(const char* caller) {
    FlowLinks& self = Singleton<FlowLinks>::Dock();
    if (!self.pages) self.SayOnce(std::string(caller) + ": the pages");
    return self.pages.get();
}

void FlowLinks::Run(const Action& action, const char* what) {
    if (action) {
        action();
        return;
    }
    Singleton<FlowLinks>::Dock().SayOnce(what);
}

} // namespace KV
