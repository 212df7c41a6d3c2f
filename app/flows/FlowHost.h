#pragma once
#include <memory>
#include <utility>

#include "app/flows/IFlowHost.h"
#include "core/hub/ASingleton.h"

namespace KV {

// Holds the process's flow host, installed before the start-up runs (app::PrepareProcess
// installs the game's, a test its recording one). It goes with the service hub, so a
// fresh hub starts without one; reaching the host then is a wiring fault and stops the
// process naming it, never a silent skip. Main thread only.
class FlowHost : public TSingleton<FlowHost> {
public:
    // Installs `host`, replacing (and releasing) the one held; returns it.
    template <typename Host>
    static Host& Install(std::unique_ptr<Host> host) {
        Host& installed = *host;
        Hold(std::move(host));
        return installed;
    }
    // The installed host; stops the process when there is none.
    static IFlowHost& Get();

private:
    static void Hold(std::unique_ptr<IFlowHost> host);

    std::unique_ptr<IFlowHost> host_;
};

} // namespace KV
