#pragma once
#include <string_view>

namespace KV {

class IBattleModel;

// What the run pages do for a page of the run that is not there (its link is empty):
// the node is played on the way the game plays it without that page, with an info
// line in the log, so that a run always flows.
namespace RunNodeStart {

// The troop-assign panel's go: the run map closes, placement is set up, the node is
// deployed and placement closes again. A lost node is first made ready for its replay
// on the same map, as the fail panel's replay does.
void StartFight(IBattleModel& battle);
// A stop whose page is missing is left: the node is completed and the battle stands
// by at the run map again while it still runs.
void PassOver(IBattleModel& battle, std::string_view page);

} // namespace RunNodeStart
} // namespace KV
