#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/RandomStream.h"
#include "data/tables/monster/MonsterObj.h"

namespace KV {

struct MonsterGroupVO;

// Which spawn entries a battle brings: entries are drawn by weight from a group's
// three candidate lists so that no birth point gets two, and the draw is written as
// a choice text ("i,i|i|" — per list the indexes drawn, each counted in the list as
// it stood at that draw) so that a restored battle replays the same entries.
struct MonsterChoice {
    using Lists = std::array<std::vector<MonsterObj>, 3>;

    // The chosen entries in the order chosen, the strength-set index of each chosen
    // birth point (1, 2 or 3 by the list it came from) and the choice text.
    struct Result {
        std::vector<MonsterObj> entries;
        std::map<std::int32_t, std::int32_t> pointLevels;
        std::string text = "||";
    };

    // Copies of the wave-data lists the group names (an id of 0, or a list not
    // loaded, gives an empty list).
    static Lists CandidateLists(const MonsterGroupVO& group);
    // Draws from each list while it has entries and, for a count of 0 or more, fewer
    // than that many were taken from it. A list whose weights are all 0 (or below)
    // yields nothing and is skipped, with a log line.
    static Result Draw(RandomStream& random, Lists lists, const std::array<std::int32_t, 3>& counts);
    // Replays a choice text; an index that is not a number or lies beyond its list is
    // skipped with a log line.
    static Result Replay(Lists lists, std::string_view text);
};

} // namespace KV
