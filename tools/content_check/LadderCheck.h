#pragma once
#include <string>
#include <vector>

namespace content_check {

// The rules the level rows must meet for what they cost to reach a battle: a unit's
// level ladder raises only the attributes its reader applies (hit points and attack)
// and carries no functions, which nothing reads; evolution and equipment ladders grant
// their functions and carry no attributes; function groups are of the four known
// kinds with whole attribute pairs; and every level a player pays for (a unit level or
// an evolution above the entry's start, every level of an item, the first one worn for
// nothing) changes something the battle reads.
void CheckLadders(std::vector<std::string>& problems);

} // namespace content_check
