// The wave texts of a save: the birth locations ("column,row:...") and the monster
// choice ("i,i|i|i"). The first byte picks the text; what reads is written, read
// again and must come back equal.
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BornPointsText.h"
#include "battle/core/MonsterChoice.h"
#include "fuzz/FuzzSupport.h"

using KV::BornPointsText;
using KV::MonsterChoice;
using KV::MonsterObj;

namespace {

MonsterObj Entry(std::int32_t unit, std::int32_t point) {
    MonsterObj m;
    m.UnitID = unit;
    m.Point = point;
    m.Probability = 1;
    return m;
}

// Three candidate lists that share birth points.
const MonsterChoice::Lists& Lists() {
    static const MonsterChoice::Lists lists{{{Entry(1, 0), Entry(2, 0), Entry(3, 1), Entry(4, 2), Entry(5, 3)},
                                             {Entry(6, 1), Entry(7, 4), Entry(8, 5)},
                                             {Entry(9, 0), Entry(10, 6)}}};
    return lists;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Keys(const std::vector<MonsterObj>& entries) {
    std::vector<std::pair<std::int32_t, std::int32_t>> keys;
    for (const MonsterObj& m : entries) keys.emplace_back(m.UnitID, m.Point);
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    if (data[0] % 2 == 0) {
        const auto first = BornPointsText::Read(text);
        const std::string written = BornPointsText::Write(first);
        fuzz::Check(BornPointsText::Read(written) == first, "BornPoints: read, written and read again differs");
    } else {
        const MonsterChoice::Result first = MonsterChoice::Replay(Lists(), text);
        const MonsterChoice::Result second = MonsterChoice::Replay(Lists(), first.text);
        fuzz::Check(Keys(first.entries) == Keys(second.entries) && first.pointLevels == second.pointLevels,
                    "MonsterSelectedIndex: the written choice replays other entries");
        fuzz::Check(second.text == first.text, "MonsterSelectedIndex: the written choice does not write back the same");
    }
    return 0;
}
