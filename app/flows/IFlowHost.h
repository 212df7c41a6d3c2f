#pragma once
#include <cstdint>
#include <string>

#include "app/flows/IFlowPages.h"

namespace KV {

// What the start-up and the flows hand to the game around them at their turning
// points: the pages they show, the services they start and save on the way, and the
// outcome of the start. The game's host does each directly (GameFlowHost); a test's
// host records them.
class IFlowHost {
public:
    virtual ~IFlowHost() = default;

    virtual IFlowPages& Pages() = 0;
    // The equipment service's activation (the init flow's decision step).
    virtual void ActivateEquipSystem() = 0;
    // The gifts' and the level system's saves (the lobby flow's exit).
    virtual void SaveGiftsAndLevels() = 0;
    // Releases the unit factories' pools (the lobby's and the battle flow's exits).
    virtual void ReleaseUnitFactories() = 0;
    // The run's own settings from the command line (its language), applied once the
    // tables and data services are active.
    virtual void ApplyRunOptions() = 0;
    // Ends a start that cannot go on (the content lacks tables the game needs).
    virtual void StopStart(const std::string& reason) = 0;
    // Told once the start has found every table loaded (a failure goes to StopStart).
    virtual void TablesChecked() = 0;
    // The run's seed, from which every fight derives its random stream.
    virtual std::uint64_t RunSeed() const = 0;
};

} // namespace KV
