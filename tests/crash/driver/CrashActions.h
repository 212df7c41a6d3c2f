#pragma once
#include <string>

namespace crash_driver {

// The paid actions of the lobby and the run, played on a data folder through the
// game's own services so that a test can kill the process between their writes.
//
//   --mode prepare              sets the folder up for every action, prints "ready"
//   --action NAME [--kill-at K] prints "before STATE", plays the action and, unless
//                               killed with SIGKILL just before the K-th statement
//                               that changes the database, prints "after STATE" and
//                               "writes W commits C" (the statements that changed the
//                               database and the transactions they were committed in)
//   --mode look                 prints "state STATE"
//
// STATE is one line naming everything the actions pay, grant or mark: the records,
// the unit levels and cards, the equipment, the farm's barn and time point and the
// run's stage and tree. The clock is a manual one, so that two runs of an action
// reach the same state.
// `mode` is "prepare", "look" or "play".
int RunAction(const std::string& data, const std::string& content, const std::string& action,
              const std::string& mode, long killAt);

} // namespace crash_driver
