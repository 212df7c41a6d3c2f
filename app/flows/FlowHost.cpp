/*
 * Keeps the installed flow host in a hub singleton that owns it. Get logs and aborts when none is
 * held, so callers get a reference and need no null check.
 */
#include "app/flows/FlowHost.h"

#include <cstdlib>
#include <utility>

#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"

namespace KV {

void FlowHost::Hold(std::unique_ptr<IFlowHost> host) { Singleton<FlowHost>::Dock().host_ = std::move(host); }

IFlowHost& FlowHost::Get() {
    FlowHost& self = Singleton<FlowHost>::Dock();
    if (!self.host_) {
        engine::log::Error("FlowHost: the flow host is reached but not installed; the start must install it");
        std::abort();
    }
    return *self.host_;
}

} // namespace KV
