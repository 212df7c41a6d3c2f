#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/flows/IFlowPages.h"
#include "core/hub/ASingleton.h"

namespace KV {

// What the start-up and the flows reach in the subsystems above the framework: the
// app fills it with what the build holds before the start-up runs. An empty link is
// skipped with one log line.
class FlowLinks : public TSingleton<FlowLinks> {
public:
    using Action = std::function<void()>;

    std::unique_ptr<IFlowPages> pages;
    // The player model's environment operations: cameras, screen fit and quality
    // (first thing at start-up), the camera reset, the vertical sync count.
    Action configGameEnvironment;
    Action cameraReset;
    std::function<void(int level)> setVSyncCount;
    // The equipment service's activation (the init flow's decision step).
    Action activateEquipSystem;
    // The gifts' and the level system's saves (the lobby flow's exit).
    Action saveGiftsAndLevels;
    // Releases the unit factories' pools (the lobby's and the battle flow's exits).
    Action releaseUnitFactories;
    // The run's own settings from the command line (its language), applied once the
    // tables and data services are active. Empty: nothing to apply.
    Action applyRunOptions;
    // Ends a start that cannot go on (the content lacks tables the game needs), with
    // the reason; the app stops the run with a failure status.
    std::function<void(const std::string& reason)> stopStart;
    // Told once the start has found every table loaded (a failure goes to stopStart).
    Action tablesChecked;
    // Activations of start-up services that live above the framework, by service
    // name ("MapData", "EffectGOPrefDictionary").
    std::map<std::string, Action> services;

    // The pages, or null with one log line per caller.
    static IFlowPages* Pages(const char* caller);
    // Runs the named action when linked; otherwise says once that it is skipped.
    static void Run(const Action& action, const char* what);

private:
    void SayOnce(const std::string& what);
    std::set<std::string> said_;
};

} // namespace KV
